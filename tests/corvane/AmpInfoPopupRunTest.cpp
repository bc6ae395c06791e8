#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// The running editor over the emulated Kestrel: the control bar's amp label opens the amp info pop-up, which
// fills its lines from the device's amp dumps; Escape closes it, the label opens it again and a click
// elsewhere closes it.
TEST_F(DrivenFocusRun, AmpInfoPopupOpensFromTheAmpLabelAndCloses)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    const auto shown = [&] { return driver.Get("ampinfo.popup", "showing") == "1"; };
    const auto firstLineFilled = [&] {
        return driver.WaitFor(
            "ampinfo.line.0", "text", [](const juce::String& text) { return text.trim().isNotEmpty(); }, kStartLimitMs);
    };

    // The label takes clicks once the device's initialisation has ended and while the device model is idle.
    ActWhenReady({ "click", "bar.labelInfoAmp1" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll(shown, kStartLimitMs)) << "the amp label did not open the pop-up\n" << EditorLog();
    EXPECT_TRUE(firstLineFilled()) << "the pop-up's first line stayed empty\n" << EditorLog();

    // The pop-up takes the keyboard when it shows, so Escape reaches it.
    ASSERT_TRUE(driver.WaitForValue("ampinfo.popup", "focused", "1", kStartLimitMs)) << "the pop-up took no focus";
    Act({ "key", "-", "escape" });
    EXPECT_TRUE(driver.Poll([&] { return !shown(); }, kStartLimitMs)) << "Escape left the pop-up open";

    // Opened again, its lines are asked for afresh; once they show, a click on the grid closes it.
    ActWhenReady({ "click", "bar.labelInfoAmp1" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll(shown, kStartLimitMs)) << "the amp label did not open the pop-up again\n" << EditorLog();
    ASSERT_TRUE(firstLineFilled()) << EditorLog();
    // The pop-up lets the press that opened it pass for a moment; a press on the grid counts once that is over.
    ASSERT_TRUE(driver.WaitForValue("ampinfo.popup", "closesonpress", "1", kStartLimitMs));
    Act({ "click", "grid.cell.r5c8" });
    EXPECT_TRUE(driver.Poll([&] { return !shown(); }, kStartLimitMs))
        << "a click elsewhere left the pop-up open; in front: "
        << driver.Ask({ "message" }).values.joinIntoString(" | ") << "\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
