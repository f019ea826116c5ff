/*
 * Runs a TCP connection on the socket thread behind a handle that the main thread holds. Outgoing
 * payloads are framed into a mutex-guarded queue, taken as one batch by Flush, and written batch
 * after batch. Incoming bytes are cut into frames and given to the inbox, whose challenge answers
 * join the same queue and leave with the next flush. The two threads meet in that queue and in the
 * atomic phase; other work is posted to the socket thread.
 */
#include "src/net/sockets/connection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "engine/base/log.h"
#include "src/net/codec/frames.h"
#include "src/net/sockets/socket_thread.h"

namespace GameHost {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

}  // namespace

/// Kept alive by its pending operations. Unless noted, a member belongs to the socket thread.
class Connection::Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(std::string host, uint16_t port, size_t unsentLimit, std::shared_ptr<Inbox> inbox,
           std::shared_ptr<ReconnectCounter> reconnects)
        : host_(std::move(host)),
          port_(port),
          unsentLimit_(unsentLimit),
          inbox_(std::move(inbox)),
          reconnects_(std::move(reconnects)) {}

    /// Any thread. Nothing leads out of `Closed`.
    std::atomic<Phase> phase = Phase::Connecting;

    /// Any thread.
    void Queue(std::string_view payload) {
        if (phase == Phase::Connecting || phase == Phase::Closed) return;
        // Built before the lock is taken, so that the other thread does not wait for the framing.
        const std::string frame = ClientFrame(payload);
        const std::lock_guard lock(sendMutex_);
        sendList_ += frame;
    }

    /// Any thread.
    std::string TakeQueued() {
        const std::lock_guard lock(sendMutex_);
        // Leaves an empty list behind, so a frame queued from now on belongs to the next flush.
        return std::exchange(sendList_, {});
    }

    void Connect() {
        resolver_.async_resolve(
            host_, std::to_string(port_),
            [this, self = shared_from_this()](error_code error, const tcp::resolver::results_type& found) {
                // Cancelling does not reach a handler that is already due, so the phase is checked
                // as well. Without that, a closed connection would go on to connect.
                if (error || phase == Phase::Closed) return;
                asio::async_connect(socket_, found, [this, self](error_code failure, const tcp::endpoint&) {
                    if (!failure) OnConnected();
                });
            });
    }

    void Write(std::string bytes) {
        if (failed_) return;
        // Includes the batch being written. With a limit of 100, 60 waiting bytes and 40 more are
        // accepted, but 60 and 50 make 110 and close the connection.
        unwrittenBytes_ += bytes.size();
        if (unwrittenBytes_ > unsentLimit_)
            return Fail(fmt::format("the server has not taken {} bytes", unwrittenBytes_));
        unwritten_.push_back(std::move(bytes));
        // With more than one batch, a write is already under way and its handler goes on to the
        // next. A second write at the same time could mix its bytes into the first.
        if (unwritten_.size() == 1) WriteNext();
    }

    void Close() {
        // Set before the cancels, so that the handlers they release find the phase Closed and do
        // not begin another read. Close can run twice, after a failure and again from the
        // destructor, so socket errors are ignored.
        phase = Phase::Closed;
        error_code ignored;
        resolver_.cancel();
        pause_.cancel();
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

private:
    // Changes the phase only if it is still `from`. The main thread may set Closed at any moment,
    // and a plain store could overwrite that.
    bool Move(Phase from, Phase to) { return phase.compare_exchange_strong(from, to); }

    void OnConnected() {
        // Asking for the peer's address tests whether the completed connect really left a
        // connection. If it did not, the retry begins again with resolving the name.
        error_code notConnected;
        socket_.remote_endpoint(notConnected);
        if (!notConnected) {
            if (Move(Phase::Connecting, Phase::Open)) Read();
        } else if (phase != Phase::Closed) {
            Retry();
        }
    }

    void Retry() {
        if (reconnects_->Retry()) Connect();
    }

    void Read() {
        if (phase != Phase::Open) return;
        if (inbox_->IsFull()) {
            // TCP then holds back a server that sends faster than the scripts read.
            pause_.expires_after(std::chrono::milliseconds(20));
            return pause_.async_wait([self = shared_from_this()](error_code) { self->Read(); });
        }
        socket_.async_read_some(asio::buffer(received_), [self = shared_from_this()](error_code error, size_t size) {
            self->OnRead(error, size);
        });
    }

    void OnRead(error_code error, size_t size) {
        if (phase != Phase::Open) return;
        // Nothing is logged and no further read begins, but batches can still be flushed in this
        // phase.
        if (error == asio::error::eof) {
            Move(Phase::Open, Phase::PeerClosed);
            return;
        }
        if (error) return Fail(error.message());
        try {
            assembler_.Append({received_.data(), size});
            // Checked before each frame, because the handle may be destroyed in the middle of a
            // batch and the inbox is shared with the next connection. An incomplete frame stays in
            // the assembler until more bytes arrive.
            while (phase == Phase::Open) {
                const auto frame = assembler_.Next();
                if (!frame) break;
                BytesReceived += double(frame->length);
                inbox_->Receive(frame->body, [this](std::string_view answer) { Queue(answer); });
            }
        } catch (const engine::Error& fault) {
            return Fail(fault.what());
        }
        Read();
    }

    void Fail(std::string_view why) {
        engine::LogError("the connection to {}:{} is closed: {}", host_, port_, why);
        failed_ = true;
        Close();
    }

    void WriteNext() {
        // A failed write is left for the reading side to notice, which first delivers what has arrived.
        asio::async_write(socket_, asio::buffer(unwritten_.front()),
                          [this, self = shared_from_this()](error_code error, size_t written) {
                              BytesSent += double(written);
                              // Subtracts the whole batch, as Write added it, even if fewer bytes
                              // were written. The batch is removed here and no sooner, since the
                              // write refers to its bytes without copying them.
                              unwrittenBytes_ -= unwritten_.front().size();
                              unwritten_.pop_front();
                              if (error) {
                                  // Clearing the list lets a later flush start a new write,
                                  // because Write starts one when its batch is the sole one.
                                  unwritten_.clear();
                                  unwrittenBytes_ = 0;
                              }
                              if (!unwritten_.empty()) WriteNext();
                          });
    }

    const std::string host_;
    const uint16_t port_;
    const size_t unsentLimit_;
    const std::shared_ptr<Inbox> inbox_;
    const std::shared_ptr<ReconnectCounter> reconnects_;

    tcp::resolver resolver_{SocketThread()};
    tcp::socket socket_{SocketThread()};
    asio::steady_timer pause_{SocketThread()};
    std::array<char, 2048> received_{};
    FrameAssembler assembler_;
    std::deque<std::string> unwritten_;  ///< Flushes; the first is being written.
    size_t unwrittenBytes_ = 0;
    bool failed_ = false;  ///< What is flushed after a failure is dropped; until then, also after a close.

    std::mutex sendMutex_;
    std::string sendList_;  ///< Frames since the last flush.
};

