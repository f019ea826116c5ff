#include "engine/http/http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/encodings.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15, kMostRedirects = 10, kReadBufferSize = 512 * 1024;
constexpr double kLongestTimeLimit = 24 * 60 * 60;

struct Origin {
    bool https, loopback;
};

/// Absent for anything but an http or https address. Parsed by the library that will connect, so the two agree.
std::optional<Origin> OriginOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        std::string lowered = ToLower(text ? text : "");
        curl_free(text);
        return lowered;
    };
    const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST);
    if (scheme != "http" && scheme != "https") return {};
    in_addr address{};
    const bool loopbackV4 = inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == 127;
    return Origin{scheme == "https", loopbackV4 || host == "localhost" || host == "[::1]"};
}

bool IsToken(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127 && c != ':'; });
}

/// Why the request cannot be sent, or null.
const char* FaultOf(const HttpRequest& request) {
    if (!OriginOf(request.url)) return "the address is not a valid http or https address";
    if (request.secureOnly && !IsSecureUrl(request.url)) return "the address must be https";
    if (!IsToken(request.method)) return "the method is not valid";
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return "a header has a bad name or holds a line break";
        }
    }
    return nullptr;
}

HttpResponse Failed(HttpFailure failure, std::string error) {
    HttpResponse response;
    response.failure = failure;
    response.error = std::move(error);
    return response;
}

