/*
 * Checks t3k::Client from two sides: the paths it builds for its requests, and the results it
 * makes of the replies. The path test calls static builders and needs no server. The others run on
 * ClientFixture: a call goes over HTTP to StandInServer, which records and answers it, and await
 * hands back the Result. A scripted reply replaces the server's usual answer once, so it has to be
 * queued before the call it is meant for.
 */
#include "support/t3k/ClientFixture.h"
#include "t3k/Paths.h"

using namespace t3ktest;
using t3k::Client;

namespace
{
TEST(RequestPaths, AreBuiltWithTheirKeysInOrder)
{
    t3k::SearchQuery search;
    search.page = 1;
    search.page_size = 25;
    t3k::SearchQuery filtered = search;
    filtered.gears = { "amp", "pedal" };
    filtered.creators = { "a", "b" };
    filtered.sort = "newest";
    filtered.query = "fuzz face";
    filtered.format = "nam";
    filtered.tags = { "warm" };
    filtered.makes = { "marsh", "vox" };
    filtered.architecture = 2;
    filtered.calibrated = true;
    filtered.verified = true;

    // The rules behind the expected strings: a page or page size of 0 and an empty text are left
    // out, and a path with no keys left has no question mark. Spaces become %20. Gears and makes
    // are joined with an underscore, creators with a comma that is then escaped, so "a" and "b"
    // give a%2Cb. In the taxonomy paths query stands before sort, although the initialiser gives
    // the sort first.
    const struct
    {
        juce::String path;
        const char* expected;
    } cases[] = {
        { Client::yourTonesPath("created", { 3, 25, "amp-cab", "warm (68)" }),
          "/api/v1/tones/created?page=3&page_size=25&gear=amp-cab&query=warm%20(68)" },
        { Client::yourTonesPath("favorited", { 0, 0, {}, {} }), "/api/v1/tones/favorited" },
        { Client::yourTonesPath("created", { 2, 25, "amp", "fuzz tone" }),
          "/api/v1/tones/created?page=2&page_size=25&gear=amp&query=fuzz%20tone" },
        { Client::searchPath(search), "/api/v1/tones/search?page=1&page_size=25" },
        { Client::searchPath(filtered),
          "/api/v1/tones/search?page=1&page_size=25&query=fuzz%20face&sort=newest&gears=amp_pedal&format=nam&tags=warm"
          "&makes=marsh_vox&creators=a%2Cb&architecture=2&calibrated=true&verified=true" },
        { Client::trendingPath({}), "/api/v1/tones/trending" },
        { Client::trendingPath("cab"), "/api/v1/tones/trending?gear=cab" },
        { Client::taxonomyPath("/api/v1/makes", { 1, 8, "tones", "mars" }),
          "/api/v1/makes?page=1&page_size=8&query=mars&sort=tones" },
        { Client::taxonomyPath("/api/v1/tags", { 0, 0, {}, {} }), "/api/v1/tags" },
        { Client::usersPath({ 0, 0, {}, {} }), "/api/v1/users" },
        { Client::usersPath({ 2, 20, "tones", {} }), "/api/v1/users?page=2&page_size=20&sort=tones" },
        { Client::usersPath({ 1, 25, {}, "big muff" }), "/api/v1/users?page=1&page_size=25&query=big%20muff" },
        { Client::tonePath(4521), "/api/v1/tones/4521?architecture=2" },
        { Client::tonePath(-3), "/api/v1/tones/-3?architecture=2" },
        { Client::modelsPath(4521), "/api/v1/models?tone_id=4521&architecture=2&page_size=100" },
        { t3k::pathAndQuery(t3k::addPaging(t3k::placeholderUrl("/x"), { 3, 0 })), "/x?page=3" },
        { t3k::pathAndQuery(juce::URL("https://a.example")), "/" },
        { t3k::pathAndQuery(juce::URL("")), "/" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, c.expected);
}

using Requests = ClientFixture;

TEST_F(Requests, EveryEndpointIsReadFromItsReply)
{
    signIn();
    const auto user = await<t3k::User>([&](auto done) { client->getCurrentUser(done); });
    ASSERT_TRUE(user.value);
    EXPECT_EQ(user.value->id, StandInServer::currentUserId);
    EXPECT_TRUE(user.value->is_verified);

    const auto users = await<t3k::Page<t3k::PublicUser>>([&](auto done) {
        client->listUsers({ 1, 25, {}, {} }, done);
    });
    ASSERT_TRUE(users.value);
    EXPECT_EQ(users.value->data[0].tones_count, 4);
    EXPECT_EQ(users.value->data[0].id, StandInServer::creatorId);

    // Two requests stand behind this one call: the tone, then its models. The server copies
    // tone_id from the models query into its reply, so 4521 in the model shows that the id was
    // passed on.
    const auto both = await<t3k::ToneWithModels>([&](auto done) { client->getToneWithModels(4521, done); });
    ASSERT_TRUE(both.value);
    EXPECT_EQ(both.value->tone.id, 4521);
    EXPECT_EQ(both.value->models.size(), 1);
    EXPECT_EQ(both.value->models[0].tone_id, 4521);
    // The server sends size as the number 12; the client keeps it as text.
    EXPECT_EQ(both.value->models[0].size, "12");

    t3k::SearchQuery search;
    search.page_size = 25;
    const auto found = await<t3k::Page<t3k::Tone>>([&](auto done) { client->searchTones(search, done); });
    ASSERT_TRUE(found.value);
    EXPECT_EQ(found.value->data.size(), 2);
    EXPECT_EQ(found.value->data[1].makes[0].name, "Marsh");
    EXPECT_EQ(found.value->data[0].user.id, StandInServer::creatorId);
    // toneJson sends no published_at, so the client fills it from created_at and not from
    // updated_at, which is 2025-04-01.
    EXPECT_EQ(found.value->data[0].published_at, "2025-03-02T10:15:00.000Z");
    // Tone 1 is sent with true and tone 2 with null, and null must read as not public.
    EXPECT_TRUE(found.value->data[0].is_public);
    EXPECT_FALSE(found.value->data[1].is_public);

    for (const char* kind : { "created", "favorited", "downloaded" })
    {
        const auto mine = await<t3k::Page<t3k::Tone>>([&](auto done) { client->yourTones(kind, {}, done); });
        EXPECT_TRUE(mine.value) << kind;
    }

    const auto trending = await<juce::Array<t3k::Tone>>([&](auto done) { client->trendingTones("amp", done); });
    ASSERT_TRUE(trending.value);
    EXPECT_EQ(trending.value->size(), 2);
    const auto latest = await<juce::Array<t3k::Tone>>([&](auto done) { client->latestTones(done); });
    ASSERT_TRUE(latest.value);

    const auto fav = await<t3k::Nothing>([&](auto done) { client->favoriteTone(123, done); });
    EXPECT_TRUE(fav.value);
    // The server replies 204, yet the status here is 0: a success is told by its value, not by an
    // HTTP status.
    EXPECT_EQ(fav.status, 0);
    const auto unfav = await<t3k::Nothing>([&](auto done) { client->unfavoriteTone(123, done); });
    EXPECT_TRUE(unfav.value);
    EXPECT_EQ(server.count("PUT", "/api/v1/tones/123/favorite"), 1);
    EXPECT_EQ(server.count("DELETE", "/api/v1/tones/123/favorite"), 1);

    const auto makes = await<t3k::Page<t3k::Taxonomy>>([&](auto done) {
        client->listMakes({ 1, 8, "tones", "mars" }, done);
    });
    ASSERT_TRUE(makes.value);
    EXPECT_EQ(makes.value->data.size(), 2);
    EXPECT_EQ(makes.value->data[0].tones_count, 9);
    const auto tags = await<t3k::Page<t3k::Taxonomy>>([&](auto done) { client->listTags({}, done); });
    EXPECT_TRUE(tags.value);

    // count compares paths without their query, so the full targets are gathered here to check
    // what went over the wire.
    juce::StringArray targets;
    for (const auto& r : server.requests())
        targets.add(r.method + " " + r.target);
    EXPECT_TRUE(targets.contains("GET /api/v1/tones/4521?architecture=2"));
    EXPECT_TRUE(targets.contains("GET /api/v1/models?tone_id=4521&architecture=2&page_size=100"));
    EXPECT_TRUE(targets.contains("GET /api/v1/makes?page=1&page_size=8&query=mars&sort=tones"));
    EXPECT_TRUE(targets.contains("GET /api/v1/tones/trending?gear=amp"));
}

TEST_F(Requests, FailuresAndOddRepliesComeBackAsResults)
{
    signIn();
    const struct
    {
        // The message is error_description if there is one, else error, else empty: the first case
        // gives "Server fell over" and not "boom". The 200 and 204 replies count as successes
        // though their bodies hold no JSON.
        Reply reply;
        bool hasValue;
        int status;
        const char* message;
    } cases[] = {
        { { 500, "{\"error\":\"boom\",\"error_description\":\"Server fell over\"}", {}, 0 },
          false,
          500,
          "Server fell over" },
        { { 429, "{\"error\":\"slow_down\"}", {}, 0 }, false, 429, "slow_down" },
        { { 404, "not json", {}, 0 }, false, 404, "" },
        { { 200, "<html>not json</html>", {}, 0 }, true, 0, "" },
        { { 204, "", {}, 0 }, true, 0, "" },
    };
    for (const auto& c : cases)
    {
        // One reply is queued and one request made per round, so the queue is empty again for the
        // next case. A retry by the client would reach the normal answer and show up as a value.
        server.script("GET", "/api/v1/user", c.reply);
        const auto result = await<t3k::User>([&](auto done) { client->getCurrentUser(done); });
        EXPECT_EQ(result.value.has_value(), c.hasValue) << c.reply.status;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.message, c.message);
        if (result.value)
        {
            // A body without a user in it gives a user with an empty id, so a value alone does not
            // prove that a user was read.
            EXPECT_TRUE(result.value->id.isEmpty());
        }
    }
    EXPECT_EQ(t3k::describeError(429, "slow_down", "Search"), "Too many requests. Wait a moment and try again.");
}

TEST_F(Requests, AToneThatIsMissingStopsTheChain)
{
    signIn();
    server.script("GET", "/api/v1/tones/9", { 404, "{\"error\":\"Tone not found\"}", {}, 0 });
    // Counts the callback, which must run once although the call can take two requests.
    int calls = 0;
    const auto result = await<t3k::ToneWithModels>([&](auto done) {
        client->getToneWithModels(9, [done, &calls](t3k::Result<t3k::ToneWithModels> r) {
            ++calls;
            done(std::move(r));
        });
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.message, "Tone not found");
    // The tone is asked for first, and its failure ends the call before the models are requested.
    EXPECT_EQ(server.count("GET", "/api/v1/models"), 0);
}

TEST_F(Requests, WithoutTokensTheCallbackHearsNotConnected)
{
    // signIn is left out. The 401 is made by the client itself, since the server sees no request
    // at all.
    const auto result = await<t3k::Nothing>([&](auto done) { client->favoriteTone(1, done); });
    EXPECT_EQ(result.status, 401);
    EXPECT_EQ(result.message, "Not connected to TONE3000.");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Requests, ModelDownloadsGoToTheApiAndAreChecked)
{
    signIn();
    t3k::Model model;
    // The host is not the server's. The request still arrives there because the client takes over
    // only the path and query, and %20 must stay as it is, not be escaped twice.
    model.model_url = "https://files.example/models/11.nam?sig=a%20b";
    auto download = [&] {
        return await<juce::MemoryBlock>([&](auto done) { client->downloadModelData(model, done); });
    };

    auto result = download();
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->toString(), "NAM-MODEL-BYTES");
    EXPECT_EQ(server.requests().back().target, "/models/11.nam?sig=a%20b");
    EXPECT_EQ(server.requests().back().headers["Authorization"], "Bearer access-0");

    server.script("GET", "/models/11.nam", { 403, "{\"error\":\"no\"}", {}, 0 });
    result = download();
    EXPECT_FALSE(result.value);
    EXPECT_EQ(result.status, 403);
    EXPECT_EQ(result.message, "no") << "the service's reason from the error body";

    server.script("GET", "/models/11.nam", { 200, "", {}, 0 });
    result = download();
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->getSize(), 0u);

    model.model_url = {};
    // An empty model address becomes a request for "/". The server's own answer to that path is
    // 404, so a good reply has to be scripted.
    server.script("GET", "/", { 200, "x", {}, 0 });
    result = download();
    EXPECT_TRUE(result.value);
    EXPECT_EQ(server.requests().back().target, "/");
}
}
