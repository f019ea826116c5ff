#include "src/net/sockets/web_socket_link.h"

#include <curl/curl.h>

#include <atomic>
#include <bit>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "src/net/sockets/socket_thread.h"
#include "src/net/sockets/transport.h"

namespace GameHost {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

/// For connecting, and again for closing.
constexpr std::chrono::seconds kPatience(30);

struct Url {
    Transport::Address address;
    std::string authority, target;
};

Url ParseUrl(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    const auto part = [&](CURLUPart which, unsigned flags = 0) {
        char* found = nullptr;
        curl_url_get(parsed.get(), which, &found, flags);
        std::string copy = found ? found : "";
        curl_free(found);
        return copy;
    };
    const bool valid = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST), port = part(CURLUPART_PORT);
    if (!valid || host.empty() || (scheme != "ws" && scheme != "wss"))
        throw engine::Error("not a ws:// or wss:// address");

    Url url;
    url.address.tls = scheme == "wss";
    url.address.host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    url.address.port = !port.empty() ? port : url.address.tls ? "443" : "80";
    url.authority = port.empty() ? host : host + ':' + port;
    const std::string query = part(CURLUPART_QUERY);
    for (char byte : part(CURLUPART_PATH) + (query.empty() ? "" : '?' + query)) {
        url.target += uint8_t(byte) < 0x80 ? std::string(1, byte) : fmt::format("%{:02X}", uint8_t(byte));
    }
    return url;
}

