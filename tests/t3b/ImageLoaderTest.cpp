/*
 * Runs the picture loader, and the component that shows its pictures, against a local HTTP server
 * with prepared replies. A test registers replies, subscribes with an address, a size and a
 * callback, and pumps the message loop until the callbacks have arrived; the server's request
 * counts then tell what was really fetched. A picture that cannot be had still calls back, with a
 * null image, and that result is cached too. Cached results call back inside subscribe, which the
 * tests use to find out whether an address is still held.
 */
#include "support/t3k/Pump.h"
#include "support/t3k/StandInServer.h"
#include "t3b/ImageLoader.h"
#include "t3b/RemoteArt.h"
#include <gtest/gtest.h>

namespace t3btest
{
using t3ktest::pumpUntil;

standin::Reply Png(int w, int h)
{
    juce::Image image(juce::Image::RGB, w, h, true);
    juce::Graphics(image).fillAll(juce::Colours::orange);
    // The encoded bytes are copied with an explicit length below, because PNG data contains zero
    // bytes.
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream(image, out);
    standin::Reply reply;
    reply.headers.set("Content-Type", "image/png");
    reply.bytes.assign(static_cast<const char*>(out.getData()), out.getDataSize());
    return reply;
}

// A PNG header that declares 100000 x 100000 pixels.
standin::Reply HugePng()
{
    const unsigned char header[] = { 0x89, 'P',  'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,    0,    0,
                                     13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xA0, 0,    1,
                                     0x86, 0xA0, 8,   6,   0,    0,    0,    0x12, 0x34, 0x56, 0x78 };
    standin::Reply reply;
    reply.bytes.assign(reinterpret_cast<const char*>(header), sizeof(header));
    return reply;
}

// Each test gets its own server and an empty cache. Members are destroyed in reverse order, so the
// loader ends its fetches while the server still exists.
struct RemotePictures : ::testing::Test
{
    t3ktest::StandInServer server;
    std::unique_ptr<ui::ImageLoader> loader = std::make_unique<ui::ImageLoader>();

    juce::String url(const juce::String& path) { return server.baseUrl() + path; }
    // Requests are counted by path without the server's base address, so this takes the same path
    // that url() is given.
    int fetches(const juce::String& path) { return server.count("GET", path); }
};

TEST_F(RemotePictures, OneFetchServesEverySubscriberInOrderThenTheCache)
{
    server.servePicture("/images/a.png", Png(100, 80));
    // The first callback records the width, 100 brought down to the requested 64; the second
    // records -2, which no width can be, so the list also shows the order of the calls.
    std::vector<int> calls;
    ui::ImageLoader::Subscription first, second, third;
    loader->subscribe(
        url("/images/a.png"), 64, [&](const juce::Image& i) { calls.push_back(i.getWidth()); }, first);
    loader->subscribe(
        url("/images/a.png"), 64, [&](const juce::Image&) { calls.push_back(-2); }, second);
    ASSERT_TRUE(pumpUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<int> { 64, -2 }));
    EXPECT_EQ(fetches("/images/a.png"), 1);

    bool now = false;
    loader->subscribe(
        url("/images/a.png"), 64, [&](const juce::Image& i) { now = i.getWidth() == 64; }, third);
    EXPECT_TRUE(now) << "a cached picture calls back before subscribe returns";
    // A request answered from the cache leaves its handle unattached, as there is nothing to
    // withdraw.
    EXPECT_EQ(third.loader, nullptr);
    EXPECT_EQ(fetches("/images/a.png"), 1);
}

