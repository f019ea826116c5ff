/*
 * Runs the HTTP client against local servers whose answers are scripted per path, some with a
 * fault such as a cut or a stalled body. Most tests start the engine, script the server, send, and
 * then compare the response with the requests the server recorded. Between them they cover reuse
 * of connections, kinds of failure, cancelling, certificates and redirects. The last test checks
 * URLs alone and needs neither engine nor server.
 */
#include "engine/http/http_client.h"

#include "engine/base/strings.h"
#include "tests/harness/host_test.h"
#include "tests/harness/http_server.h"

using namespace engine;
using harness::HttpServer;

namespace {

class Http : public harness::HostTest {
protected:
    static HttpResponse Fetch(HttpRequest request) { return HttpClient::Get().SendAndWait(std::move(request), 30); }

    HttpServer server;
};

TEST_F(Http, SendsWhatItIsGivenOverOneConnection) {
    Start();
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string bytes("a\0\xff", 3);
    server.Script("/a", {{.status = 404, .body = bytes}});
    for (const std::string method : {"POST", "PUT", "GET", "HEAD"}) {
        const HttpResponse response = Fetch({server.Url("/a"), method, {{"App-Id", ""}, {"K", "v"}}, bytes});
        EXPECT_TRUE(response.Answered() && !response.Succeeded());
        // A HEAD answer has no body but still reports the length from its header.
        EXPECT_EQ(response.contentLength, 3);
        EXPECT_EQ(response.body, method == "HEAD" ? "" : bytes);
        auto seen = server.Requests().back();
        EXPECT_EQ(seen.method, method);
        // GET and HEAD are given the same bytes, yet must not send them.
        EXPECT_EQ(seen.body, method[0] == 'P' ? bytes : "");
        // at() throws when a header is absent, so this also shows that App-Id was sent with its
        // empty value.
        EXPECT_EQ(seen.headers.at("app-id") + seen.headers.at("k"), "v");
        // An unchanged client port means that all four requests used one connection.
        EXPECT_EQ(seen.port, server.Requests().front().port);
    }
    EXPECT_EQ(Lua(R"(local s = HttpServer() s:Script("/", { { body = "x" } }) return #s:Requests())").As<int>(), 0);
}

TEST_F(Http, FailuresAreToldApartAndQuoteNothing) {
    Start();
    server.Script("/cut", {{.body = "secret", .fault = "cut"}});
    server.Script("/reset", {{.fault = "reset"}});
    server.Script("/hold", {{.fault = "hold"}});
    server.Script("/file", {{.status = 302, .headers = {{"Location", "file:///secret"}}}});
    // The body has six bytes, so a stated length of 5 contradicts it.
    server.Script("/lengths", {{.body = "secret", .headers = {{"Content-Length", "5"}}}});
    const std::string tooLarge = std::to_string(HttpClient::kLargestBody + 1);
    server.Script("/large", {{.body = "secret", .headers = {{"Content-Length", tooLarge}}, .fault = "unsized"}});
    // The word "secret" is planted in bodies, a query, a redirect target, a header value and a
    // method, so that an error text quoting any of them is caught below.
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{server.Url("/cut")}, HttpFailure::Connection},
        {{server.Url("/reset?secret")}, HttpFailure::Connection},
        {{server.Url("/file")}, HttpFailure::Refused},
        {{server.Url("/large")}, HttpFailure::Refused},
        {{server.Url("/lengths")}, HttpFailure::Refused},
        {{"file:///secret"}, HttpFailure::Refused},
        {{""}, HttpFailure::Refused},
        {{server.Url(), "GET", {{"A", "secret\r\nB: c"}}}, HttpFailure::Refused},
        {{server.Url(), "GET /secret"}, HttpFailure::Refused},
    };
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.failure, failure) << request.url;
        EXPECT_EQ((response.error + response.body).find("secret"), std::string::npos);
    }
    // Running out of time counts as a connection failure, not as a kind of its own.
    EXPECT_EQ(HttpClient::Get().SendAndWait({server.Url("/hold")}, 0.05).failure, HttpFailure::Connection);
}

