#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace GameHost {

enum class WebSocketState { None, Connecting, Open, CloseSent, CloseReceived, Closed, Aborted };

/// One WebSocket connection. Its destruction stops receiving at once, and closes the socket when the texts given to
/// `Send` have left. For the main thread.
class WebSocketLink {
public:
    static constexpr size_t kLongestText = 2048;
    /// A message announced as longer, and a close code that no server may send, abort the connection at once.
    static constexpr uint64_t kLongestMessage = 16 << 20;

    /// Begins to connect. `receive` runs on the socket thread. Throws `Error` unless `url` is a ws or wss address. When
    /// more than `unsentLimit` bytes wait to be sent, the peer has stopped reading: that is logged, and aborts.
    WebSocketLink(const std::string& url, std::string caFile, size_t unsentLimit,
                  std::function<void(std::string)> receive);
    ~WebSocketLink();
    WebSocketLink(const WebSocketLink&) = delete;
    WebSocketLink& operator=(const WebSocketLink&) = delete;

    /// Whether destruction makes the close handshake, or just drops the connection.
    bool closesPolitely = false;

    WebSocketState State() const;
    /// Does nothing unless it is open.
    void Send(std::string text);

private:
    class Socket;
    std::shared_ptr<Socket> socket_;
};

}  // namespace GameHost
