/*
 * Exercises the exchange client's searches, file downloads and download counter against a local
 * server. Replies reach the callbacks through the message thread, so the tests must run the
 * message loop until a callback has fired. Replies scripted for the same path are served in order,
 * one to a request. A call returns true when it has started a request, and false when the client
 * is busy or the input is unusable.
 */
#include "online/exchange/ExchangeClient.h"
#include "support/StandInSite.h"
#include <gtest/gtest.h>

using namespace online::exchange;
using standin::Reply;

namespace
{
struct ExchangeClientRun : ::testing::Test
{
    standin::Server site;
    ExchangeSite exchange { juce::URL(site.baseUrl() + "/") };

    // Lets the message thread hand the reply over.
    static bool WaitFor(const std::function<bool()>& done)
    {
        // 3000 turns of 10 ms give about 30 seconds at most. Sleeping instead would block the
        // message thread, and no callback would arrive.
        for (int i = 0; i < 3000 && !done(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return done();
    }
};
}

// Only a 2xx JSON reply lists results; a 404 page or a text that is not JSON counts as unreachable.
TEST_F(ExchangeClientRun, SearchesPostTheFormAndReadOnlyGoodReplies)
{
    site.script("POST", "/corvane/search2.php", { 200, R"({"totalResults":1,"results":[{"name":"Crunch"}]})", {}, 0 });
    site.script("POST", "/corvane/search2.php", { 404, R"({"totalResults":5})", {}, 0 });
    site.script("POST", "/corvane/search2.php", { 200, "<html>busy</html>", {}, 0 });
    ExchangeClient client;
    std::vector<SearchReply> replies;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(
            client.Search(exchange, { "AC&DC", 1, 1, 16 }, {}, [&](const SearchReply& r) { replies.push_back(r); }));
        // The first search is still pending, because its reply needs the message loop, which has
        // not run since. The refused one must not reach the server either: exactly 3 requests are
        // counted below.
        EXPECT_FALSE(client.Search(exchange, {}, {}, [](const SearchReply&) {})) << "one request at a time";
        ASSERT_TRUE(WaitFor([&] { return replies.size() == static_cast<size_t>(i + 1); }));
    }
    EXPECT_TRUE(replies[0].readable);
    ASSERT_EQ(replies[0].items.size(), 1u);
    EXPECT_EQ(replies[0].items[0].name, "Crunch");
    EXPECT_FALSE(replies[1].readable);
    EXPECT_EQ(replies[1].total, 0);
    EXPECT_FALSE(replies[2].readable);
    const auto requests = site.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    // The ampersand in the search terms has to be escaped in the form body; unescaped, 'AC&DC'
    // would be split into two fields.
    const auto form = standin::parseForm(requests[0].body);
    EXPECT_EQ(form["terms"], "AC&DC");
    EXPECT_EQ(form["product"], "11");
}

TEST_F(ExchangeClientRun, DownloadsTakeOnlyWholeSysExAndTheCounterIsTold)
{
    Reply preset;
    // The explicit length is needed because the data holds a zero byte, at which a plain C string
    // would end.
    preset.bytes = std::string("\xF0\x00\x01\x74\x10\xF7", 6);
    Reply notFramed;
    notFramed.bytes = std::string("\xF0\x00\x01", 3);
    site.script("GET", "/presets/my%20preset.syx", preset);
    site.script("GET", "/presets/my%20preset.syx", { 404, "<html>gone</html>", {}, 0 });
    site.script("GET", "/cabs/cut.syx", notFramed);
    ExchangeClient client;
    std::vector<std::optional<juce::MemoryBlock>> files;
    // Starts one download and runs the loop until its callback has added an entry, so the entries
    // in files follow the order of the calls.
    const auto fetch = [&](ItemKind kind, const juce::String& name) {
        const auto before = files.size();
        ASSERT_TRUE(client.Download(exchange, kind, name,
                                    [&](std::optional<juce::MemoryBlock> f) { files.push_back(std::move(f)); }));
        ASSERT_TRUE(WaitFor([&] { return files.size() == before + 1; }));
    };
    fetch(ItemKind::preset, "my preset.syx");
    fetch(ItemKind::preset, "my preset.syx");
    fetch(ItemKind::cab, "cut.syx");
    ASSERT_TRUE(files[0].has_value());
    EXPECT_EQ(files[0]->getSize(), 6u);
    EXPECT_FALSE(files[1].has_value()) << "an error page is never a file";
    EXPECT_FALSE(files[2].has_value()) << "a file not ending in F7 is cut off";
    EXPECT_FALSE(client.Download(exchange, ItemKind::cab, "", [](auto) {})) << "no name, no request";

    bool counted = false;
    EXPECT_FALSE(client.CountDownload(exchange, -1, ItemKind::preset, [] {}));
    ASSERT_TRUE(client.CountDownload(exchange, 12, ItemKind::cab, [&] { counted = true; }));
    ASSERT_TRUE(WaitFor([&] { return counted; }));
    EXPECT_EQ(site.requests().back().body, "id=12&searchType=cab");
}

// A site that stalls past the time-out ends the search as unreachable and frees the client for the next one.
TEST_F(ExchangeClientRun, AStalledSiteEndsAfterTheTimeOut)
{
    // The client waits 300 ms, the server 5000, so this reply comes too late to be read.
    site.script("POST", "/corvane/search2.php", { 200, R"({"totalResults":1})", {}, 5000 });
    site.script("POST", "/corvane/search2.php", { 200, R"({"totalResults":2})", {}, 0 });
    ExchangeClient client(300);
    std::vector<SearchReply> replies;
    ASSERT_TRUE(client.Search(exchange, {}, {}, [&](const SearchReply& r) { replies.push_back(r); }));
    ASSERT_TRUE(WaitFor([&] { return !replies.empty(); }));
    EXPECT_FALSE(replies[0].readable);
    EXPECT_FALSE(client.IsBusy());
}
