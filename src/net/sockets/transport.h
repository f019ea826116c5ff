#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/role.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameHost {

/// A TCP stream with or without TLS, in the shape that Beast reads and writes. One type for both means that the
/// WebSocket code, which is slow to compile, is compiled once. For the socket thread.
class Transport {
public:
    using executor_type = boost::asio::ip::tcp::socket::executor_type;
    using ErrorCode = boost::system::error_code;

    struct Address {
        std::string host, port;
        bool tls = false;
        std::string caFile;  ///< Trusted beside the system's authorities; may be empty.
    };

    explicit Transport(boost::asio::io_context& context);
    ~Transport();

    /// With TLS, the certificate and the host name are verified. `done` must keep this alive.
    void Connect(const Address& address, std::function<void(ErrorCode)> done);
    /// Ends all that is pending, with an error.
    void Close();

    executor_type get_executor() { return socket_.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        Read({boost::asio::buffer_sequence_begin(buffers), boost::asio::buffer_sequence_end(buffers)},
             Erase(std::forward<Handler>(handler)));
    }
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Write({boost::asio::buffer_sequence_begin(buffers), boost::asio::buffer_sequence_end(buffers)},
              Erase(std::forward<Handler>(handler)));
    }

    friend void beast_close_socket(Transport& transport) { transport.Close(); }
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, Transport& transport, Handler&& handler) {
        transport.Close();
        boost::asio::post(transport.get_executor(),
                          [done = std::forward<Handler>(handler)]() mutable { done(ErrorCode()); });
    }

private:
    using Done = std::function<void(ErrorCode, size_t)>;
    struct Tls;

    /// Handlers can only be moved, and a `std::function` must be copyable.
    template <class Handler>
    static Done Erase(Handler handler) {
        return [held = std::make_shared<Handler>(std::move(handler))](ErrorCode error, size_t size) {
            (*held)(error, size);
        };
    }

    void Secure(const Address& address, const std::function<void(ErrorCode)>& done);
    void Read(const std::vector<boost::asio::mutable_buffer>& buffers, Done done);
    void Write(const std::vector<boost::asio::const_buffer>& buffers, Done done);

    boost::asio::ip::tcp::resolver resolver_;
    boost::asio::ip::tcp::socket socket_;
    std::unique_ptr<Tls> tls_;
    bool closed_ = false;
};

}  // namespace GameHost