TEST_F(RemotePictures, RefusedOrBadPicturesArriveAsNone)
{
    const unsigned char corrupt[] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0, 'x' };
    standin::Reply broken;
    broken.bytes.assign(reinterpret_cast<const char*>(corrupt), sizeof(corrupt));
    server.servePicture("/images/corrupt.png", broken);
    server.servePicture("/images/huge.png", HugePng());
    // The address asked for is an ordinary http one, and only the redirect leads to a file; it has
    // to end without a picture as well.
    standin::Reply toFile { 302, {}, {}, 0 };
    toFile.headers.set("Location", "file:///etc/passwd");
    server.servePicture("/images/redirect.png", toFile);
    server.servePicture("/images/missing.png", { 404, "no", {}, 0 });
    const juce::StringArray urls { "file:///etc/passwd",    url("/images/redirect.png"), url("/images/corrupt.png"),
                                   url("/images/huge.png"), url("/images/missing.png"),  "ftp://127.0.0.1/x.png" };
    // Keyed by address, the map reaches its full size only when every address has reported. An
    // image that did arrive would be entered too, as false, and fail the check afterwards instead
    // of stalling the wait.
    std::map<juce::String, bool> nulls;
    // Sized before the loop, so that no handle moves in memory while its request is under way.
    std::vector<ui::ImageLoader::Subscription> handles((size_t) urls.size());
    // The callback runs after its pass of the loop has ended, so it keeps its own copy of the
    // address instead of a reference to i.
    for (int i = 0; i < urls.size(); ++i)
        loader->subscribe(
            urls[i], 64, [&, u = urls[i]](const juce::Image& image) { nulls[u] = image.isNull(); },
            handles[(size_t) i]);
    ASSERT_TRUE(pumpUntil([&] { return nulls.size() == (size_t) urls.size(); }));
    for (const auto& u : urls)
        EXPECT_TRUE(nulls[u]) << u;
    for (const auto& request : server.requests())
        EXPECT_FALSE(request.headers.containsKey("Authorization")) << "pictures go without the token";
}

TEST_F(RemotePictures, AWithdrawnRequestFetchesNothing)
{
    // Four slow pictures hold every worker; the fifth is withdrawn before its job starts.
    std::vector<ui::ImageLoader::Subscription> slow(4);
    int delivered = 0;
    for (int i = 0; i < 4; ++i)
    {
        auto reply = Png(8, 8);
        reply.delayMs = 150;
        server.servePicture("/images/slow" + juce::String(i) + ".png", reply);
        loader->subscribe(
            url("/images/slow" + juce::String(i) + ".png"), 64, [&](const juce::Image&) { ++delivered; },
            slow[(size_t) i]);
    }
    ui::ImageLoader::Subscription withdrawn;
    loader->subscribe(
        url("/images/late.png"), 64, [](const juce::Image&) { FAIL() << "withdrawn"; }, withdrawn);
    loader->unsubscribe(withdrawn);
    EXPECT_EQ(withdrawn.loader, nullptr);
    // Waiting until the late address is no longer pending lets its turn in the queue pass. A count
    // taken right after unsubscribe would be 0 even if the job still went on to fetch.
    ASSERT_TRUE(pumpUntil([&] { return delivered == 4 && !loader->isPending(url("/images/late.png")); }));
    EXPECT_EQ(fetches("/images/late.png"), 0);
}

TEST_F(RemotePictures, TheCacheKeepsTheNewest512AndAt48MiB)
{
    // Refused addresses fail without the network and are cached as none. The loads run side by side and end in
    // any order, so the first one ends before the others start: it is then the oldest.
    int delivered = 0;
    std::vector<ui::ImageLoader::Subscription> handles(513);
    const auto subscribe = [&](int i) {
        loader->subscribe(
            "file:///pictures/" + juce::String(i), 64, [&](const juce::Image&) { ++delivered; }, handles[(size_t) i]);
    };
    subscribe(0);
    ASSERT_TRUE(pumpUntil([&] { return delivered == 1; }, 30000));
    for (int i = 1; i < 513; ++i)
        subscribe(i);
    ASSERT_TRUE(pumpUntil([&] { return delivered == 513; }, 30000));
    EXPECT_EQ(loader->cachedCount(), 512);
    bool cached = false;
    ui::ImageLoader::Subscription probe;
    // The message loop is not pumped between subscribe and the check, so the flag can only be set
    // by a callback made inside subscribe, that is, from the cache.
    loader->subscribe(
        "file:///pictures/1", 64, [&](const juce::Image&) { cached = true; }, probe);
    EXPECT_TRUE(cached);
    cached = false;
    loader->subscribe(
        "file:///pictures/0", 64, [&](const juce::Image&) { cached = true; }, probe);
    EXPECT_FALSE(cached) << "the first one was evicted";
    // The evicted address is being loaded again by the probe, so that request is withdrawn before
    // its loader is replaced.
    loader->unsubscribe(probe);

    // 48 pictures of 512 x 512 fill 48 MiB; the 49th evicts the oldest.
    auto fresh = std::make_unique<ui::ImageLoader>();
    // The new loader starts with an empty cache, so the count below holds only the big pictures.
    // The assignment destroys the old loader while the handles given to it are still in scope.
    loader = std::move(fresh);
    delivered = 0;
    std::vector<ui::ImageLoader::Subscription> big(49);
    for (int i = 0; i < 49; ++i)
    {
        // Each picture counts as 512 * 512 * 4 bytes, exactly 1 MiB, so 49 of them exceed the byte
        // limit while staying far below the limit of 512 entries.
        server.servePicture("/images/big" + juce::String(i) + ".png", Png(512, 512));
        loader->subscribe(
            url("/images/big" + juce::String(i) + ".png"), 512, [&](const juce::Image&) { ++delivered; },
            big[(size_t) i]);
    }
    ASSERT_TRUE(pumpUntil([&] { return delivered == 49; }, 60000));
    EXPECT_EQ(loader->cachedCount(), 48);
}