/// The charset parameter of a content type, without quotes; empty when there is none.
std::string CharsetOf(std::string_view contentType) {
    const std::vector<std::string> parts = Split(contentType, ";");
    for (auto part = parts.begin() + 1; part < parts.end(); ++part) {
        const size_t equals = part->find('=');
        if (equals == std::string::npos || ToLower(Trim(part->substr(0, equals))) != "charset") continue;
        std::string_view value = Trim(std::string_view(*part).substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return "";
}

}  // namespace

std::string HttpResponse::Text() const {
    const std::string charset = CharsetOf(contentType);
    if (charset.empty()) return DecodeText(body);
    try {
        return FromCharset(body, charset);
    } catch (const Error&) {
        LogWarning("an answer's charset \"{}\" is unknown here; it is read as UTF-8", charset);
        return DecodeText(body);
    }
}

bool IsSecureUrl(const std::string& url) {
    const auto origin = OriginOf(url);
    return origin && (origin->https || origin->loopback);
}

/// One request and its answer. Made on the main thread; from then on only the loop's thread touches it.
class HttpClient::Exchange {
public:
    Exchange(HttpRequest request, const HttpClient& client, std::shared_ptr<HttpTransfer> transfer,
             std::function<void(HttpResponse)> done)
        : request_(std::move(request)), transfer_(std::move(transfer)), done_(std::move(done)) {
        if (!easy_) throw Error("cannot make an HTTP request");
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_COOKIEFILE, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, long(std::max<int64_t>(client.lowSpeedBytes, 1)));
        Set(CURLOPT_LOW_SPEED_TIME, long(std::max<int64_t>(client.lowSpeedSeconds, 1)));
        Set(CURLOPT_BUFFERSIZE, kReadBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &BeforeSending);
        Set(CURLOPT_PREREQDATA, this);
        if (request_.timeLimit > 0) {
            Set(CURLOPT_TIMEOUT_MS, std::max(1L, long(std::min(request_.timeLimit, kLongestTimeLimit) * 1000)));
        }
        // The system's folder of authorities stays in force beside the file.
        if (!client.caFile.empty()) Set(CURLOPT_CAINFO, client.caFile.c_str());
        if (const auto origin = OriginOf(request_.url); origin && origin->loopback) Set(CURLOPT_NOPROXY, "*");
        SetMethodAndHeaders();
    }

    ~Exchange() {
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* Easy() const { return easy_; }
    bool IsCancelled() const { return transfer_->cancelled_; }

    /// Whether the request has been made ready to go again, on a new connection: once, when a connection that an
    /// earlier request had left open turns out to be gone before any of the answer came. That is the fate of a request
    /// that crosses a close of the server's, which HTTP/1.1 allows at any moment between answers.
    bool PrepareResend(CURLcode result) {
        const bool lost = result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING;
        if (resent_ || !lost || !hopReused_ || hopAnswered_ || IsCancelled() || !refusal_.empty()) return false;
        // A redirect may have made it another method, and another request may have had a part of it already.
        const bool idempotent = request_.method == "GET" || request_.method == "HEAD";
        if (!idempotent && (Get<long>(CURLINFO_REDIRECT_COUNT) > 0 || Get<long>(CURLINFO_REQUEST_SIZE) > 0))
            return false;
        resent_ = true;
        // From the step of the redirects that failed; cookies set on the way are kept by the handle.
        if (idempotent) Set(CURLOPT_URL, std::string(Get<const char*>(CURLINFO_EFFECTIVE_URL)).c_str());
        Set(CURLOPT_FRESH_CONNECT, 1L);
        // Else a redirect would go over that connection again, as the library does not mind the option there.
        Set(CURLOPT_FORBID_REUSE, 1L);
        body_.clear();
        transfer_->received_ = 0;
        connectionsMade_ = 0;
        return true;
    }

    void Finish(CURLcode result) {
        if (IsCancelled()) return done_(Failed(HttpFailure::Cancelled, "the request was cancelled"));
        if (!refusal_.empty()) return done_(Failed(HttpFailure::Refused, refusal_));
        if (result != CURLE_OK) {
            const bool hopeless = result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT ||
                                  result == CURLE_TOO_MANY_REDIRECTS;
            // The library's detailed message would name the host.
            return done_(Failed(hopeless ? HttpFailure::Refused : HttpFailure::Connection, curl_easy_strerror(result)));
        }
        HttpResponse response;
        response.status = int(Get<long>(CURLINFO_RESPONSE_CODE));
        response.contentLength = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (const char* type = Get<const char*>(CURLINFO_CONTENT_TYPE)) response.contentType = type;
        response.body = std::move(body_);
        done_(std::move(response));
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy_, option, value);
    }
    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(easy_, info, &value);
        return value;
    }

    void SetMethodAndHeaders() {
        if (request_.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request_.method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.data());
            if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        // Without this a large body waits for a "100 Continue" that many servers never send.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            // "Name;" is how the library is told to send an empty value.
            headers_ = curl_slist_append(headers_, (value.empty() ? name + ';' : name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    /// Runs before the request, and before each one that a redirect leads to or the library tries again.
    static int BeforeSending(void* exchange, char*, char*, int, int) {
        auto& self = *static_cast<Exchange*>(exchange);
        // The library counts the connections that it has made for this transfer.
        const auto made = self.Get<long>(CURLINFO_NUM_CONNECTS);
        self.hopReused_ = made == self.connectionsMade_;
        self.connectionsMade_ = made;
        self.hopAnswered_ = false;
        self.contentLength_.reset();
        const auto origin = OriginOf(self.Get<char*>(CURLINFO_EFFECTIVE_URL));
        if (!origin || (!origin->https && (self.wasHttps_ || (self.request_.secureOnly && !origin->loopback)))) {
            self.refusal_ = "a redirect leads to an address that is not https";
            return CURL_PREREQFUNC_ABORT;
        }
        self.wasHttps_ = origin->https;
        return CURL_PREREQFUNC_OK;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        self.hopAnswered_ = true;
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            self.contentLength_.reset();  // An answer of its own: "100 Continue", or a step of the redirects.
        } else if (const size_t colon = line.find(':');
                   colon != std::string_view::npos && ToLower(line.substr(0, colon)) == "content-length") {
            const std::string value(Trim(line.substr(colon + 1)));
            if (self.contentLength_ && *self.contentLength_ != value) {
                // Which one frames the body is anyone's guess, and the guesses of two parties may differ.
                self.refusal_ = "the answer gives two different content lengths";
                return CURL_WRITEFUNC_ERROR;
            }
            self.contentLength_ = value;
        }
        return count;
    }

    static size_t OnBody(char* bytes, size_t, size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        if (self.request_.onBody) return self.Pass({bytes, count});
        const int64_t size = std::max<int64_t>(self.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T),
                                               int64_t(self.body_.size() + count));
        try {
            if (size > std::min(kLargestBody, self.request_.largestBody)) throw std::bad_alloc();
            if (self.body_.empty()) self.body_.reserve(size_t(size));
            self.body_.append(bytes, count);
        } catch (const std::bad_alloc&) {
            self.refusal_ = "the answer is too large";
            return CURL_WRITEFUNC_ERROR;
        }
        self.transfer_->received_ = int64_t(self.body_.size());
        return count;
    }

    size_t Pass(std::string_view bytes) {
        try {
            request_.onBody(bytes);
        } catch (const std::exception& error) {
            refusal_ = error.what();
            return CURL_WRITEFUNC_ERROR;
        }
        transfer_->received_ += int64_t(bytes.size());
        return bytes.size();
    }

    HttpRequest request_;
    std::shared_ptr<HttpTransfer> transfer_;
    std::function<void(HttpResponse)> done_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::string refusal_;
    bool wasHttps_ = false;
    bool resent_ = false;
    long connectionsMade_ = 0;
    bool hopReused_ = false, hopAnswered_ = false;  ///< Of the latest request that was sent.
    std::optional<std::string> contentLength_;      ///< Of the answer that is arriving.
};

