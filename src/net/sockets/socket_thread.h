#pragma once

namespace boost::asio {
class io_context;
}

namespace GameHost {

/// The one thread on which every socket of this folder is used. It starts with the first call and ends with the
/// process.
boost::asio::io_context& SocketThread();

}  // namespace GameHost