TEST_F(RemotePictures, GoingWhileFetchesRunCancelsThem)
{
    auto stalled = Png(64, 64);
    // The reply stops after 8 bytes for 20 seconds, which keeps the fetch unfinished when the
    // loader goes.
    stalled.pauseAfterBytes = 8;
    stalled.pauseMs = 20000;
    server.servePicture("/images/stalled.png", stalled);
    ui::ImageLoader::Subscription handle;
    loader->subscribe(
        url("/images/stalled.png"), 64, [](const juce::Image&) { FAIL() << "delivered after going"; }, handle);
    // Once the server has counted the request, the fetch is known to be running and not merely
    // queued.
    ASSERT_TRUE(pumpUntil([&] { return fetches("/images/stalled.png") == 1; }));
    // The handle outlives the loader here. A delivery that still got through would run the
    // callback and fail the test.
    loader.reset();
    // Its fetches ended as it went: whatever they posted is delivered before this.
    EXPECT_TRUE(t3ktest::pumpPosted());
}

TEST_F(RemotePictures, RemoteArtShowsOnlyItsLatestAddress)
{
    server.servePicture("/images/one.png", Png(20, 20));
    // The delay makes the older request answer after the newer one, and the widths, 30 and 20,
    // tell which picture is shown.
    auto slow = Png(30, 30);
    slow.delayMs = 100;
    server.servePicture("/images/slow.png", slow);
    t3b::RemoteArt art;
    // The art gets a plain pointer and the fixture keeps ownership. Locals of the test are
    // destroyed before the fixture's members, so the loader outlives the art.
    art.SetLoader(loader.get());
    art.SetUrl(url("/images/slow.png"));
    EXPECT_TRUE(art.IsLoading());
    art.SetUrl(url("/images/one.png"));
    ASSERT_TRUE(pumpUntil([&] { return !art.IsLoading(); }));
    // The art is already done with loading, but only after the slow request has ended could its
    // late picture have replaced the right one.
    ASSERT_TRUE(pumpUntil([&] { return !loader->isPending(url("/images/slow.png")); }));
    EXPECT_EQ(art.GetImage().getWidth(), 20);
    art.SetUrl(url("/images/one.png"));
    EXPECT_EQ(fetches("/images/one.png"), 1) << "the same address again asks nothing";

    t3b::RemoteArt second;
    second.SetUrl(url("/images/one.png"));
    EXPECT_FALSE(second.IsLoading()) << "without a loader the placeholder stays";
    EXPECT_TRUE(second.GetImage().isNull());
    // The address was set before the loader, so it is SetLoader that has to ask for the picture;
    // the first art left it in the cache, and it arrives before the call returns.
    second.SetLoader(loader.get());
    EXPECT_FALSE(second.IsLoading()) << "a cached picture never shows Loading";
    EXPECT_EQ(second.GetImage().getWidth(), 20);
    second.SetUrl({});
    EXPECT_TRUE(second.GetImage().isNull());
}
}
