#include "net/Http.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

using standin::Reply;

namespace
{
// Runs the message loop until done() holds or limitMs of real time have passed; returns done().
bool pumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto endAt = juce::Time::getMillisecondCounter() + (juce::uint32) limitMs;
    // Works in slices of 5 ms: each one lets queued callbacks run on this thread, then the
    // condition is asked again. Sleeping instead would keep those callbacks from running.
    while (!done() && juce::Time::getMillisecondCounter() < endAt)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    // Asked once more, so a condition met during the last slice still counts.
    return done();
}

// The server is declared before the client, so the client is destroyed first, while the server is
// still there.
struct HttpTest : ::testing::Test
{
    standin::Server server;
    net::Http http;

    net::HttpRequest request(const juce::String& method, const juce::String& path, const juce::String& body = {})
    {
        net::HttpRequest r;
        // Takes the address as written, without pulling query parameters out of it.
        r.url = juce::URL::createWithoutParsing(server.baseUrl() + path);
        r.method = method;
        r.body = body;
        r.timeoutMs = 5000;
        return r;
    }
};

TEST_F(HttpTest, BodyIsSentOnlyForPostPutAndPatch)
{
    const struct
    {
        // Methods are matched by exact case: "post" reaches the server unchanged, but its payload
        // is left out.
        const char* method;
        bool bodySent;
    } cases[] = { { "POST", true }, { "PUT", true },     { "PATCH", true },
                  { "GET", false }, { "DELETE", false }, { "post", false } };
    for (const auto& c : cases)
    {
        server.script(c.method, "/echo", { 200, "{}", {}, 0 });
        const auto response = http.perform(request(c.method, "/echo", "payload"));
        EXPECT_EQ(response.status, 200) << c.method;
        // The server keeps the requests of earlier cases too; the last one belongs to this case.
        const auto sent = server.requests().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.body, c.bodySent ? "payload" : "") << c.method;
    }
}

TEST_F(HttpTest, HeadersAreSentInOrderAndAnswerHeadersLowerCased)
{
    Reply reply { 404, "{\"error\":\"nope\"}", {}, 0 };
    reply.headers.set("X-Tone3000-Deprecations", "v0 paths");
    server.script("GET", "/h", reply);
    auto r = request("GET", "/h");
    r.headers.set("Accept", "application/json");
    r.headers.set("X-First", "1");
    const auto response = http.perform(r);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body.toString(), "{\"error\":\"nope\"}");
    EXPECT_TRUE(response.error.isEmpty());
    // The false asks for a case-sensitive match, so this holds only if the name was stored in
    // lower case. The lookup on the next line, in capitals, shows that reading a header by name
    // ignores case.
    EXPECT_TRUE(response.headers.getAllKeys().contains("x-tone3000-deprecations", false));
    EXPECT_EQ(response.headers["X-TONE3000-DEPRECATIONS"], "v0 paths");
    EXPECT_EQ(server.requests().back().headers["X-First"], "1");
}

TEST_F(HttpTest, FailuresGiveStatusZeroAndAnError)
{
    juce::StreamingSocket closed;
    // Port 0 lets the system pick a free port. Closing the socket again leaves a port number on
    // which nobody listens, so the connection is refused.
    ASSERT_TRUE(closed.createListener(0, "127.0.0.1"));
    const int port = closed.getBoundPort();
    closed.close();

    net::HttpRequest unreachable;
    unreachable.url = juce::URL::createWithoutParsing("http://127.0.0.1:" + juce::String(port) + "/x");
    unreachable.timeoutMs = 2000;
    auto response = http.perform(unreachable);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Could not reach 127.0.0.1");
    EXPECT_EQ(response.body.getSize(), 0u);

    net::HttpRequest file;
    // An address that is not http must yield no content, even where the file exists and could be
    // read.
    file.url = juce::URL::createWithoutParsing("file:///etc/passwd");
    response = http.perform(file);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body.getSize(), 0u);
    EXPECT_TRUE(response.error.isNotEmpty());

    server.script("GET", "/big", { 200, juce::String::repeatedString("x", 5000), {}, 0 });
    auto capped = request("GET", "/big");
    // The 5000 byte body exceeds this limit of 4096. The reply is dropped whole, not shortened to
    // the limit, and the 200 of the server is not passed on.
    capped.maxResponseBytes = 4096;
    response = http.perform(capped);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body.getSize(), 0u);
    EXPECT_EQ(response.error, "The reply from 127.0.0.1 is too large.");
}

