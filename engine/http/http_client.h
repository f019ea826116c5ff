#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/threads/main_queue.h"

namespace engine {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};  ///< Not sent with GET or HEAD.
    double timeLimit = 0;   ///< Seconds for the whole transfer; 0 for no limit.
    /// Refuses any address that is not `IsSecureUrl`, also one that a redirect names.
    bool secureOnly = false;
    /// Bytes of a body held in memory; an answer longer than this, or saying it is, is refused. At most
    /// `HttpClient::kLargestBody`.
    int64_t largestBody = int64_t(1) << 30;
    /// When set, takes the body in pieces on the client's thread, and `HttpResponse::body` stays empty. What it throws
    /// ends the transfer as `HttpFailure::Refused`, with the message thrown.
    std::function<void(std::string_view)> onBody = {};
};

enum class HttpFailure {
    None,        ///< A whole answer came, of whatever status.
    Connection,  ///< No connection, an untrusted peer, a time-out or an answer cut short. Worth another try.
    Refused,     ///< A bad address, method, header or redirect, or an answer too large or of two lengths. No use trying
                 ///< again.
    Cancelled
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string error;  ///< Why it failed. Addresses and headers can hold secrets, so it never quotes them.
    int status = 0;
    int64_t contentLength = -1;  ///< As the server gave it; -1 when it gave none.
    std::string contentType;     ///< As the server gave it, with its parameters; empty when it gave none.
    std::string body;            ///< Empty after a failure.

    bool Answered() const { return failure == HttpFailure::None; }
    /// The body as a text: in the charset that `contentType` declares, else in UTF-8. A charset that this system does
    /// not know is logged as a warning, and taken for UTF-8.
    std::string Text() const;
    bool Succeeded() const { return Answered() && status >= 200 && status < 300; }
};

/// A request on its way. Dropping this does not cancel it.
class HttpTransfer {
public:
    /// Of the answer's body, so far.
    int64_t ReceivedBytes() const { return received_; }
    /// Unless it has ended already, it ends as `HttpFailure::Cancelled`. Main thread only.
    void Cancel();

private:
    friend class HttpClient;
    std::atomic<int64_t> received_ = 0;
    std::atomic<bool> cancelled_ = false;
};

/// Whether `url` is https, or http to a loopback host.
bool IsSecureUrl(const std::string& url);

/// HTTP and HTTPS on one thread of its own, which starts with the first request. Connections are reused; cookies last
/// for one request and its redirects. Certificates and host names are verified, and no redirect leads from https to
/// http. Connecting may take 15 s, and a transfer fails when it is slower than the low speed for as long as that
/// lasts. A request that a connection left open by an earlier one loses before its answer begins is sent once more on a
/// new connection: a GET or HEAD always, others only if none of them had been sent. What is running at destruction
/// never reports.
class HttpClient : public Service<HttpClient> {
public:
    static constexpr int64_t kLargestBody = int64_t(1) << 30;

    explicit HttpClient(std::string extraCaFile);
    ~HttpClient();

    /// A PEM file of authorities that are trusted beside the system's, or empty: the setting "caFile".
    std::string caFile;
    /// Bytes a second, and seconds: the settings "lowSpeedBytes" and "lowSpeedSeconds". For requests sent later.
    int64_t lowSpeedBytes = 1024;
    int64_t lowSpeedSeconds = 30;

    /// `done` runs once, on the main thread, in a later frame. Every failure arrives there, a bad request's too.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request, Completion<HttpResponse> done);

    /// Holds the main thread until the answer has come, for at most `seconds`.
    HttpResponse SendAndWait(HttpRequest request, double seconds);

private:
    friend class HttpTransfer;
    class Exchange;
    class Loop;

    std::shared_ptr<HttpTransfer> Start(HttpRequest request, std::function<void(HttpResponse)> done);

    std::unique_ptr<Loop> loop_;
};

}  // namespace engine
