/*
 * Checks a toggle's keys, its shown state and the codes it posts. The recorder is bound to the
 * toggle, so the fixture must create the toggle first.
 */
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
struct ToggleFixture : public ::testing::Test
{
    // The last code delivered, pending messages included.
    uint32_t DeliveredCode() { return posts.LastCode(); }

    std::unique_ptr<KvToggleCtrl> toggle = CreateToggleCtrl(ToggleKindProps {});
    // A toggle's value change is its click.
    testsupport::ParamPostRecorder posts { *toggle, ButtonClicked };
};
}

TEST_F(ToggleFixture, ReturnFlipsPostsTwoAndPassesTheKeyOn)
{
    toggle->editable = 0;
    // False means the key goes on to the parent, although Return has also triggered the click. The
    // click arrives later, hence the wait below of at most 200 short turns.
    EXPECT_FALSE(toggle->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    // The button's click arrives as a message; wait for it, bounded.
    for (int i = 0; i < 200 && toggle->GetState() == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    EXPECT_EQ(toggle->GetState(), 1);
    EXPECT_EQ(DeliveredCode(), 2u);
}

TEST_F(ToggleFixture, SetValueShowsWithoutPosting)
{
    toggle->SetParamName("By\npass");
    toggle->modifierAssignable = 1;
    toggle->modifierEnabled = 1;
    // 256 shows as On, state 1. The title turns the name's line break into a space.
    toggle->SetValue(256, 0, {});
    EXPECT_EQ(toggle->GetState(), 1);
    EXPECT_EQ(toggle->getTitle(), "By pass: On, Modifier Enabled");
    toggle->SetValue(0, 0, {});
    EXPECT_EQ(toggle->GetState(), 0);
    // 0 means that nothing was posted.
    EXPECT_EQ(DeliveredCode(), 0u);
}

TEST_F(ToggleFixture, ModifierKeyAndDisabledOpacity)
{
    // Without modifierAssignable the key is not consumed.
    EXPECT_FALSE(toggle->keyPressed(juce::KeyPress('m', {}, 'm')));
    toggle->modifierAssignable = 1;
    EXPECT_TRUE(toggle->keyPressed(juce::KeyPress('m', {}, 'm')));
    EXPECT_EQ(DeliveredCode(), 3u);
    toggle->setEnabled(false);
    // 153 / 255 is 0.6.
    EXPECT_FLOAT_EQ(toggle->getAlpha(), 153.0f / 255.0f);
    toggle->setEnabled(true);
    EXPECT_FLOAT_EQ(toggle->getAlpha(), 1.0f);
}
