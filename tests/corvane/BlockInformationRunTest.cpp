#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The bar's "Block Info" button turns the grid's blocks into their short name, instance and channel and is lit
// meanwhile; a second press brings the icons back.
TEST_F(DrivenRun, BlockInformationShowsInTheGrid)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    // Factory preset 0 begins with the Input block in row 2: its information is known once the preset shows.
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();
    constexpr auto kInput = "grid.cell.r2c0";
    constexpr auto kButton = "bar.btnBlockInfo";
    const auto iconText = driver.Get(kInput, "text");
    ASSERT_EQ(driver.Get(kButton, "toggle"), "0");

    ActWhenReady({ "click", kButton }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kButton, "toggle", "1", kStartLimitMs)) << "the button did not light up";
    EXPECT_TRUE(driver.WaitFor(
        kInput, "text", [&](const juce::String& text) { return text != iconText && text.isNotEmpty(); }, kStartLimitMs))
        << "the input block kept its icon";

    ActWhenReady({ "click", kButton }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kButton, "toggle", "0", kStartLimitMs)) << "the button stayed lit";
    EXPECT_TRUE(driver.WaitForValue(kInput, "text", iconText, kStartLimitMs)) << "the input block's icon did not come "
                                                                                 "back";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
