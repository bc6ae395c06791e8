/*
 * Covers the amp info pop-up in two layers: first the function that turns a block dump into four
 * lines of text, then the component that shows eight such lines for two amps. The component tests
 * share a fixture that puts the popup, its launcher and an unrelated component in one window. Time
 * and mouse presses are supplied by the fixture, so no real clock or pointer takes part in them.
 */
#include "EditorRig.h"
#include "blockeditor/ampinfo/AmpInfoLines.h"
#include "blockeditor/ampinfo/AmpInfoPopup.h"

using namespace blockeditor::ampinfo;

TEST(AmpInfoLines, ChannelsFromTheDump)
{
    const juce::StringArray models { "Clean", "Crunch", "Lead" };
    struct Case
    {
        const char* what;
        int stride;
        std::vector<juce::uint32> values;
        std::array<const char*, 4> lines;
    };
    // The stride is the distance between the types of neighbouring channels. With stride 2 and {
    // 0, 9, 1, 9, 2, 9, 1, 9 } the types are values 0, 2, 4 and 6, and the 9s are skipped. A
    // channel past the end of the dump reads "Not Used", while a type with no name gives an empty
    // line: 3 is one past the three models, and 0xFFFFFFFF is -1 when read as signed.
    const Case cases[] = {
        { "no amp in the preset",
          0,
          { 1, 2 },
          { "Amp 1: Not Used", "Amp 1: Not Used", "Amp 1: Not Used", "Amp 1: Not Used" } },
        { "four channels",
          2,
          { 0, 9, 1, 9, 2, 9, 1, 9 },
          { "Amp 1: (A) Clean", "Amp 1: (B) Crunch", "Amp 1: (C) Lead", "Amp 1: (D) Crunch" } },
        { "two channels only",
          2,
          { 2, 9, 0, 9 },
          { "Amp 1: (A) Lead", "Amp 1: (B) Clean", "Amp 1: Not Used", "Amp 1: Not Used" } },
        { "empty dump", 3, {}, { "Amp 1: Not Used", "Amp 1: Not Used", "Amp 1: Not Used", "Amp 1: Not Used" } },
        { "type beyond the names, a negative one included",
          1,
          { 3, 0xFFFFFFFFu, 0, 1 },
          { "", "", "Amp 1: (C) Clean", "Amp 1: (D) Crunch" } },
    };
    for (const auto& c : cases)
    {
        const auto lines = AmpInfoLines("Amp 1", c.stride, c.values, models);
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << c.what << ", line " << i;
    }
    EXPECT_EQ(AmpInfoLines("Amp 2", 1, { 0 }, {})[0], "") << "without model names a line with data is empty";
}

namespace amppopuptest
{
class AmpPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setBounds(0, 0, 1400, 900);
        launcher.setName(kLauncherName);
        other.setBounds(0, 300, 100, 40);
        window.addAndMakeVisible(other);
        window.addAndMakeVisible(launcher);
        appui::PanelServices services;
        services.skin = &testsupport::EditorSkin();
        popup = std::make_unique<AmpInfoPopup>(services);
        // The popup asks this function for the time, so a test moves its clock by changing the
        // member.
        popup->nowMs = [this] { return now; };
        window.addChildComponent(*popup);
    }
    void TearDown() override { popup.reset(); }

    // Calls the popup's handler directly with the target as the event's component, which is how
    // the popup can tell where the press landed.
    void PressOn(juce::Component& target)
    {
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, &target, &target, juce::Time(), {}, juce::Time(), 1, false);
        popup->mouseDown(event);
    }

    juce::Component window, launcher, other;
    std::unique_ptr<AmpInfoPopup> popup;
    juce::uint32 now = 1000;
};
}

using amppopuptest::AmpPopup;

TEST_F(AmpPopup, BuiltFromTheSkinSection)
{
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->GetBackground(), juce::Colour(0xFFE7E7E7));
    const int half = popup->getWidth() / 2;
    const int row = popup->getHeight() / 4;
    ASSERT_NE(popup->GetLine(7), nullptr);
    EXPECT_EQ(popup->GetLine(1)->getBounds(), juce::Rectangle<int>(23, row, half - 23, row));
    EXPECT_EQ(popup->GetLine(4)->getBounds(), juce::Rectangle<int>(278, 0, half + 278, row));
    const auto image = popup->createComponentSnapshot(popup->getLocalBounds());
    EXPECT_EQ(image.getPixelAt(2, 2), juce::Colour(0xFFE7E7E7));
}

TEST_F(AmpPopup, ClosesOnPressesElsewhereAndEscapeOnly)
{
    popup->setVisible(true);
    PressOn(other);
    EXPECT_TRUE(popup->isVisible()) << "a press within 10 ms of showing is ignored";
    // The popup was shown at 1000, so 1011 is past the 10 ms limit and the launcher press below is
    // ignored for its target, not its time.
    now += 11;
    PressOn(launcher);
    EXPECT_TRUE(popup->isVisible()) << "the launcher toggles the popup itself";
    EXPECT_FALSE(popup->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_TRUE(popup->isVisible());
    PressOn(other);
    EXPECT_FALSE(popup->isVisible());

    popup->setVisible(true);
    // The clock has not moved since the popup was shown again, so the 10 ms limit does not hold
    // back Escape.
    EXPECT_TRUE(popup->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(AmpPopup, DumpsOfOtherBlocksAreIgnored)
{
    popup->UpdateAmpInfo(58, {});
    EXPECT_EQ(popup->GetLine(0)->getText(), "Amp 1: Not Used");
    popup->UpdateAmpInfo(59, {});
    EXPECT_EQ(popup->GetLine(7)->getText(), "Amp 2: Not Used");
    popup->UpdateAmpInfo(60, { 1, 2, 3 });
    EXPECT_EQ(popup->GetLine(0)->getText(), "Amp 1: Not Used");
}
