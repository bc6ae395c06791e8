/*
 * Checks how JSON replies become plain records. The readers never reject a reply: a missing, null
 * or wrongly typed field takes a default, numbers and text are converted into each other where
 * that makes sense, and the parsed JSON stays available as raw. The tests go from single tones
 * through whole pages to the label and count texts, and most rows run one parser and compare the
 * fields that matter.
 */
#include "t3k/Errors.h"
#include "t3k/Records.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
juce::var json(const char* text)
{
    return t3k::parseJson(text, std::strlen(text));
}

TEST(Records, ReadersAreLenient)
{
    // Numbers are read leniently: the text "42" gives 42, 3.9 is cut to 3, and 1e300 stops at
    // 2147483647, the largest 32-bit integer, instead of overflowing.
    const struct
    {
        const char* json;
        std::function<void(const t3k::Tone&)> check;
    } cases[] = {
        { "{}",
          [](const t3k::Tone& t) {
              // is_public is the flag that defaults to true when it is missing; is_favorite
              // defaults to false.
              EXPECT_TRUE(t.is_public);
              EXPECT_FALSE(t.is_favorite);
              EXPECT_EQ(t.id, 0);
          } },
        { "{\"is_public\":false,\"is_favorite\":true}",
          [](const t3k::Tone& t) {
              EXPECT_FALSE(t.is_public);
              EXPECT_TRUE(t.is_favorite);
          } },
        { "{\"id\":\"42\"}", [](const t3k::Tone& t) { EXPECT_EQ(t.id, 42); } },
        { "{\"id\":3.9}", [](const t3k::Tone& t) { EXPECT_EQ(t.id, 3); } },
        { "{\"id\":1e300}", [](const t3k::Tone& t) { EXPECT_EQ(t.id, 2147483647); } },
        { "{\"title\":null,\"links\":null,\"images\":{}}",
          [](const t3k::Tone& t) {
              // An object where a list is expected, as for images here, reads as an empty list.
              EXPECT_TRUE(t.title.isEmpty());
              EXPECT_TRUE(t.links.isEmpty());
              EXPECT_TRUE(t.images.isEmpty());
          } },
        { "{\"links\":[\"a\",null,5]}",
          [](const t3k::Tone& t) {
              // A null entry becomes an empty string and keeps its place, so later entries do not
              // move up.
              EXPECT_EQ(t.links, juce::StringArray({ "a", "", "5" }));
          } },
        { "{\"makes\":[1,{\"id\":7}],\"tags\":null}",
          [](const t3k::Tone& t) {
              // The entry 1 is no object, yet it still yields a make, with the default id 0.
              // Dropping it would change the size and the positions.
              ASSERT_EQ(t.makes.size(), 2);
              EXPECT_EQ(t.makes[0].id, 0);
              EXPECT_EQ(t.makes[1].id, 7);
              EXPECT_TRUE(t.tags.isEmpty());
          } },
        { "{\"user\":5}",
          [](const t3k::Tone& t) {
              // A user that is no object gives a default user rather than a failure.
              EXPECT_TRUE(t.user.id.isEmpty());
              EXPECT_FALSE(t.user.is_verified);
          } },
        { "{\"user\":{\"id\":9,\"username\":\"z\",\"is_verified\":1}}",
          [](const t3k::Tone& t) {
              // User ids are text, so the number 9 becomes "9"; a 1 counts as true for a flag.
              EXPECT_EQ(t.user.id, "9");
              EXPECT_EQ(t.user.username, "z");
              EXPECT_TRUE(t.user.is_verified);
          } },
        { "{\"title\":12,\"downloads_count\":\"7 times\"}",
          [](const t3k::Tone& t) {
              EXPECT_EQ(t.title, "12");
              // Text that starts with digits gives their value, here 7 from "7 times".
              EXPECT_EQ(t.downloads_count, 7);
          } },
        { "[1,2]",
          [](const t3k::Tone& t) {
              EXPECT_EQ(t.id, 0);
              EXPECT_TRUE(t.is_public);
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        c.check(t3k::parseTone(json(c.json)));
    }
    EXPECT_TRUE(t3k::parseTone({}).raw.isVoid());
    // raw gives access by name to fields of the reply as they were sent.
    EXPECT_EQ(t3k::parseTone(json("{\"video\":\"v\"}")).raw["video"].toString(), "v");
}

// Replies in the service's real shape: nested users with UUID ids, created_at and updated_at without
// published_at, and is_public null.
TEST(Records, RepliesAsTheServiceSendsThem)
{
    const auto page = t3k::parseTonePage(json(R"({"page":2,"page_size":10,"total":12,"total_pages":2,"data":[
        {"id":101,"title":"A","user":{"id":"57af4bb9-1d3e-4c2a-9f80-3b6e5d7c1a92","username":"ana","avatar_url":null},
         "created_at":"2025-03-02T10:15:00.000Z","updated_at":"2025-04-01T08:00:00.000Z","is_public":null},
        {"id":102,"title":"B","user":{"id":"57af0000-0000-4000-8000-000000000000","username":"bo"},
         "created_at":"2025-01-01T00:00:00.000Z","published_at":"2025-02-02T00:00:00.000Z","is_public":true},
        {"id":103,"user":{"id":"6e0c9a1b-2d3f-4a5b-8c7d-9e0f1a2b3c4d"}}]})"));
    EXPECT_EQ(page.page, 2);
    EXPECT_EQ(page.page_size, 10);
    EXPECT_EQ(page.total, 12);
    EXPECT_EQ(page.total_pages, 2);
    // Stops the test if the page is short, because the entries are indexed below.
    ASSERT_EQ(page.data.size(), 3);
    const auto& first = page.data[0];
    const auto& second = page.data[1];
    EXPECT_EQ(first.user.id, "57af4bb9-1d3e-4c2a-9f80-3b6e5d7c1a92");
    EXPECT_EQ(second.user.id, "57af0000-0000-4000-8000-000000000000");
    // Both ids begin with 57, so a reader that took their leading digits as a number would make
    // these two users one.
    EXPECT_NE(first.user.id, second.user.id) << "ids that start with the same digits stay different";
    EXPECT_TRUE(first.user.avatar_url.isEmpty());
    EXPECT_EQ(first.published_at, "2025-03-02T10:15:00.000Z") << "created_at stands in for published_at";
    EXPECT_EQ(second.published_at, "2025-02-02T00:00:00.000Z");
    EXPECT_TRUE(page.data[2].published_at.isEmpty());
    EXPECT_FALSE(first.is_public) << "is_public null reads as private";
    EXPECT_TRUE(second.is_public);
    EXPECT_TRUE(page.data[2].is_public) << "a missing is_public reads as public";

    // Whole numbers become text without loss: 42.0 gives "42", and 123456789012, too large for 32
    // bits, is kept in full. A fraction, null, a flag or an object is no id and gives an empty
    // string.
    const struct
    {
        const char* json;
        const char* id;
    } ids[] = {
        { R"({"id":"6d0f3c1a-8b2e-4f7d-a1c9-0e5b7d3f2a64"})", "6d0f3c1a-8b2e-4f7d-a1c9-0e5b7d3f2a64" },
        { R"({"id":57})", "57" },
        { R"({"id":-3})", "-3" },
        { R"({"id":123456789012})", "123456789012" },
        { R"({"id":42.0})", "42" },
        { R"({"id":4.5})", "" },
        { R"({"id":null})", "" },
        { R"({"id":true})", "" },
        { R"({"id":{"uuid":"x"}})", "" },
        { R"({})", "" },
    };
    for (const auto& c : ids)
    {
        EXPECT_EQ(t3k::parseUser(json(c.json)).id, c.id) << c.json;
        // The same user is read again as a page entry, so both ways in have to agree. The joined
        // string is a temporary that lives to the end of the statement, long enough for the parser
        // to read it.
        EXPECT_EQ(t3k::parsePublicUserPage(json(("{\"data\":[" + juce::String(c.json) + "]}").toRawUTF8())).data[0].id,
                  c.id)
            << c.json;
    }
}

TEST(Records, PagesKeepTheirDefaults)
{
    // Without usable data a page reads as page 1 with zeros and no items. In the third row "2" is
    // converted, and the entry 3, though no object, still counts as an item. An object under data
    // is not a list and gives none.
    const struct
    {
        const char* json;
        int page, pageSize, total, items;
    } cases[] = {
        { "{}", 1, 0, 0, 0 },
        { "not json", 1, 0, 0, 0 },
        { "{\"page\":\"2\",\"page_size\":25,\"total\":51,\"data\":[{},3]}", 2, 25, 51, 2 },
        { "{\"data\":{\"id\":1}}", 1, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto page = t3k::parseTonePage(json(c.json));
        EXPECT_EQ(page.page, c.page) << c.json;
        EXPECT_EQ(page.page_size, c.pageSize) << c.json;
        EXPECT_EQ(page.total, c.total) << c.json;
        EXPECT_EQ(page.data.size(), c.items) << c.json;
    }
    // This reader returns the entries alone and leaves out the page's own fields.
    EXPECT_EQ(t3k::parseToneArray(json("{\"page\":3,\"data\":[{\"id\":1},{\"id\":2}]}")).size(), 2);
    EXPECT_TRUE(t3k::parseModelPage(json("{\"page\":1}")).isEmpty());
    const auto models =
        t3k::parseModelPage(json("{\"data\":[{\"id\":1,\"size\":12,\"architecture_version\":2,\"epochs\":100}]}"));
    ASSERT_EQ(models.size(), 1);
    // size and architecture_version are text fields, so numbers in the reply are turned into
    // strings.
    EXPECT_EQ(models[0].size, "12");
    EXPECT_EQ(models[0].architecture_version, "2");
    EXPECT_EQ((int) models[0].raw["epochs"], 100);
    const auto users = t3k::parsePublicUserPage(json("{\"data\":[{\"username\":\"ana\",\"models_count\":3}]}"));
    EXPECT_EQ(users.data[0].models_count, 3);
    const auto user = t3k::parseUser(json("{\"id\":2,\"bio\":\"b\",\"created_at\":\"2024\",\"links\":[\"l\"]}"));
    EXPECT_EQ(user.created_at, "2024");
    EXPECT_EQ(user.links.size(), 1);
}

TEST(Records, Labels)
{
    // A known key gives its label; an unknown or empty one comes back unchanged.
    EXPECT_EQ(t3k::formatLabel("aa-snapshot"), "Snapshot");
    EXPECT_EQ(t3k::formatLabel("NAM"), "NAM");
    EXPECT_EQ(t3k::formatLabel("other"), "other");
    EXPECT_EQ(t3k::formatLabel(""), "");
    // Pins the size of the table, so adding or removing a gear label means changing this number
    // too.
    EXPECT_EQ(t3k::gearLabels().size(), 9u);
    EXPECT_EQ(t3k::gearLabels().at("full-rig"), "Amp + Cab");
    // An empty plural means the singular with an s, and 0 takes the plural. Irregular words pass
    // their own form, as "boxes" does.
    EXPECT_EQ(t3k::countText(1, "capture", {}), "1 capture");
    EXPECT_EQ(t3k::countText(0, "capture", {}), "0 captures");
    EXPECT_EQ(t3k::countText(2, "box", "boxes"), "2 boxes");
}
}