/// The length of `bytes` without a UTF-8 character that is cut off at their end.
size_t WholeCharacters(std::string_view bytes) {
    for (size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto announced = size_t(std::countl_one(uint8_t(bytes[bytes.size() - back])));
        if (announced != 1) return announced > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

}  // namespace

/// Kept alive by its pending operations. Unless noted, a member belongs to the socket thread.
class WebSocketLink::Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(Url url, size_t unsentLimit, std::function<void(std::string)> receive)
        : url_(std::move(url)), unsentLimit_(unsentLimit), receive_(std::move(receive)) {}

    /// Any thread.
    std::atomic<WebSocketState> state = WebSocketState::Connecting;
    std::atomic<bool> isStop = false;

    void Connect() {
        stream_.read_message_max(kLongestMessage);
        stream_.auto_fragment(false);
        stream_.control_callback([this](websocket::frame_type kind, boost::beast::string_view) {
            if (kind != websocket::frame_type::close) return;
            if (const auto code = stream_.reason().code; code > 4999) {
                // The library lets these through; they are no more valid than the reserved ones that it refuses.
                engine::LogWarning("the WebSocket server {} closes with the invalid code {}", url_.authority, code);
                return stream_.next_layer().Close();
            }
            Deliver("");
            state = WebSocketState::CloseReceived;
        });
        SetDeadline();
        stream_.next_layer().Connect(url_.address, [this, self = shared_from_this()](error_code error) {
            if (error) return OnConnected(error);
            stream_.async_handshake(url_.authority, url_.target,
                                    [self](error_code refused) { self->OnConnected(refused); });
        });
    }

    void Send(std::string text) {
        if (state != WebSocketState::Open) return;
        unsentBytes_ += text.size();
        if (unsentBytes_ > unsentLimit_) {
            engine::LogError("the WebSocket connection to {} is closed: the server has not taken {} bytes",
                             url_.authority, unsentBytes_);
            return End(WebSocketState::Aborted);
        }
        unsent_.push_back(std::move(text));
        if (unsent_.size() == 1) SendNext();
    }

    void Finish(bool politely) {
        if (state != WebSocketState::Open) return End(WebSocketState::Aborted);
        finishing_ = true;
        politely_ = politely;
        SetDeadline();
        if (unsent_.empty()) Close();
    }

private:
    void OnConnected(error_code error) {
        if (error || isStop) {
            if (!isStop) engine::LogWarning("no WebSocket connection to {}: {}", url_.authority, error.message());
            return End(WebSocketState::Closed);
        }
        deadline_.cancel();
        state = WebSocketState::Open;
        Read();
    }

    void Read() {
        stream_.async_read_some(
            asio::buffer(buffer_) + filled_,
            [self = shared_from_this()](error_code error, size_t size) { self->OnRead(error, size); });
    }

    void OnRead(error_code error, size_t size) {
        if (error) {
            if (error.category() == error_code(websocket::error::closed).category() &&
                error != websocket::error::closed)
                engine::LogWarning("the WebSocket connection to {} is aborted: {}", url_.authority, error.message());
            return End(state == WebSocketState::CloseReceived ? WebSocketState::Closed : WebSocketState::Aborted);
        }
        filled_ += size;
        const std::string_view bytes(buffer_.data(), filled_);
        if (stream_.is_message_done()) {
            Deliver(bytes);
            filled_ = 0;
        } else if (filled_ == buffer_.size() || IsAtFragmentEnd()) {
            const size_t whole = WholeCharacters(bytes);
            if (whole > 0) Deliver(bytes.substr(0, whole));
            filled_ -= whole;
            std::memmove(buffer_.data(), buffer_.data() + whole, filled_);
        }
        Read();
    }

    /// A read also ends wherever the network has cut the bytes, which must not cut a text. Beast tells the two apart
    /// only by its hint: what is left of the frame, but in one that is not the last, no less than the argument.
    bool IsAtFragmentEnd() const { return stream_.read_size_hint(1) == 1 && stream_.read_size_hint(2) == 2; }

    void Deliver(std::string_view bytes) {
        if (!isStop) receive_(engine::ValidUtf8(bytes));
    }

    void SendNext() {
        stream_.async_write(asio::buffer(unsent_.front()), [this, self = shared_from_this()](error_code error, size_t) {
            unsentBytes_ -= unsent_.front().size();
            unsent_.pop_front();
            if (error) {
                unsent_.clear();
                unsentBytes_ = 0;
            }
            if (!unsent_.empty()) return SendNext();
            if (finishing_) Close();
        });
    }

    void Close() {
        if (!politely_ || state != WebSocketState::Open) return End(WebSocketState::Aborted);
        state = WebSocketState::CloseSent;
        stream_.async_close(websocket::close_code::none,
                            [self = shared_from_this()](error_code) { self->End(WebSocketState::Closed); });
    }

    void SetDeadline() {
        deadline_.expires_after(kPatience);
        deadline_.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) self->stream_.next_layer().Close();
        });
    }

    void End(WebSocketState last) {
        state = last;
        deadline_.cancel();
        stream_.next_layer().Close();
    }

    const Url url_;
    const size_t unsentLimit_;
    const std::function<void(std::string)> receive_;
    websocket::stream<Transport, false> stream_{SocketThread()};
    asio::steady_timer deadline_{SocketThread()};
    std::array<char, kLongestText> buffer_{};
    size_t filled_ = 0;
    std::deque<std::string> unsent_;  ///< The first is being written.
    size_t unsentBytes_ = 0;
    bool finishing_ = false, politely_ = false;
};

WebSocketLink::WebSocketLink(const std::string& url, std::string caFile, size_t unsentLimit,
                             std::function<void(std::string)> receive) {
    Url parsed = ParseUrl(url);
    parsed.address.caFile = std::move(caFile);
    socket_ = std::make_shared<Socket>(std::move(parsed), unsentLimit, std::move(receive));
    asio::post(SocketThread(), [socket = socket_] { socket->Connect(); });
}

WebSocketLink::~WebSocketLink() {
    socket_->isStop = true;
    asio::post(SocketThread(), [socket = std::move(socket_), politely = closesPolitely] { socket->Finish(politely); });
}

WebSocketState WebSocketLink::State() const { return socket_->state; }

void WebSocketLink::Send(std::string text) {
    if (State() != WebSocketState::Open) return;
    asio::post(SocketThread(), [socket = socket_, text = std::move(text)]() mutable { socket->Send(std::move(text)); });
}

}  // namespace GameHost