// A body is data only when all of it arrived: a connection closed before the announced length is an error.
TEST_F(HttpTest, ABodyCutShortOfItsLengthIsAnError)
{
    const struct
    {
        // A closeAfterBytes of -1 sends the whole body. With 3, the client gets "012" of the
        // announced ten bytes, and with 0 none of them; both are errors. A reply without an
        // announced length is accepted when all of it was sent.
        bool announceLength;
        int closeAfterBytes;
        bool complete;
    } cases[] = { { true, -1, true }, { false, -1, true }, { true, 3, false }, { true, 0, false } };
    for (const auto& c : cases)
    {
        Reply reply { 200, "0123456789", {}, 0 };
        reply.announceLength = c.announceLength;
        reply.closeAfterBytes = c.closeAfterBytes;
        server.script("GET", "/body", reply);
        const auto response = http.perform(request("GET", "/body"));
        EXPECT_EQ(response.status, c.complete ? 200 : 0) << c.closeAfterBytes;
        EXPECT_EQ(response.body.toString(), c.complete ? "0123456789" : "") << c.closeAfterBytes;
        EXPECT_EQ(response.error, c.complete ? "" : "The reply from 127.0.0.1 was cut off.");
    }
}

// A body many times the sockets' buffers leaves the site in many writes while the client reads it: all of it
// arrives, byte for byte, and one cut off half-way is still an error.
TEST_F(HttpTest, ABodyLargerThanTheSocketBuffersArrivesWhole)
{
    std::string large(3 * 1024 * 1024 + 7, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = (char) (i * 7919 % 251);
    const struct
    {
        int closeAfterBytes;
        bool complete;
    } cases[] = { { -1, true }, { (int) large.size() / 2, false } };
    for (const auto& c : cases)
    {
        Reply reply { 200, {}, {}, 0 };
        // Raw bytes are used because the content holds zeros, which a text body could not carry.
        reply.bytes = large;
        reply.closeAfterBytes = c.closeAfterBytes;
        server.script("GET", "/model.nam", reply);
        const auto response = http.perform(request("GET", "/model.nam"));
        EXPECT_EQ(response.error, c.complete ? "" : "The reply from 127.0.0.1 was cut off.") << c.closeAfterBytes;
        EXPECT_EQ(response.status, c.complete ? 200 : 0) << c.closeAfterBytes;
        EXPECT_EQ(response.body.getSize(), c.complete ? large.size() : 0u) << c.closeAfterBytes;
        EXPECT_TRUE(!c.complete || response.body.matches(large.data(), large.size()));
    }
}

TEST_F(HttpTest, AReplyLaterThanTheTimeOutIsNoReply)
{
    server.script("GET", "/slow", { 200, "{}", {}, 8000 });
    auto slow = request("GET", "/slow");
    // The reply is held back for 8000 ms, so the time-out of 1000 ms comes first. The error is the
    // same as for a host that cannot be reached.
    slow.timeoutMs = 1000;
    const auto response = http.perform(slow);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Could not reach 127.0.0.1");
}

TEST_F(HttpTest, CancelEndsAnExchangeInFlight)
{
    server.script("GET", "/slow", { 200, "{}", {}, 8000 });
    std::optional<net::HttpResponse> got;
    http.send(request("GET", "/slow"), [&got](net::HttpResponse r) { got = std::move(r); });
    // Waits until the server has seen the request; cancelling earlier might only drop a request
    // that was never sent.
    ASSERT_TRUE(pumpUntil([&] { return server.count("GET", "/slow") == 1; }));
    http.cancelAll();
    // A cancelled send still calls back, with status 0. The wait of 5000 ms is shorter than the
    // reply's delay of 8000 ms, so a late reply cannot satisfy it.
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }, 5000));
    EXPECT_EQ(got->status, 0);
}

TEST_F(HttpTest, EachSendCallsBackOnceOnTheMessageThread)
{
    // Plain ints are enough, because the callbacks are expected on the message thread, which is
    // the thread pumping here. The path has no script, so the server answers 404.
    int calls = 0;
    int onMessageThread = 0;
    for (int i = 0; i < 2; ++i)
        http.send(request("GET", "/api/v1/none"), [&](net::HttpResponse r) {
            ++calls;
            onMessageThread += juce::MessageManager::getInstance()->isThisTheMessageThread() ? 1 : 0;
            EXPECT_EQ(r.status, 404);
        });
    ASSERT_TRUE(pumpUntil([&] { return calls == 2; }));
    EXPECT_EQ(onMessageThread, 2);
}
}
