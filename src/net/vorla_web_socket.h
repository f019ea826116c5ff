#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "src/net/sockets/web_socket_link.h"

namespace GameHost {

/// A WebSocket text client that scripts make and poll. It closes when they drop it.
class VorlaWebSocket final : public engine::Object {
public:
    /// Received texts, oldest first, for the scripts to clear. It grows only at the top of a frame, so reading and then
    /// clearing it loses nothing. Each fragment of a message is a text, a long one is several, and the server's close
    /// frame is an empty one.
    std::vector<std::string> msgList;

    /// Does nothing when it is open on `url`, or connecting to it.
    void Open(const std::string& url);
    void Send(std::string_view str);
    void Close() { ws.reset(); }

    bool IsOnline() const { return GetState() == int(WebSocketState::Open); }
    int GetState() const { return int(ws ? ws->State() : WebSocketState::None); }

private:
    std::unique_ptr<WebSocketLink> ws;
    std::string uri;
};

}  // namespace GameHost
