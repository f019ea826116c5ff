/*
 * Sends GET and POST requests through the engine's HTTP client and drains a queue of lifecycle
 * entries over the POST. Setting the address, adding an entry and receiving an answer each try to
 * send the next entry, so the queue needs no timer. One flag keeps a single post under way at a
 * time.
 */
#include "src/net/http_calls.h"

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "engine/http/http_client.h"

namespace GameHost {

void HttpGet(std::string uri, TextCallback callback) {
    engine::HttpClient::Get().Send({std::move(uri)},
                                   [callback = std::move(callback)](const engine::HttpResponse& response) {
                                       if (!response.Answered()) return engine::LogError("HttpGet: {}", response.error);
                                       callback(response.Text());
                                   });
}

void HttpPost(std::string uri, std::string param, TextCallback callback) {
    engine::HttpRequest request{std::move(uri), "POST", {{"Content-Type", "application/json"}}, std::move(param)};
    engine::HttpClient::Get().Send(std::move(request),
                                   [callback = std::move(callback)](const engine::HttpResponse& response) {
                                       if (response.Answered()) return callback(response.Text());
                                       engine::LogError("HttpPost: {}", response.error);
                                       // SendNext clears its flag in this callback, so a failure
                                       // has to call it too, or the queue would stop for good.
                                       callback(R"({"code":401,"errorCode":101})");
                                   });
}

void LifecycleSender::SetUrl(std::string url) {
    url_ = std::move(url);
    SendNext();
}

void LifecycleSender::Add(std::string key, std::string value) {
    lifecycleCache.emplace_back(std::move(key), std::move(value));
    SendNext();
}

void LifecycleSender::SendNext() {
    if (url_.empty() || lifecycleCache.empty() || isSendLifecyclelog) return;
    using Json = nlohmann::ordered_json;
    // The entry copies both strings, which the pop below destroys.
    const Json entry = {{"key", lifecycleCache.front().first},
                        {"value", lifecycleCache.front().second},
                        {"k", engine::Settings::Get().GetString("__http_token")}};
    lifecycleCache.pop_front();
    isSendLifecyclelog = true;
    // Bytes that are not valid UTF-8 become replacement characters. By default dump would throw on
    // them, with the flag already set and nothing left to clear it.
    HttpPost(url_, entry.dump(-1, ' ', false, Json::error_handler_t::replace),
             {this, [this](const std::string& answer) {
                  engine::LogInfo("Lifecycle_LOG: {}", answer);
                  isSendLifecyclelog = false;
                  SendNext();
              }});
}

}  // namespace GameHost
