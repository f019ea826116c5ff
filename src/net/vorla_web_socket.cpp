#include "src/net/vorla_web_socket.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/threads/main_queue.h"
#include "engine/http/http_client.h"
#include "src/net/net_work.h"

namespace GameHost {

void VorlaWebSocket::Open(const std::string& url) {
    if (url == uri && (GetState() == int(WebSocketState::Connecting) || IsOnline())) return;

    const engine::Completion<std::string> receive = [self = engine::Handle<VorlaWebSocket>(this)](std::string text) {
        if (self) self->msgList.push_back(std::move(text));
    };
    auto fresh = std::make_unique<WebSocketLink>(url, engine::HttpClient::Get().caFile, UnsentLimit(), receive);
    if (ws) ws->closesPolitely = true;
    ws = std::move(fresh);
    uri = url;
}

void VorlaWebSocket::Send(std::string_view str) {
    if (!ws) return engine::LogInfo("ClientWebSocket is not ready!");
    ws->Send(engine::ValidUtf8(str));
}

}  // namespace GameHost
