/*
 * Opens a TCP connection, adds TLS if the address asks for it, and gives both the same Read and
 * Write. Connect resolves, connects and, for TLS, shakes hands; `done` gets the first error or the
 * final result. Once Secure has set `tls_`, reads and writes go through it. The handlers hold a
 * plain `this`, so the object must outlive them.
 */
#include "src/net/sockets/transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>

namespace GameHost {

namespace asio = boost::asio;
using asio::ip::tcp;

struct Transport::Tls {
    Tls(asio::ssl::context settings, tcp::socket& socket) : context(std::move(settings)), stream(socket, context) {}

    // Declared before the stream, which is built from it.
    asio::ssl::context context;
    asio::ssl::stream<tcp::socket&> stream;
};

Transport::Transport(asio::io_context& context) : resolver_(context), socket_(context) {}

Transport::~Transport() = default;

void Transport::Connect(const Address& address, std::function<void(ErrorCode)> done) {
    const auto connected = [this, address, done](ErrorCode error, const tcp::endpoint&) {
        // Stores its result in `error`, so a failure here is reported like a failed connect.
        if (!error) socket_.set_option(tcp::no_delay(true), error);
        if (error || !address.tls) return done(error);
        Secure(address, done);
    };
    resolver_.async_resolve(
        address.host, address.port,
        [this, connected, done = std::move(done)](ErrorCode error, const tcp::resolver::results_type& found) {
            // A resolve may have finished just before Close cancelled it. Without this check the
            // connect would open the closed socket again.
            if (closed_) error = asio::error::operation_aborted;
            if (error) return done(error);
            asio::async_connect(socket_, found, connected);
        });
}

void Transport::Secure(const Address& address, const std::function<void(ErrorCode)>& done) {
    ErrorCode error;
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(asio::ssl::verify_peer);
    // Besides a valid chain, the certificate must match the host asked for.
    context.set_verify_callback(asio::ssl::host_name_verification(address.host));
    context.set_default_verify_paths(error);
    // Adds to the system's authorities and does not replace them.
    if (!error && !address.caFile.empty()) context.load_verify_file(address.caFile, error);
    if (error) return done(error);

    tls_ = std::make_unique<Tls>(std::move(context), socket_);
    ErrorCode isName;
    asio::ip::make_address(address.host, isName);
    // Server name indication takes host names and no IP literals, so it is set only when the host
    // does not parse as an address.
    if (isName) SSL_set_tlsext_host_name(tls_->stream.native_handle(), address.host.c_str());
    tls_->stream.async_handshake(asio::ssl::stream_base::client, done);
}

void Transport::Close() {
    closed_ = true;
    ErrorCode ignored;
    resolver_.cancel();
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

void Transport::Read(const std::vector<asio::mutable_buffer>& buffers, Done done) {
    if (tls_) return tls_->stream.async_read_some(buffers, std::move(done));
    socket_.async_read_some(buffers, std::move(done));
}

// May take fewer bytes than the buffers hold, so the caller has to send the rest itself.
void Transport::Write(const std::vector<asio::const_buffer>& buffers, Done done) {
    if (tls_) return tls_->stream.async_write_some(buffers, std::move(done));
    socket_.async_write_some(buffers, std::move(done));
}

}  // namespace GameHost
