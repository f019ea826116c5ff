// Decoding by description, against a decoder written by hand for the one message.

#include <cstring>

#include "bench/ratio.h"
#include "engine/base/encodings.h"
#include "engine/base/strings.h"
#include "engine/base/values/convert.h"
#include "src/net/codec/decoder.h"

namespace {

// Copies the bytes out because fields need not be aligned: the first int32_t is at offset 6. The
// caller must keep the whole number inside the body, as nothing is checked here.
template <class Number>
int NumberAt(std::string_view body, size_t at) {
    Number number;
    std::memcpy(&number, body.data() + at, sizeof number);
    return number;
}

// Cuts the zero padding off a 12-byte field. If all 12 are zero, the search gives npos, and npos +
// 1 wraps to 0, so the text is empty.
std::string_view TextAt(std::string_view body, size_t at) {
    const std::string_view field = body.substr(at, 12);
    return field.substr(0, field.find_last_not_of('\0') + 1);
}

// The layout is fixed: from offset 2, four bytes, ten int32_t, four uint16_t and two texts of 12
// bytes, which makes 20 values and ends at 78.
engine::Values DecodeByHand(std::string_view body) {
    engine::Values values;
    values.reserve(20);
    for (size_t at = 2; at < 6; ++at) values.emplace_back(NumberAt<uint8_t>(body, at));
    for (size_t at = 6; at < 46; at += 4) values.emplace_back(NumberAt<int32_t>(body, at));
    for (size_t at = 46; at < 54; at += 2) values.emplace_back(NumberAt<uint16_t>(body, at));
    values.emplace_back(engine::ValidUtf8(TextAt(body, 54)));
    values.emplace_back(engine::FromGb2312(TextAt(body, 66)));
    return values;
}

}  // namespace

int main() {
    GameHost::Decoder decoder;
    GameHost::Description& description = decoder.m_dic_MsgData_Receive['x'];
    // One type code and one length for each field, in the order that DecodeByHand reads them. The
    // lengths add up to 76, and the two bytes before the first field make 78.
    description.listType = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 5};
    description.listLen = {1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 12, 12};
    // The texts are ASCII, or converting them would hide the decoder's own cost.
    std::string body(74, 'x');
    // Adds four zero bytes, so the last text is eight letters and padding to cut.
    body.resize(78);

    const auto same = [](const engine::Value& a, const engine::Value& b) {
        return a.If<int64_t>() ? a.As<int>() == b.As<int>() : a.As<std::string>() == b.As<std::string>();
    };
    // Checked before timing, since a ratio means little unless both give the same values. The
    // four-iterator std::equal also fails on different counts.
    const engine::Values described = decoder.UnpackMsg(body), byHand = DecodeByHand(body);
    if (!std::equal(described.begin(), described.end(), byHand.begin(), byHand.end(), same)) {
        fmt::print(stderr, "the two decoders disagree\n");
        return 1;
    }

    // One decode is too short to time alone, so each timed run makes 100,000.
    const auto often = [](auto decode) {
        return [decode] {
            for (int i = 0; i < 100'000; ++i) benchmark::DoNotOptimize(decode());
        };
    };
    bench::Compare("decoding a message of 20 fields", often([&] { return decoder.UnpackMsg(body); }),
                   often([&] { return DecodeByHand(body); }), "5");
}
