#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/values/convert.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace harness {

/// A real web server on loopback. Scripts have it too, with tables for replies and requests:
///
///     local server = HttpServer()  -- HttpServer(true) speaks https
///     server:Script("/a", { { status = 500 }, { body = "fine" } })
///     ... server:Url("/a") ... server:Requests()[1].headers["content-type"]
class HttpServer : public engine::Object {
public:
    struct Reply {
        int status = 200;
        std::string body = {};
        std::map<std::string, std::string> headers = {};
        /// "reset": no answer. "cut": half the body. "unsized": no content length. "drip": two bytes a second. "close":
        /// hangs up when the next request on its connection comes, though the answer did not say it would. Until
        /// `Release`, "hold" sends nothing and "stall" half the body.
        std::string fault = {};

        void Describe(engine::Fields& fields);
    };

    struct Request {
        std::string method, path, body;              ///< The path is as it was sent, with its query.
        std::map<std::string, std::string> headers;  ///< By lower-case name.
        int port = 0;                                ///< The client's, which tells connections apart.

        void Describe(engine::Fields& fields);
    };

    explicit HttpServer(bool tls = false);

    std::string Url(const std::string& path = "") const { return root_ + path; }
    /// A path that has no script is served from this folder, or is a 404.
    std::string Files() const { return folder_ / "files"; }

    /// The next requests for `path` (less any query) get these replies in turn, and the last one from then on.
    void Script(const std::string& path, const std::vector<Reply>& replies);
    /// Lets all held and stalled replies go on, later ones too.
    void Release();
    /// All so far. Each is recorded before it is answered.
    std::vector<Request> Requests() const;

    /// Self-signed, and for 127.0.0.1 only. Its key is "key.pem" beside it.
    std::string CertificateFile() const { return folder_ / "certificate.pem"; }
    /// Makes the certificate the running client's extra CA file.
    void Trust() const;

private:
    TemporaryFolder folder_;
    std::unique_ptr<Process> process_;
    std::string root_;
};

}  // namespace harness
