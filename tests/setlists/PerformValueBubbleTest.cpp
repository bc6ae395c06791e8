#include "app/Clock.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace setlists;

namespace
{
// The panel with our skin's bubble and one knob hosted by the per-preset tile 6, on a manual clock.
class PerformValueBubble : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
        PerformPanelLinks links;
        links.skin = &skinManager;
        links.clock = &clock;
        clock.Set(50000);
        panel = std::make_unique<PerformCtrlsPanel>(links);
        knob.effectId = 58;
        knob.paramId = 3;
        knob.valueText = "4.20";
        Tile().addAndMakeVisible(knob);
    }

    PerformCtrl& Tile() { return panel->GetCtrl(false, 6); }
    paramctrl::ParamValueBubble& Bubble() { return *panel->GetValueBubble(); }

    static juce::MouseEvent On(juce::Component& component)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                &component, &component, now, {}, now, 1, false);
    }

    // What the bubble shows once its wait is over.
    bool Shown()
    {
        Bubble().ApplyPendingVisibility();
        return Bubble().isVisible();
    }

    skin::KvSkinManager skinManager;
    app::ManualClock clock;
    std::unique_ptr<PerformCtrlsPanel> panel;
    LUMRotaryKnob knob;
};

comm::ParamValueEntry Reply(juce::uint16 effectId, juce::uint16 parameterId, const juce::String& text)
{
    comm::ParamValueEntry reply;
    reply.effectId = effectId;
    reply.parameterId = parameterId;
    reply.text = text;
    return reply;
}
}

// Entering a hosted knob shows its value centred above its tile; only replies for the knob's own parameter
// change the text; leaving the knob hides the bubble again.
TEST_F(PerformValueBubble, ShowsAboveTheTileAndFollowsTheKnobsReplies)
{
    ASSERT_GT(Bubble().getWidth(), 0) << "the skin's bubble";
    panel->mouseEnter(On(knob));
    EXPECT_TRUE(Bubble().IsPending()) << "the bubble waits before it shows";
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Bubble().valueText, "4.20");
    EXPECT_TRUE(Bubble().paramText.isEmpty());
    EXPECT_EQ(Bubble().getBottom(), Tile().getY());
    EXPECT_LE(std::abs(Bubble().getBounds().getCentreX() - Tile().getBounds().getCentreX()), 1);

    panel->ValueReply(Reply(58, 4, "other parameter"));
    panel->ValueReply(Reply(59, 3, "other block"));
    EXPECT_EQ(Bubble().valueText, "4.20");
    panel->ValueReply(Reply(58, 3, "6.00"));
    EXPECT_EQ(Bubble().valueText, "6.00");

    panel->mouseExit(On(knob));
    EXPECT_FALSE(Shown());
    panel->Close();
    EXPECT_FALSE(Bubble().isVisible());
}

// Returning onto a knob 10 ms or less after releasing the mouse on a knob shows no bubble; 11 ms after does. A
// mouse-up elsewhere lifts the quiet time, and a knob without a value shows nothing.
TEST_F(PerformValueBubble, QuietJustAfterAMouseUpOnAKnob)
{
    struct Case
    {
        juce::Component* releasedOn;
        int laterMs;
        bool shown;
    } cases[] = { { &knob, 10, false }, { &knob, 11, true }, { &knob, 0, false }, { &Tile(), 0, true } };
    for (const auto& c : cases)
    {
        panel->mouseUp(On(*c.releasedOn));
        clock.Advance(c.laterMs);
        panel->mouseEnter(On(knob));
        EXPECT_EQ(Shown(), c.shown) << c.laterMs << " ms after a mouse-up on " << c.releasedOn->getName();
        panel->mouseExit(On(knob));
        Shown();
    }

    knob.valueText.clear();
    panel->mouseEnter(On(knob));
    EXPECT_FALSE(Shown());
}

// The mouse often enters a knob through one of its own parts (its caption): that shows the knob's bubble too,
// and leaving the part hides it.
TEST_F(PerformValueBubble, EnteringAPartOfTheKnobShowsItsBubble)
{
    juce::Component caption;
    knob.addAndMakeVisible(caption);
    panel->mouseEnter(On(caption));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Bubble().valueText, "4.20");
    panel->mouseExit(On(caption));
    EXPECT_FALSE(Shown());
}
