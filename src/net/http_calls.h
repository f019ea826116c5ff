#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/base/callback.h"

namespace GameHost {

using TextCallback = engine::Callback<void(std::string)>;

/// `callback` gets the body of an answer of any status. A failure is logged, and calls nothing.
void HttpGet(std::string uri, TextCallback callback);
/// Posts `param` as JSON. A failure is logged, and gives `callback` a fixed JSON text.
void HttpPost(std::string uri, std::string param, TextCallback callback);

/// Posts entries one at a time, oldest first, once it has an address. An entry that fails is not tried again.
class LifecycleSender final : public engine::Object {
public:
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    void Add(std::string key, std::string value);

private:
    void SendNext();

    std::string url_;
    std::deque<std::pair<std::string, std::string>> lifecycleCache;
    bool isSendLifecyclelog = false;
};

}  // namespace GameHost