bool ReconnectCounter::Retry() {
    // From 0 the calls give 5, 4, 3, 2 and 1, which allow five retries, then 0, which refuses. The
    // call after that starts at 5 again.
    m_nReconnectCount = m_nReconnectCount <= 0 ? 5 : m_nReconnectCount - 1;
    if (m_nReconnectCount > 0) return true;
    engine::LogInfo("重连5次失败");
    return false;
}

Connection::Connection(std::string host, uint16_t port, size_t unsentLimit, std::shared_ptr<Inbox> inbox,
                       std::shared_ptr<ReconnectCounter> reconnects)
    : socket_(std::make_shared<Socket>(std::move(host), port, unsentLimit, std::move(inbox), std::move(reconnects))) {
    asio::post(SocketThread(), [socket = socket_] { socket->Connect(); });
}

Connection::~Connection() {
    // Takes effect at once, so queueing and decoding stop without waiting for the posted close.
    // The Socket itself lives on until its last handler has let go of it.
    socket_->phase = Phase::Closed;
    asio::post(SocketThread(), [socket = std::move(socket_)] { socket->Close(); });
}

Connection::Phase Connection::GetPhase() const { return socket_->phase; }

void Connection::SendToServer(std::string_view payload) { socket_->Queue(payload); }

void Connection::Flush() {
    // True after the peer has closed as well, so what is still queued then is handed to the
    // socket.
    if (!IsEstablished()) return;
    std::string bytes = socket_->TakeQueued();
    if (bytes.empty()) return;
    asio::post(SocketThread(),
               [socket = socket_, bytes = std::move(bytes)]() mutable { socket->Write(std::move(bytes)); });
}

}  // namespace GameHost
