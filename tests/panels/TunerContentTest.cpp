/*
 * Drives a tuner overlay built from the editor skin with injected readings, keys and mouse
 * presses, and checks its texts, geometry, pixels and visibility. The fixture stacks three
 * siblings in one parent: a window that counts its paints at the back, the overlay above it and
 * the tuner's display in front. Readings enter through the conversation's reply channel and show
 * at once in the labels, the indicator and the arrows. Effect 35 carries note, frequency, cents
 * and string as parameters 1 to 4; effect 1, parameter 8 is the offsets switch.
 */
#include "panels/tuner/TunerContent.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"
#include "support/SameImage.h"

using namespace panels::tuner;

namespace
{
// A part of the window under the overlay that counts how often it is painted.
struct CountedWindow : juce::Component
{
    void paint(juce::Graphics& g) override
    {
        ++paints;
        g.fillAll(juce::Colours::darkgreen);
    }
    int paints = 0;
};

// The tuner from our skin over a window, without an engine: its switch messages go nowhere.
class TunerPanel : public ::testing::Test
{
protected:
    // The order of the add calls is the stacking order, back to front, which the repaint tests
    // rely on. The overlay and its display are added without being made visible, so nothing of the
    // tuner shows until a test calls Open.
    TunerPanel()
    {
        appui::PanelServices services;
        services.skin = &testsupport::EditorSkin();
        tuner = std::make_unique<TunerContent>(services);
        parent.setSize(TunerContent::kWidth, TunerContent::kHeight);
        window.setBounds(parent.getLocalBounds());
        parent.addAndMakeVisible(window);
        parent.addChildComponent(*tuner);
        parent.addChildComponent(tuner->GetDisplay());
    }

    TunerDisplay& Display() { return tuner->GetDisplay(); }

    // Delivers one answer as if it had come from the device; the labels can be read as soon as
    // this returns. The integer field is the value cut toward zero.
    void Reply(juce::uint16 effectId, juce::uint16 parameterId, float value)
    {
        comm::ParamValueEntry entry;
        entry.effectId = effectId;
        entry.parameterId = parameterId;
        entry.value = value;
        entry.integerValue = static_cast<int>(value);
        tuner->Conversation().Replies().readValue.Deliver(entry);
    }

    // Paints the whole parent anew, so the pixel shows what ends up on top after all siblings are
    // drawn.
    juce::Colour PixelAt(juce::Point<float> point)
    {
        const auto image = parent.createComponentSnapshot(parent.getLocalBounds());
        return image.getPixelAt(juce::roundToInt(point.x), juce::roundToInt(point.y));
    }

    // The mean of the three corners lies inside the triangle and away from its blended edges, so
    // the pixel there has the arrow's plain colour.
    juce::Point<float> Centre(const TunerArrow& arrow)
    {
        return (arrow.points[0] + arrow.points[1] + arrow.points[2]) / 3.0f;
    }

    // Calls the overlay's handler directly, in the overlay's own coordinates. No hit test takes
    // place, so the display in front can't take the press.
    void Click(juce::Point<int> where)
    {
        const auto position = where.toFloat();
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), position, {}, 1.0f, 0.0f, 0.0f,
                                     0.0f, 0.0f, tuner.get(), tuner.get(), juce::Time::getCurrentTime(), position,
                                     juce::Time::getCurrentTime(), 1, false);
        tuner->mouseDown(event);
    }

    // Declared before the window and the tuner, so it is destroyed after them and they can still
    // take themselves out of it.
    juce::Component parent;
    CountedWindow window;
    std::unique_ptr<TunerContent> tuner;
};
}

TEST_F(TunerPanel, SkinPlacesTheWidgetsInsideThePanel)
{
    const auto panel = tuner->GetPanelBounds();
    EXPECT_EQ(panel, juce::Rectangle<int>(268, 216, 744, 500));
    EXPECT_EQ(Display().GetScaleArea(), juce::Rectangle<float>(304, 346, 672, 72));
    EXPECT_TRUE(panel.contains(Display().getBounds())) << Display().getBounds().toString();
    for (auto* label : { Display().GetNoteLabel(), Display().GetStringLabel(), Display().GetFrequencyLabel(),
                         Display().GetCentsLabel(), Display().GetOffsetsLabel() })
    {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(Display().getLocalBounds().contains(label->getBounds())) << label->getBounds().toString();
    }
    ASSERT_NE(tuner->GetCloseButton(), nullptr);
    EXPECT_TRUE(panel.contains(tuner->GetCloseButton()->getPosition()));
    EXPECT_EQ(Display().GetFlatArrow().points[0], juce::Point<float>(463, 504));
}

