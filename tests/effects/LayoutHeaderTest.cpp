/*
 * Pins the header check that decides whether a layout file is used, and what the user sees when it
 * fails. CheckLayoutHeader returns an empty text for a good header and otherwise the reason;
 * ValidateLayoutXmlHeader looks an entry up in the archive, parses it and shows that reason in a
 * warning. It returns null for a missing or unparseable entry too, but without a prompt.
 */
#include "LayoutTestSupport.h"
#include "effects/layouts/LayoutHeaderCheck.h"

TEST(LayoutHeader, FailureTexts)
{
    struct Case
    {
        const char* document;
        const char* reason;
    };
    // A Device element is optional, but one that is present needs model 16 and major version 3,
    // and a missing attribute fails like a wrong one. The minor version 9 is accepted. Checking
    // stops at the first failure: the last row reports the Device with major version 5, not the
    // model 18 after it.
    const Case cases[] = {
        { "<CONFIG name=\"Corvane\" version=\"1\"/>", "" },
        { "<CONFIG name=\"corvane\" version=\"1\"/>", "Invalid application name." },
        { "<CONFIG version=\"1\"/>", "Invalid application name." },
        { "<CONFIG name=\"Corvane\" version=\"2\"/>", "Invalid application version." },
        { "<CONFIG name=\"Corvane\"/>", "Invalid application version." },
        { "<CONFIG name=\"Corvane\" version=\"1\"><Device model=\"17\" majorVersion=\"3\"/></CONFIG>",
          "Invalid firmware model." },
        { "<CONFIG name=\"Corvane\" version=\"1\"><Device majorVersion=\"3\"/></CONFIG>", "Invalid firmware model." },
        { "<CONFIG name=\"Corvane\" version=\"1\"><Device model=\"16\" majorVersion=\"4\"/></CONFIG>",
          "Invalid firmware version." },
        { "<CONFIG name=\"Corvane\" version=\"1\"><Device model=\"16\"/></CONFIG>", "Invalid firmware version." },
        { "<CONFIG name=\"Corvane\" version=\"1\"><Device model=\"16\" majorVersion=\"3\" "
          "minorVersion=\"9\"/></CONFIG>",
          "" },
        { "<CONFIG name=\"Corvane\" version=\"1\"><device model=\"16\" majorVersion=\"3\"/>"
          "<Device model=\"16\" majorVersion=\"5\"/><Device model=\"18\"/></CONFIG>",
          "Invalid firmware version." },
    };
    for (const auto& c : cases)
    {
        const auto root = juce::parseXML(juce::String(c.document));
        ASSERT_NE(root, nullptr) << c.document;
        EXPECT_EQ(effects::CheckLayoutHeader(*root), juce::String(c.reason)) << c.document;
    }
}

TEST(LayoutHeader, FailedHeaderWarnsWithEntryName)
{
    app::ScriptedUiPrompts prompts;
    const effects::LayoutArchive archive = { { "__amp_layout.xml", "<CONFIG name=\"Corvane\" version=\"2\"/>" } };
    // This entry parses, so the refusal comes from the header check, the case that warns.
    EXPECT_EQ(effects::ValidateLayoutXmlHeader(archive, "__amp_layout.xml", prompts), nullptr);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Warning);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(
        prompts.shown[0].message,
        "There was an error while trying to load the effect layouts: __amp_layout.xml: Invalid application version.");
}

TEST(LayoutHeader, MissingOrBrokenEntryIsSkippedSilently)
{
    app::ScriptedUiPrompts prompts;
    // The text breaks off inside a tag and doesn't parse, while the second call below asks for a
    // name the archive doesn't hold. A null result therefore doesn't tell a caller that the user
    // has been warned.
    const effects::LayoutArchive archive = { { "__block_layout.xml", "<CONFIG name=\"Corvane\" version=\"1\"><Eff" } };
    EXPECT_EQ(effects::ValidateLayoutXmlHeader(archive, "__block_layout.xml", prompts), nullptr);
    EXPECT_EQ(effects::ValidateLayoutXmlHeader(archive, "__amp_layout.xml", prompts), nullptr);
    EXPECT_TRUE(prompts.shown.empty());
}
