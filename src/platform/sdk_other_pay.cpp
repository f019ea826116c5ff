/*
 * Buys through a web provider with two blocking HTTP requests in a row. The first trades the
 * client id for an access token, the second sends the order with that token, and the approval link
 * found in its answer goes to the callback. Both requests pass through one helper that turns a
 * missing answer, a bad status or unparsable text into an `Error`, so the code after it deals with
 * parsed JSON alone. The callback is kept in a static member, which the next purchase overwrites.
 */
#include "src/platform/sdk_other_pay.h"

#include "engine/base/digest.h"
#include "engine/http/http_client.h"

namespace GameHost {
namespace {

// Applies to each request by itself, so a purchase can wait 2 x 15 = 30 s.
constexpr double kRequestSeconds = 15;

engine::Value AskProvider(std::string_view what, engine::HttpRequest request) {
    const engine::HttpResponse response = engine::HttpClient::Get().SendAndWait(std::move(request), kRequestSeconds);
    // No answer at all, which is a different case from the next line, where the provider did
    // answer but refused.
    if (!response.Answered()) throw engine::Error("the {} request failed: {}", what, response.error);
    if (!response.Succeeded()) throw engine::Error("the {} request failed with status {}", what, response.status);
    try {
        return engine::ParseJson(response.Text());
    } catch (const engine::Error&) {
        // The parser's own message would quote the answer.
        throw engine::Error("the answer to the {} request is not JSON", what);
    }
}

/// Null when it is missing or of another type.
template <class T>
const T* MemberOf(const engine::Value& object, std::string_view name) {
    const engine::Value* member = object.Find(name);
    return member ? member->If<T>() : nullptr;
}

template <class T>
const T& RequiredMemberOf(const engine::Value& object, std::string_view name) {
    const T* member = MemberOf<T>(object, name);
    if (!member) throw engine::Error("the provider's answer has no valid {}", name);
    return *member;
}

/// A text member, or a number, which some providers send for a text, written as JSON would write it.
std::string RequiredTextOf(const engine::Value& object, std::string_view name) {
    if (const auto* text = MemberOf<std::string>(object, name)) return *text;
    // Tested before double so that a whole number keeps all its digits: 42 gives "42".
    if (const auto* whole = MemberOf<int64_t>(object, name)) return std::to_string(*whole);
    if (const auto* number = MemberOf<double>(object, name)) return fmt::format("{}", *number);
    // Text was ruled out above, so this call cannot return; it is here to throw the usual error
    // with the member's name.
    return RequiredMemberOf<std::string>(object, name);
}

}  // namespace

void SDK_OtherPay::BuyProduct_P_a_l(Text tokenURL, Text orderURL, Text clientID, Text sendContent,
                                    LinkCallback callBack) {
    s_payCallBack = std::move(callBack);
    const std::string token = GetToken(tokenURL, clientID);
    // An empty token skips the order request, and the callback gets "" just as it does when the
    // order has no approval link.
    s_payCallBack(token.empty() ? "" : CreateOrder(orderURL, token, sendContent));
}

std::string SDK_OtherPay::GetToken(Text url, Text clientID) {
    if (clientID.find_first_of("\r\n") != std::string::npos) throw engine::Error("the client id holds a line break");
    const engine::Value answer = AskProvider("token", {url,
                                                       "POST",
                                                       {{"Content-Type", "application/x-www-form-urlencoded"},
                                                        {"Authorization", "Basic " + engine::ToBase64(clientID)}},
                                                       "grant_type=client_credentials"});
    return RequiredTextOf(answer, "access_token");
}

std::string SDK_OtherPay::CreateOrder(Text url, Text access_token, Text sendContent) {
    const engine::Value answer = AskProvider("order", {url,
                                                       "POST",
                                                       {{"Content-Type", "application/json"},
                                                        {"Prefer", "return=representation"},
                                                        {"Authorization", "Bearer " + access_token}},
                                                       sendContent});
    // The first link whose "rel" is "approve" wins. Links without a text "rel" are passed over,
    // but a chosen link without a text "href" throws, as does an answer without a "links" list.
    for (const engine::Value& link : RequiredMemberOf<engine::Value::List>(answer, "links")) {
        const auto* relation = MemberOf<std::string>(link, "rel");
        if (relation && *relation == "approve") return RequiredMemberOf<std::string>(link, "href");
    }
    return "";
}

}  // namespace GameHost
