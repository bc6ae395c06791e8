#include "support/t3k/FakeBrowser.h"
#include "support/t3k/Pump.h"
#include "t3k/LoopbackServer.h"
#include <gtest/gtest.h>
#include <thread>

using namespace t3ktest;

namespace
{
// Sends raw bytes to the server and returns everything it answers.
juce::String exchange(int port, const juce::String& raw)
{
    juce::StreamingSocket socket;
    if (!socket.connect("127.0.0.1", port, 2000))
        return {};
    socket.write(raw.toRawUTF8(), (int) raw.getNumBytesAsUTF8());
    juce::MemoryBlock answer;
    char chunk[1024];
    // Waits up to 3 seconds for more data. The loop normally ends when the server closes the
    // connection, which makes the socket ready with a read of 0 bytes.
    while (socket.waitUntilReady(true, 3000) == 1)
    {
        // Passing false takes whatever has arrived; waiting for a full chunk would block on a
        // short answer.
        const int got = socket.read(chunk, sizeof(chunk), false);
        if (got <= 0)
            break;
        answer.append(chunk, (size_t) got);
    }
    return answer.toString();
}

// Whether a connection to address:port is taken.
bool connects(const juce::String& address, int port)
{
    juce::StreamingSocket socket;
    return socket.connect(address, port, 2000);
}

// The redirect server takes connections on 127.0.0.1 alone: another address of this machine, which a server
// listening on every address would answer (as the plain listener beside it does), is refused.
TEST(LoopbackServer, ListensOnTheLoopbackAddressAlone)
{
    juce::StreamingSocket everyAddress;
    ASSERT_TRUE(everyAddress.createListener(0));
    ASSERT_TRUE(connects("127.0.0.2", everyAddress.getBoundPort())) << "this machine does not route 127.0.0.2";

    t3k::LoopbackServer server("Signed in", "You can close this page.");
    const int port = server.start();
    ASSERT_GT(port, 0);
    EXPECT_TRUE(connects("127.0.0.1", port));
    EXPECT_FALSE(connects("127.0.0.2", port)) << "the sign-in redirect is answered beyond this machine's loopback";
}

TEST(LoopbackServer, AnswersTheRedirectAndRefusesEverythingElse)
{
    // The title and message hold characters of two and three UTF-8 bytes, so the length check at
    // the end can tell bytes from characters.
    const juce::String title(juce::CharPointer_UTF8("Caf\xc3\xa9"));
    const juce::String message(juce::CharPointer_UTF8("Done \xe2\x9c\x93"));
    t3k::LoopbackServer server(title, message);
    const int port = server.start();
    ASSERT_GT(port, 0);
    juce::StringArray queries;
    server.setHandler([&](const juce::String& query) { queries.add(query); });

    const struct
    {
        const char* request;
        bool served;
        const char* query;
    } cases[] = {
        { "GET /callback?code=a&state=b HTTP/1.1\r\nHost: x\r\n\r\n", true, "code=a&state=b" },
        { "GET /?code=c HTTP/1.1\r\n\r\n", true, "code=c" },
        { "GET /callback HTTP/1.1\r\n\r\n", true, "" },
        { "GET /favicon.ico HTTP/1.1\r\n\r\n", false, nullptr },
        { "POST /callback?code=a HTTP/1.1\r\n\r\n", false, nullptr },
        { "garbage\r\n\r\n", false, nullptr },
    };
    const auto page = server.pageReply();
    for (const auto& c : cases)
    {
        const int before = queries.size();
        juce::String answer;
        // exchange blocks until the answer is complete, so it runs on its own thread while this
        // one pumps the handler's messages. The answer is read after the join.
        std::thread client([&] { answer = exchange(port, c.request); });
        // A refused request posts no query, so there is nothing to wait for.
        if (c.served)
            pumpUntil([&] { return queries.size() > before; }, 5000);
        client.join();
        // The server posts what it took before it answers: the answer is in, so the post is.
        ASSERT_TRUE(t3ktest::pumpPosted());
        if (c.served)
        {
            EXPECT_EQ(answer, page) << c.request;
            ASSERT_EQ(queries.size(), before + 1) << c.request;
            EXPECT_EQ(queries[before], c.query);
        }
        else
        {
            EXPECT_EQ(answer, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n") << c.request;
            // Reached after the posted messages have run, so a query wrongly passed on for a
            // refused request would be seen here.
            EXPECT_EQ(queries.size(), before) << c.request;
        }
    }

    // The body starts after the first blank line. Content-Length has to count its UTF-8 bytes; a
    // count of characters would make a browser cut the page short.
    const auto body = page.fromFirstOccurrenceOf("\r\n\r\n", false, false);
    EXPECT_TRUE(page.contains("Content-Length: " + juce::String((int) body.getNumBytesAsUTF8()) + "\r\n"));
    EXPECT_TRUE(body.contains("<title>" + title + "</title>"));
    EXPECT_TRUE(body.contains("<p>" + message + "</p>"));
}

TEST(LoopbackServer, StopsPromptlyAndStartsAgain)
{
    t3k::LoopbackServer idle("t", "m");
    // Stopping a server that was never started has to be harmless and leave the port at 0.
    idle.stop();
    EXPECT_EQ(idle.port(), 0);

    t3k::LoopbackServer server("t", "m");
    const int port = server.start();
    ASSERT_GT(port, 0);
    // Connects and closes without sending a request; stop must not be held up by such a visitor.
    juce::StreamingSocket probe;
    EXPECT_TRUE(probe.connect("127.0.0.1", port, 2000));
    probe.close();
    const auto started = juce::Time::getMillisecondCounter();
    server.stop();
    // The subtraction is unsigned, so it stays right even if the millisecond counter wraps in
    // between.
    EXPECT_LT(juce::Time::getMillisecondCounter() - started, 3000u);
    EXPECT_EQ(server.port(), 0);
    juce::StreamingSocket after;
    EXPECT_FALSE(after.connect("127.0.0.1", port, 500));
    EXPECT_GT(server.start(), 0) << "a stopped server starts again";
}
}
