/*
 * Drives the HTTP client against a server on the local machine, with the engine stepped by hand. A
 * request is started with Get, and its outcome arrives during a later engine step, through the
 * result in the returned call and through the optional callback. The tests therefore start
 * requests, step until a condition holds, and only then look. They cover how requests end, how
 * headers travel, and what cancelling a request or destroying the client does to deliveries still
 * due.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ClosedPort.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"
#include "support/StepUntil.h"

namespace {

constexpr const char* kDate = "Sat, 26 Dec 2026 08:00:00 GMT";
// Body limit that Request() sets; the two oversized answers are sized from it, so they stay just
// above it if it changes.
constexpr size_t kCap = 1000;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/date", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", kDate);
            res.set_content("雪夜", "text/plain; charset=utf-8");
        });
        server.Get("/nodate", [](const httplib::Request&, httplib::Response& res) { res.set_content("无日期", "text/plain"); });
        // Five seconds is far beyond the 300 ms its table row allows, so the client must give up
        // first.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.Delay(std::chrono::seconds(5));
            res.set_content("late", "text/plain");
        });
        // One byte over the limit, with the length known up front, so the client can refuse it
        // from the headers.
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kCap + 1, 'x'), "application/octet-stream");
        });
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                // A chunked answer announces no length, so only counting can catch it. Each part
                // is 1000 / 4 + 1 = 251 bytes: three make 753 and still fit, the fourth makes 1004
                // and goes over.
                const std::string part(kCap / 4 + 1, 'x');
                for (int i = 0; i < 4; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        // The first address is plain http, so the scheme has to be checked again on the redirect
        // target.
        server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/secret.txt");
        });
        server.Get("/to-date", [](const httplib::Request&, httplib::Response& res) {
            // Marks the intermediate answer; the table test expects this header to be gone from
            // the final response.
            res.set_header("X-Hop", "1");
            res.set_redirect("/date");
        });
        // Sends the X-Client header back as the body, so a test can see what really reached the
        // server.
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Snow-Depth", "3");
            res.set_content(req.get_header_value("X-Client"), "text/plain");
        });
        server.Start();
    }

    // Common starting point with limits that local requests do not normally reach; a test
    // overrides just the field it is about.
    eng::HttpRequest Request(const std::string& url) const {
        eng::HttpRequest request;
        request.url = url;
        request.connectTimeout = std::chrono::seconds(2);
        request.totalTimeout = std::chrono::seconds(5);
        request.maxBodyBytes = kCap;
        return request;
    }

    // Fills "{server}" and "{closed}" in a row's address.
    std::string Address(std::string url) const {
        for (auto [key, port] : {std::pair{std::string("{server}"), server.Port()}, {"{closed}", closed.Port()}})
            if (auto at = url.find(key); at != std::string::npos) url.replace(at, key.size(), "127.0.0.1:" + std::to_string(port));
        return url;
    }

    // Members are destroyed in reverse order: the client goes before the engine it was built on,
    // and the server outlives both.
    testsupport::LocalHttpServer server;
    testsupport::ClosedPort closed;
    testsupport::HeadlessEngine engine;
    eng::HttpClient client{*engine};
};

// One request and its expected end. An empty body means the body is not compared, as for the 404
// page, whereas an empty date means the header must be absent.
struct Case {
    const char* name;
    std::string url;
    std::chrono::milliseconds totalTimeout;
    eng::HttpError error;
    int status;
    std::optional<std::string> body;
    std::optional<std::string> date;
};

TEST_F(HttpClientTest, CasesEndAsTheyShould) {
    using eng::HttpError;
    using namespace std::chrono_literals;
    const std::vector<Case> cases = {
        {"200 with body and Date", "http://{server}/date", 5s, HttpError::None, 200, "雪夜", kDate},
        {"200 without Date", "http://{server}/nodate", 5s, HttpError::None, 200, "无日期", std::nullopt},
        {"404", "http://{server}/nowhere", 5s, HttpError::None, 404, std::nullopt, std::nullopt},
        {"refused connection", "http://{closed}/date", 5s, HttpError::ConnectFailed, 0, std::nullopt, std::nullopt},
        {"slower than the time-out", "http://{server}/slow", 300ms, HttpError::Timeout, 0, std::nullopt, std::nullopt},
        {"announced body over the cap", "http://{server}/big", 5s, HttpError::BodyTooLarge, 0, std::nullopt, std::nullopt},
        {"chunked body over the cap", "http://{server}/big-chunked", 5s, HttpError::BodyTooLarge, 0, std::nullopt, std::nullopt},
        {"redirect to another scheme", "http://{server}/to-ftp", 5s, HttpError::UnsupportedScheme, 0, std::nullopt, std::nullopt},
        {"redirect within http, final headers only", "http://{server}/to-date", 5s, HttpError::None, 200, "雪夜", kDate},
        {"file address", "file:///etc/hostname", 5s, HttpError::UnsupportedScheme, 0, std::nullopt, std::nullopt},
        {"ftp address", "ftp://{server}/", 5s, HttpError::UnsupportedScheme, 0, std::nullopt, std::nullopt},
        {"malformed address", "http://", 5s, HttpError::InvalidRequest, 0, std::nullopt, std::nullopt},
    };
    // The requests are all started before the first step, so they overlap, and calls[i] belongs to
    // cases[i].
    std::vector<eng::HttpCall> calls;
    for (const Case& c : cases) {
        eng::HttpRequest request = Request(Address(c.url));
        request.totalTimeout = c.totalTimeout;
        calls.push_back(client.Get(request));
    }
    // Nothing completes inside Get, not even a request refused at once.
    for (const auto& call : calls) EXPECT_FALSE(call.result.Ready());
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return client.PendingCount() == 0; }));

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(calls[i].result.Ready());
        const eng::HttpResponse& response = calls[i].result.Get();
        EXPECT_EQ(response.error, c.error) << response.errorText;
        // An error text is present exactly when the request failed. The 404 row counts as success
        // here, because the server did answer.
        EXPECT_EQ(response.Failed(), !response.errorText.empty());
        EXPECT_EQ(response.status, c.status);
        if (c.body) {
            EXPECT_EQ(response.body, *c.body);
        }
        // A failure hands over nothing partial: the bytes of an oversized body that did arrive are
        // dropped, and so are the headers.
        if (response.Failed()) {
            EXPECT_TRUE(response.headers.empty() && response.body.empty());
        }
        // Compares two optionals, so a row without a date also fails if a Date header turns up.
        // The upper-case name checks that lookup ignores case.
        EXPECT_EQ(response.Header("DATE"), c.date);
        EXPECT_FALSE(response.Header("X-Hop").has_value());
    }
}

TEST_F(HttpClientTest, HeadersGoOutAndAreReadByAnyCase) {
    eng::HttpRequest request = Request(server.Url("/echo"));
    request.headers = {{"X-Client", "囚犯-7"}};
    // Filled by the callback alone, so holding a value also serves as the sign that delivery
    // happened.
    std::optional<eng::HttpResponse> got;
    client.Get(request, [&](const eng::HttpResponse& r) { got = r; });
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return got.has_value(); }));
    EXPECT_EQ(got->body, "囚犯-7");
    for (const char* name : {"X-Snow-Depth", "x-snow-depth", "X-SNOW-DEPTH"}) EXPECT_EQ(got->Header(name), "3") << name;
    // A prefix of a header that is present must not match; names are compared whole.
    EXPECT_FALSE(got->Header("X-Snow").has_value());

    // A header that would add a line of its own to the request is refused before anything is sent.
    for (auto header : {std::pair{"X-Client", "a\r\nX-Evil: 1"}, {"X-Bad:Name", "1"}, {"", "1"}}) {
        request.headers = {header};
        const eng::HttpCall call = client.Get(request);
        ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return call.result.Ready(); }));
        EXPECT_EQ(call.result.Get().error, eng::HttpError::InvalidRequest) << header.first;
    }
    // The one request counted is the valid one from the start of the test; the three refused ones
    // never reached the server.
    EXPECT_EQ(server.RequestCount("/echo"), 1);
}

TEST_F(HttpClientTest, CancelledRequestsCompleteNothing) {
    int cancelledRuns = 0;
    const eng::HttpCall cancelled = client.Get(Request(server.Url("/date")), [&](const eng::HttpResponse&) { ++cancelledRuns; });
    // Same address, started later and left alone. Once it has arrived, the cancelled one has had a
    // fair chance to arrive too.
    const eng::HttpCall control = client.Get(Request(server.Url("/date")));
    EXPECT_TRUE(client.Pending(cancelled.id));
    EXPECT_TRUE(client.Cancel(cancelled.id));
    EXPECT_FALSE(client.Pending(cancelled.id));
    // Cancelling reports whether there was something to cancel, so a repeat returns false.
    EXPECT_FALSE(client.Cancel(cancelled.id));
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return control.result.Ready(); }));
    // A few more frames, so that a late delivery would still be caught.
    engine.Step(3);
    EXPECT_EQ(cancelledRuns, 0);
    EXPECT_FALSE(cancelled.result.Ready());
    EXPECT_FALSE(client.Cancel(control.id));  // already delivered

    // A callback cancels a request that finished in the same frame: that one is not delivered.
    eng::HttpCall second;
    int firstRuns = 0, secondRuns = 0;
    // A file address is refused without any network traffic, so both requests become due in the
    // same frame. The callback reads second by reference, and that is sound only because it runs
    // in Step, after the assignment below.
    client.Get(Request("file:///none"), [&](const eng::HttpResponse&) {
        ++firstRuns;
        EXPECT_TRUE(client.Cancel(second.id));
    });
    second = client.Get(Request("file:///none"), [&](const eng::HttpResponse&) { ++secondRuns; });
    engine.Step(2);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbacksMayStartRequestsAndDestroyingTheClientCancelsTheRest) {
    // Owned by pointer so that the test can destroy it while a request is under way.
    auto own = std::make_unique<eng::HttpClient>(*engine);
    std::optional<eng::HttpResponse> chained;
    int slowRuns = 0;
    own->Get(Request(server.Url("/nodate")), [&](const eng::HttpResponse&) {
        // Starts a request while the client is still delivering another, so delivery must cope
        // with the set of requests growing under it.
        own->Get(Request(server.Url("/date")), [&](const eng::HttpResponse& r) { chained = r; });
    });
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return chained.has_value(); }));
    EXPECT_EQ(chained->Header("Date"), kDate);

    const eng::HttpCall slow = own->Get(Request(server.Url("/slow")), [&](const eng::HttpResponse&) { ++slowRuns; });
    // Waits until the server has counted the request; otherwise the client might be destroyed
    // before anything was sent.
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return server.RequestCount("/slow") == 1; }));
    own.reset();
    engine.Step(3);
    EXPECT_EQ(slowRuns, 0);
    // The call handle outlives the client and can still be asked, but its result stays unready.
    EXPECT_FALSE(slow.result.Ready());
}

}  // namespace