TEST_F(TunerPanel, RepliesFillTheLabelsAndMoveTheIndicator)
{
    tuner->Open();
    EXPECT_FALSE(Display().GetOffsetsLabel()->isVisible());
    const float centre = Display().GetScaleArea().getCentreX();
    EXPECT_FLOAT_EQ(Display().IndicatorCentreX(), centre);

    // Notes count semitones up from A, so 7 is E; strings count from zero, so 4 reads as "5
    // String".
    Reply(35, 1, 7.0f);
    Reply(35, 2, 110.0f);
    Reply(35, 3, 25.0f);
    Reply(35, 4, 4.0f);
    Reply(1, 8, 1.0f);
    EXPECT_EQ(Display().GetNoteLabel()->getText(), "E");
    EXPECT_EQ(Display().GetFrequencyLabel()->getText(), "110.0 Hz");
    EXPECT_EQ(Display().GetCentsLabel()->getText(), "+25.0 cents");
    EXPECT_EQ(Display().GetStringLabel()->getText(), "5 String");
    EXPECT_TRUE(Display().GetOffsetsLabel()->isVisible());
    // Half the scale stands for 50 cents: with a width of 672 and the centre at 640, +25 cents
    // moves the bar 168 pixels, to 808.
    EXPECT_FLOAT_EQ(Display().IndicatorCentreX(), centre + Display().GetScaleArea().getWidth() / 4.0f);

    const auto indicator = juce::Point<float>(Display().IndicatorCentreX(), Display().GetScaleArea().getCentreY());
    EXPECT_EQ(PixelAt(indicator), juce::Colours::white) << "the indicator bar is painted where the cents put it";
    EXPECT_EQ(PixelAt(Centre(Display().GetSharpArrow())), Display().GetSharpArrow().on);
    EXPECT_EQ(PixelAt(Centre(Display().GetFlatArrow())), Display().GetFlatArrow().off);

    Reply(35, 3, -30.0f);
    EXPECT_EQ(PixelAt(Centre(Display().GetFlatArrow())), Display().GetFlatArrow().on);
    EXPECT_EQ(PixelAt(Centre(Display().GetSharpArrow())), Display().GetSharpArrow().off);
}

TEST_F(TunerPanel, EscapeAndClicksOutsideThePanelClose)
{
    tuner->Open();
    // A key the tuner has no use for must come back as not handled, so that other components can
    // still receive it.
    EXPECT_FALSE(tuner->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(tuner->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(tuner->isVisible());

    tuner->Open();
    Click(tuner->GetPanelBounds().getCentre());
    EXPECT_TRUE(tuner->isVisible()) << "a click inside the panel";
    Click({ 10, 10 });
    EXPECT_FALSE(tuner->isVisible()) << "a click on the dimmed window";
}

TEST_F(TunerPanel, OpeningAgainStartsFromEmptyReadings)
{
    tuner->Open();
    Reply(35, 1, 7.0f);
    Reply(35, 3, 25.0f);
    Reply(1, 8, 1.0f);
    tuner->Close();
    tuner->Open();
    EXPECT_EQ(Display().GetNoteLabel()->getText(), "");
    EXPECT_EQ(Display().GetCentsLabel()->getText(), "");
    EXPECT_FALSE(Display().GetOffsetsLabel()->isVisible());
    EXPECT_FLOAT_EQ(Display().IndicatorCentreX(), Display().GetScaleArea().getCentreX());
}

// A reading that changes repaints the display in front of the overlay, which is opaque: nothing of the window
// under the overlay is painted again, however often the pitch moves.
TEST_F(TunerPanel, ReadingsRepaintWithoutTheWindowUnderTheOverlay)
{
    tuner->Open();
    Reply(35, 3, 25.0f);
    ASSERT_TRUE(Display().isVisible());
    juce::Image image(juce::Image::ARGB, parent.getWidth(), parent.getHeight(), true);
    // Each label gets its own Graphics, because reduceClipRegion can only shrink a clip and the
    // first label's area would otherwise cut off the second's.
    for (auto* label : { Display().GetNoteLabel(), Display().GetCentsLabel() })
    {
        const auto area = parent.getLocalArea(label, label->getLocalBounds());
        juce::Graphics g(image);
        g.reduceClipRegion(area);
        const int paintsBefore = window.paints;
        // JUCE leaves out the parts of a sibling that an opaque sibling in front covers. The count
        // therefore stays the same only while what lies over the label is visible and declared
        // opaque.
        parent.paintEntireComponent(g, false);
        EXPECT_EQ(window.paints, paintsBefore) << "the window under " << label->getComponentID() << " was painted";
    }
}

// What a reading repaints (a label, the scale with its indicator) shows the same pixels as the whole display
// painted at once: the body behind them is the frame's, however little of it is repainted.
TEST_F(TunerPanel, AReadingsRepaintShowsWhatTheWholeDisplayShows)
{
    tuner->Open();
    Reply(35, 3, 25.0f);
    ASSERT_TRUE(Display().isVisible());
    // Each call starts from a transparent image, so anything outside the clip stays empty. That is
    // why both images are cropped to the area before they are compared.
    const auto paintThrough = [&](juce::Rectangle<int> clip) {
        juce::Image image(juce::Image::ARGB, parent.getWidth(), parent.getHeight(), true);
        juce::Graphics g(image);
        g.reduceClipRegion(clip);
        parent.paintEntireComponent(g, false);
        return image;
    };
    const auto whole = paintThrough(parent.getLocalBounds());
    // The scale is placed in the overlay's coordinates, which are the window's.
    const auto scale = Display().GetScaleArea().toNearestInt();
    const std::pair<const char*, juce::Rectangle<int>> areas[] = {
        { "note", parent.getLocalArea(Display().GetNoteLabel(), Display().GetNoteLabel()->getLocalBounds()) },
        { "cents", parent.getLocalArea(Display().GetCentsLabel(), Display().GetCentsLabel()->getLocalBounds()) },
        { "scale", scale },
    };
    for (const auto& [what, area] : areas)
        EXPECT_TRUE(testsupport::SameImage(paintThrough(area).getClippedImage(area), whole.getClippedImage(area)))
            << what;
}

// The settings page takes the readings' place; closing the tuner takes both away.
TEST_F(TunerPanel, SettingsPageAndClosingHideTheDisplay)
{
    tuner->Open();
    tuner->ShowSettings(true);
    EXPECT_FALSE(Display().isVisible());
    tuner->ShowSettings(false);
    EXPECT_TRUE(Display().isVisible());
    // The display is the overlay's sibling here, not its child, so hiding the overlay alone would
    // leave it on screen.
    tuner->Close();
    EXPECT_FALSE(Display().isVisible());
}
