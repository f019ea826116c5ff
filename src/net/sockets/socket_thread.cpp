#include "src/net/sockets/socket_thread.h"

#include <openssl/ssl.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <thread>

#include "engine/base/log.h"

namespace GameHost {
namespace {

struct Runner {
    ~Runner() {
        context.stop();
        thread.join();
    }

    boost::asio::io_context context{1};
    std::thread thread{[this] {
        const auto keepRunning = boost::asio::make_work_guard(context);
        while (!engine::Guarded("the socket thread", [this] { context.run(); })) {
        }
    }};
};

}  // namespace

boost::asio::io_context& SocketThread() {
    // Exit handlers run in reverse order, and OpenSSL's must not run until the thread has ended.
    [[maybe_unused]] static const int tlsReady = OPENSSL_init_ssl(0, nullptr);
    static Runner runner;
    return runner.context;
}

}  // namespace GameHost
