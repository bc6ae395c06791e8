#include "panels/tuner/TunerContent.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

using namespace panels::tuner;

namespace
{
// The tuner from our skin, without an engine: its switch messages go nowhere.
class TunerPanel : public ::testing::Test
{
protected:
    TunerPanel()
    {
        appui::PanelServices services;
        services.skin = &testsupport::EditorSkin();
        tuner = std::make_unique<TunerContent>(services);
        parent.setSize(TunerContent::kWidth, TunerContent::kHeight);
        parent.addChildComponent(*tuner);
    }

    void Reply(juce::uint16 effectId, juce::uint16 parameterId, float value)
    {
        comm::ParamValueEntry entry;
        entry.effectId = effectId;
        entry.parameterId = parameterId;
        entry.value = value;
        entry.integerValue = static_cast<int>(value);
        tuner->OnCommandReply25(entry);
    }

    juce::Colour PixelAt(juce::Point<float> point)
    {
        const auto image = tuner->createComponentSnapshot(tuner->getLocalBounds());
        return image.getPixelAt(juce::roundToInt(point.x), juce::roundToInt(point.y));
    }

    juce::Point<float> Centre(const TunerArrow& arrow)
    {
        return (arrow.points[0] + arrow.points[1] + arrow.points[2]) / 3.0f;
    }

    void Click(juce::Point<int> where)
    {
        const auto position = where.toFloat();
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), position, {}, 1.0f, 0.0f, 0.0f,
                                     0.0f, 0.0f, tuner.get(), tuner.get(), juce::Time::getCurrentTime(), position,
                                     juce::Time::getCurrentTime(), 1, false);
        tuner->mouseDown(event);
    }

    juce::Component parent;
    std::unique_ptr<TunerContent> tuner;
};
}

TEST_F(TunerPanel, SkinPlacesTheWidgetsInsideThePanel)
{
    const auto panel = tuner->GetPanelBounds();
    EXPECT_EQ(panel, juce::Rectangle<int>(268, 216, 744, 500));
    EXPECT_EQ(tuner->GetScaleArea(), juce::Rectangle<float>(304, 346, 672, 72));
    for (auto* label : { tuner->GetNoteLabel(), tuner->GetStringLabel(), tuner->GetFrequencyLabel(),
                         tuner->GetCentsLabel(), tuner->GetOffsetsLabel() })
    {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(panel.contains(label->getBounds())) << label->getBounds().toString();
    }
    ASSERT_NE(tuner->GetCloseButton(), nullptr);
    EXPECT_TRUE(panel.contains(tuner->GetCloseButton()->getPosition()));
    EXPECT_EQ(tuner->GetFlatArrow().points[0], juce::Point<float>(463, 504));
}

TEST_F(TunerPanel, RepliesFillTheLabelsAndMoveTheIndicator)
{
    tuner->Open();
    EXPECT_FALSE(tuner->GetOffsetsLabel()->isVisible());
    const float centre = tuner->GetScaleArea().getCentreX();
    EXPECT_FLOAT_EQ(tuner->IndicatorCentreX(), centre);

    Reply(35, 1, 7.0f);
    Reply(35, 2, 110.0f);
    Reply(35, 3, 25.0f);
    Reply(35, 4, 4.0f);
    Reply(1, 8, 1.0f);
    EXPECT_EQ(tuner->GetNoteLabel()->getText(), "E");
    EXPECT_EQ(tuner->GetFrequencyLabel()->getText(), "110.0 Hz");
    EXPECT_EQ(tuner->GetCentsLabel()->getText(), "+25.0 cents");
    EXPECT_EQ(tuner->GetStringLabel()->getText(), "5 String");
    EXPECT_TRUE(tuner->GetOffsetsLabel()->isVisible());
    EXPECT_FLOAT_EQ(tuner->IndicatorCentreX(), centre + tuner->GetScaleArea().getWidth() / 4.0f);

    const auto indicator = juce::Point<float>(tuner->IndicatorCentreX(), tuner->GetScaleArea().getCentreY());
    EXPECT_EQ(PixelAt(indicator), juce::Colours::white) << "the indicator bar is painted where the cents put it";
    EXPECT_EQ(PixelAt(Centre(tuner->GetSharpArrow())), tuner->GetSharpArrow().on);
    EXPECT_EQ(PixelAt(Centre(tuner->GetFlatArrow())), tuner->GetFlatArrow().off);

    Reply(35, 3, -30.0f);
    EXPECT_EQ(PixelAt(Centre(tuner->GetFlatArrow())), tuner->GetFlatArrow().on);
    EXPECT_EQ(PixelAt(Centre(tuner->GetSharpArrow())), tuner->GetSharpArrow().off);
}

TEST_F(TunerPanel, EscapeAndClicksOutsideThePanelClose)
{
    tuner->Open();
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
    EXPECT_EQ(tuner->GetNoteLabel()->getText(), "");
    EXPECT_EQ(tuner->GetCentsLabel()->getText(), "");
    EXPECT_FALSE(tuner->GetOffsetsLabel()->isVisible());
    EXPECT_FLOAT_EQ(tuner->IndicatorCentreX(), tuner->GetScaleArea().getCentreX());
}