class HttpClient::Loop {
public:
    Loop() {
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (started == CURLE_OK) multi_ = curl_multi_init();
        if (!multi_) throw Error("cannot start the HTTP client");
        thread_ = std::thread([this] { Run(); });
    }

    ~Loop() {
        stopping_ = true;
        Wake();
        thread_.join();
        for (const auto& entry : running_) curl_multi_remove_handle(multi_, entry.first);
        curl_multi_cleanup(multi_);
    }

    void Add(std::unique_ptr<Exchange> exchange) {
        const std::lock_guard lock(mutex_);
        arrivals_.push_back(std::move(exchange));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi_); }

private:
    void Run() {
        while (!stopping_) {
            for (auto& exchange : TakeArrivals()) {
                CURL* const easy = exchange->Easy();
                running_[easy] = std::move(exchange);
                if (curl_multi_add_handle(multi_, easy) != CURLM_OK) Finish(easy, CURLE_FAILED_INIT);
            }
            for (auto next = running_.begin(); next != running_.end();) {
                const Exchange& exchange = *next++->second;
                if (exchange.IsCancelled()) Finish(exchange.Easy(), CURLE_ABORTED_BY_CALLBACK);
            }
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, 60'000, nullptr);
        }
    }

    std::vector<std::unique_ptr<Exchange>> TakeArrivals() {
        const std::lock_guard lock(mutex_);
        return std::exchange(arrivals_, {});
    }

    void Finish(CURL* easy, CURLcode result) {
        curl_multi_remove_handle(multi_, easy);
        if (running_.at(easy)->PrepareResend(result) && curl_multi_add_handle(multi_, easy) == CURLM_OK) return;
        running_.extract(easy).mapped()->Finish(result);
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Exchange>> running_;
    std::mutex mutex_;  ///< Guards `arrivals_`.
    std::vector<std::unique_ptr<Exchange>> arrivals_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

void HttpTransfer::Cancel() {
    cancelled_ = true;
    if (const HttpClient* client = HttpClient::Find(); client && client->loop_) client->loop_->Wake();
}

HttpClient::HttpClient(std::string extraCaFile) : caFile(std::move(extraCaFile)) {}
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, Completion<HttpResponse> done) {
    return Start(std::move(request), std::move(done));
}

HttpResponse HttpClient::SendAndWait(HttpRequest request, double seconds) {
    request.timeLimit = std::clamp(seconds, 0.001, kLongestTimeLimit);
    const std::chrono::duration<double> limit(request.timeLimit);
    const auto promise = std::make_shared<std::promise<HttpResponse>>();
    auto answer = promise->get_future();
    Start(std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
    // The loop keeps the limit too, but a name lookup that hangs can hold it up.
    if (answer.wait_for(limit) == std::future_status::ready) return answer.get();
    return Failed(HttpFailure::Connection, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request, std::function<void(HttpResponse)> done) {
    auto transfer = std::make_shared<HttpTransfer>();
    if (const char* fault = FaultOf(request)) {
        done(Failed(HttpFailure::Refused, fault));
        return transfer;
    }
    if (!loop_) loop_ = std::make_unique<Loop>();
    loop_->Add(std::make_unique<Exchange>(std::move(request), *this, transfer, std::move(done)));
    return transfer;
}

}  // namespace engine