TEST_F(Http, CountsBytesWhileRunningAndCanBeCancelled) {
    Start();
    server.Script("/", {{.body = std::string(100, 'x'), .fault = "stall"}});
    std::optional<HttpFailure> end;
    const auto transfer = HttpClient::Get().Send({server.Url("/")}, [&](HttpResponse answer) { end = answer.failure; });
    // The server stalls after half of the 100 bytes, so the count rests at 50 and the transfer is
    // sure to be running when it is cancelled.
    StepUntil([&] { return transfer->ReceivedBytes() == 50; });
    transfer->Cancel();
    // Cancelling still calls the handler, which writes to a local; the test must not return before
    // that.
    StepUntil([&] { return end.has_value(); });
    EXPECT_EQ(end, HttpFailure::Cancelled);
}

TEST_F(Http, VerifiesThePeerAndNeverFallsBackToPlainHttp) {
    HttpServer trusted(true), stranger(true);
    // The client has to learn the certificate from game.json, so the file is written before Start.
    // The stranger's certificate is left out of it.
    harness::Write(game / "game.json", R"({"caFile": ")" + trusted.CertificateFile() + "\"}");
    Start();
    server.Script("/up", {{.status = 302, .headers = {{"Location", trusted.Url("/")}}}});
    server.Script("/round", {{.status = 302, .headers = {{"Location", trusted.Url("/down")}}}});
    trusted.Script("/", {{.body = "safe"}});
    trusted.Script("/down", {{.status = 302, .headers = {{"Location", server.Url("/plain")}}}});
    EXPECT_EQ(Fetch({server.Url("/up")}).body, "safe");
    EXPECT_FALSE(Fetch({stranger.Url("/")}).Answered());
    // The server and its certificate are the same, but the host name is not the one the
    // certificate was made for.
    EXPECT_FALSE(Fetch({ReplaceAll(trusted.Url("/"), "127.0.0.1", "localhost")}).Answered());
    // Going from plain HTTP to HTTPS is allowed, going back is not. The plain server's last
    // request remains /round, which shows that /plain was not even asked for.
    EXPECT_EQ(Fetch({server.Url("/round")}).failure, HttpFailure::Refused);
    EXPECT_EQ(server.Requests().back().path, "/round");
}

TEST_F(Http, SendsAgainWhatAReusedConnectionLostBeforeItsAnswer) {
    Start();
    // Each step of the redirects goes over the connection of the step before, which the server is closing.
    for (int step = 1; step < 8; ++step) {
        // The chain runs /1, /2 and so on to /7 and then /, eight requests for each final answer.
        const std::string next = step < 7 ? fmt::format("/{}", step + 1) : "/";
        server.Script(fmt::format("/{}", step), {{.status = 302, .headers = {{"Location", next}}, .fault = "close"}});
    }
    server.Script("/", {{.body = "here", .fault = "close"}});
    std::vector<std::string> answers;
    std::function<void(HttpResponse)> next = [&](HttpResponse answer) {
        // Errors are collected like answers, so a lost request ends up in the comparison instead
        // of stopping the chain.
        answers.push_back(answer.Answered() ? answer.body : answer.error);
        // Sending from inside the handler starts the next round while the last connection is
        // closing. The locals it refers to outlive it, as the wait below lasts until the thirtieth
        // answer.
        if (answers.size() < 30) HttpClient::Get().Send({server.Url("/1")}, next);
    };
    HttpClient::Get().Send({server.Url("/1")}, next);
    StepUntil([&] { return answers.size() == 30; });
    EXPECT_EQ(answers, std::vector<std::string>(30, "here"));
}

TEST(SecureUrl, IsHttpsOrLoopback) {
    for (const char* url : {"https://a.test/", "http://localhost:1/", "http://127.0.0.2/", "http://[::1]/"}) {
        EXPECT_TRUE(IsSecureUrl(url)) << url;
    }
    // These hosts merely look local: one is a longer name that begins like an address, and in the
    // other "localhost" is the user name before the @. The last has no scheme.
    for (const char* url : {"http://a.test/", "http://127.0.0.1.a.test/", "http://localhost@a.test/", "localhost"}) {
        EXPECT_FALSE(IsSecureUrl(url)) << url;
    }
}

}  // namespace
