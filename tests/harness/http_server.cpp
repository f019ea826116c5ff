/*
 * Runs a Python web server as a child process and exchanges files with it in a temporary folder:
 * `Script` appends replies to script.jsonl, `Requests` reads requests.jsonl, and `Release` creates
 * a file named released. Bodies cross in base64 both ways, since JSON text cannot hold arbitrary
 * bytes. The constructor returns only once the server has printed its port, so `Url` is complete
 * from then on.
 */
#include "tests/harness/http_server.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "bindings/bindings.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/http/http_client.h"

namespace harness {

void HttpServer::Reply::Describe(engine::Fields& fields) {
    fields("status", status);
    fields("body", body);
    fields("headers", headers);
    fields("fault", fault);
}

void HttpServer::Request::Describe(engine::Fields& fields) {
    fields("method", method);
    fields("path", path);
    fields("body", body);
    fields("headers", headers);
    fields("port", port);
}

HttpServer::HttpServer(bool tls) {
    // Both files are there, empty, before the child starts, so that neither side meets a missing
    // one.
    Write(folder_ / "script.jsonl", "");
    Write(folder_ / "requests.jsonl", "");
    process_ = std::make_unique<Process>(std::vector<std::string>{kPython, SourcePath("tests/harness/http_server.py"),
                                                                  folder_.Path(), tls ? "tls" : ""});
    root_ = (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + process_->ReadLine();
}

void HttpServer::Script(const std::string& path, const std::vector<Reply>& replies) {
    // One line is one object with one key: a 500 for "/a" is written as
    // {"/a":[{"body":"","fault":"","headers":{},"status":500}]}. Appending leaves the earlier
    // lines as they are.
    nlohmann::json line = {{path, nlohmann::json::array()}};
    for (const Reply& reply : replies) {
        line[path].push_back({{"status", reply.status},
                              {"body", engine::ToBase64(reply.body)},
                              {"headers", reply.headers},
                              {"fault", reply.fault}});
    }
    std::ofstream(folder_ / "script.jsonl", std::ios::app) << line << '\n';
}

void HttpServer::Release() { Write(folder_ / "released", ""); }

std::vector<HttpServer::Request> HttpServer::Requests() const {
    std::vector<std::string> lines = engine::Split(engine::ReadFile(folder_ / "requests.jsonl"), "\n");
    lines.pop_back();  // Empty, or still being written.
    std::vector<Request> requests;
    for (const std::string& line : lines) {
        Request& request = requests.emplace_back(engine::ParseJson(line).As<Request>());
        // The parsed body is still base64 here, and is decoded in place.
        request.body = engine::FromBase64(request.body).value();
    }
    return requests;
}

// This sets a field of the client singleton, and nothing here puts the old value back.
void HttpServer::Trust() const { engine::HttpClient::Get().caFile = CertificateFile(); }

}  // namespace harness

using harness::HttpServer;

BINDINGS(lua) {
    lua.Class<HttpServer>("HttpServer")
        .Constructor<bool>({{"tls", false}})
        .Method("Url", &HttpServer::Url, {{"path", ""}})
        .Method("Files", &HttpServer::Files)
        .Method("Script", &HttpServer::Script, {"path", "replies"})
        .Method("Release", &HttpServer::Release)
        .Method("Requests", &HttpServer::Requests)
        .Method("CertificateFile", &HttpServer::CertificateFile)
        .Method("Trust", &HttpServer::Trust);
}
