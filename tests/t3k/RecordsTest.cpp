#include "t3k/Records.h"
#include <gtest/gtest.h>

namespace
{
juce::var json(const char* text)
{
    return juce::JSON::parse(text);
}

TEST(Records, ReadersAreLenient)
{
    const struct
    {
        const char* json;
        std::function<void(const t3k::Tone&)> check;
    } cases[] = {
        { "{}",
          [](const t3k::Tone& t) {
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
              EXPECT_TRUE(t.title.isEmpty());
              EXPECT_TRUE(t.links.isEmpty());
              EXPECT_TRUE(t.images.isEmpty());
          } },
        { "{\"links\":[\"a\",null,5]}",
          [](const t3k::Tone& t) {
              EXPECT_EQ(t.links, juce::StringArray({ "a", "", "5" }));
          } },
        { "{\"makes\":[1,{\"id\":7}],\"tags\":null}",
          [](const t3k::Tone& t) {
              ASSERT_EQ(t.makes.size(), 2);
              EXPECT_EQ(t.makes[0].id, 0);
              EXPECT_EQ(t.makes[1].id, 7);
              EXPECT_TRUE(t.tags.isEmpty());
          } },
        { "{\"user\":5}",
          [](const t3k::Tone& t) {
              EXPECT_EQ(t.user.id, 0);
              EXPECT_FALSE(t.user.is_verified);
          } },
        { "{\"user\":{\"id\":9,\"username\":\"z\",\"is_verified\":1}}",
          [](const t3k::Tone& t) {
              EXPECT_EQ(t.user.id, 9);
              EXPECT_EQ(t.user.username, "z");
              EXPECT_TRUE(t.user.is_verified);
          } },
        { "{\"title\":12,\"downloads_count\":\"7 times\"}",
          [](const t3k::Tone& t) {
              EXPECT_EQ(t.title, "12");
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
    EXPECT_EQ(t3k::parseTone(json("{\"video\":\"v\"}")).raw["video"].toString(), "v");
}

TEST(Records, PagesKeepTheirDefaults)
{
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
    EXPECT_EQ(t3k::parseToneArray(json("{\"page\":3,\"data\":[{\"id\":1},{\"id\":2}]}")).size(), 2);
    EXPECT_TRUE(t3k::parseModelPage(json("{\"page\":1}")).isEmpty());
    const auto models =
        t3k::parseModelPage(json("{\"data\":[{\"id\":1,\"size\":12,\"architecture_version\":2,\"epochs\":100}]}"));
    ASSERT_EQ(models.size(), 1);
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
    EXPECT_EQ(t3k::formatLabel("aa-snapshot"), "Snapshot");
    EXPECT_EQ(t3k::formatLabel("NAM"), "NAM");
    EXPECT_EQ(t3k::formatLabel("other"), "other");
    EXPECT_EQ(t3k::formatLabel(""), "");
    EXPECT_EQ(t3k::gearLabels().size(), 9u);
    EXPECT_EQ(t3k::gearLabels().at("full-rig"), "Amp + Cab");
    EXPECT_EQ(t3k::countText(1, "capture", {}), "1 capture");
    EXPECT_EQ(t3k::countText(0, "capture", {}), "0 captures");
    EXPECT_EQ(t3k::countText(2, "box", "boxes"), "2 boxes");
}
}
