#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "src/net/inbox.h"

namespace GameHost {

/// Counts the connects begun again after one that completed without a connection: five, then a log line and no more.
/// A good connect does not reset it, so a later failure begins five more. One to a `NetWork`, shared by its
/// connections; for the socket thread.
class ReconnectCounter {
public:
    /// Whether to connect again.
    bool Retry();

private:
    int m_nReconnectCount = 0;
};

/// One TCP connection to the game server, from the connect to the close that its destruction is. It shares no socket,
/// buffer or queue with the next one, which its late completions therefore cannot touch. For the main thread.
class Connection {
public:
    enum class Phase {
        Connecting,  ///< Also after a connect that failed.
        Open,
        PeerClosed,  ///< All that the peer sent has been decoded.
        Closed       ///< By a read error or a bad frame, which is logged.
    };

    /// Sent counts what the socket has taken, not what waits for it.
    static inline std::atomic<double> BytesSent = 0, BytesReceived = 0;

    /// More than `unsentLimit` bytes that wait for the socket mean that the server has stopped reading: that closes
    /// the connection, with an error in the log.
    Connection(std::string host, uint16_t port, size_t unsentLimit, std::shared_ptr<Inbox> inbox,
               std::shared_ptr<ReconnectCounter> reconnects);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Phase GetPhase() const;
    /// Whether the socket is connected as far as this side has acted on it.
    bool IsEstablished() const { return GetPhase() == Phase::Open || GetPhase() == Phase::PeerClosed; }

    /// Frames and queues a payload; drops it unless the connection is established.
    void SendToServer(std::string_view payload);
    /// Sends all that is queued as one write, behind earlier ones.
    void Flush();

private:
    class Socket;
    std::shared_ptr<Socket> socket_;
};

}  // namespace GameHost
