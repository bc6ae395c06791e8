#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace modifierdialogrun
{
// The graph draws a new modifier's mapping as a line rising from the lower left corner to the upper right one.
bool Rises(const juce::String& curve)
{
    const auto values = juce::StringArray::fromTokens(curve, " ", "");
    return values.size() >= 2 && values[0].getFloatValue() + 0.5f < values[values.size() - 1].getFloatValue();
}
}

// The running editor over the emulated Kestrel: a block chosen in the grid, its first knob clicked, M opens the
// modifier dialog; a source picked there creates the modifier on the emulator, whose mapping the dialog's graph
// draws and the knob's mark shows, and the source set back to none removes it. A right click on the knob opens the
// dialog as well.
TEST_F(DrivenFocusRun, ModifierDialogCreatesAndRemovesAKnobsModifier)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();
    // Factory preset 0 holds the Compressor in row 2, column 1; its first knob is the threshold.
    const auto compressor = Device({ "cell", "2", "1" });
    ASSERT_TRUE(compressor.isNotEmpty()) << "no block in row 2, column 1";
    const auto knob = "param." + compressor + ".0";
    ActWhenReady({ "click", "grid.cell.r2c1" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(knob, "showing", "1", kStartLimitMs)) << "the Compressor's page never showed\n"
                                                                          << EditorLog();
    ASSERT_EQ(driver.Get(knob, "modifier"), "0") << "the threshold starts with a modifier";

    const auto dialogShows = [&](bool shows) {
        return driver.WaitForValue("modifier.dialog", "showing", shows ? "1" : "0", kStartLimitMs);
    };
    // Once the source list shows what the device holds (shown), picks its item at index and waits until the list
    // shows that item; answers the item's text, empty when that did not happen (a failure added).
    const auto pickSource = [&](const juce::String& shown, int index) -> juce::String {
        if (!driver.WaitForValue("modifier.param.0", "text", shown, kStartLimitMs))
        {
            ADD_FAILURE() << "the source list never showed " << shown << "\n" << EditorLog();
            return {};
        }
        ActWhenReady({ "click", "modifier.param.0" }, kStartLimitMs);
        juce::StringArray items;
        if (!driver.Poll(
                [&] {
                    items = driver.Ask({ "menu" }).values;
                    return items.size() > index;
                },
                kStartLimitMs))
        {
            ADD_FAILURE() << "the source list did not open";
            return {};
        }
        const auto item = items[index].upToFirstOccurrenceOf("|", false, false);
        Act({ "choose", item });
        if (!driver.WaitForValue("modifier.param.0", "text", item, kStartLimitMs))
        {
            ADD_FAILURE() << "the source list never showed the chosen " << item << "\n" << EditorLog();
            return {};
        }
        return item;
    };

    // Click the knob, press M: the dialog opens. The knob takes the key once the device has said its parameter
    // may have a modifier.
    ASSERT_TRUE(driver.WaitForValue(knob, "assignable", "1", kStartLimitMs)) << "the threshold takes no modifier\n"
                                                                             << EditorLog();
    ActWhenReady({ "click", knob }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(knob, "focused", "1", kStartLimitMs)) << "a click left the knob without the keys";
    Act({ "type", "-", "m" });
    ASSERT_TRUE(dialogShows(true)) << "M on the knob did not open the modifier dialog\n" << EditorLog();

    // With no modifier the list shows "None"; the second source ("LFO 1"): the emulator creates the modifier; once the dialog is closed the knob's mark
    // shows it.
    const auto lfo = pickSource("None", 1);
    ASSERT_TRUE(lfo.isNotEmpty());
    EXPECT_TRUE(driver.WaitFor("modifier.graph", "curve", modifierdialogrun::Rises, kStartLimitMs))
        << "the graph does not draw the modifier's mapping: " << driver.Get("modifier.graph", "curve") << "\n"
        << EditorLog();
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(dialogShows(false)) << "Escape did not close the dialog";
    EXPECT_TRUE(driver.WaitForValue(knob, "modifier", "1", kStartLimitMs)) << "the knob shows no modifier\n"
                                                                           << EditorLog();

    // A right click on the knob opens the dialog too; "None" removes the modifier and the mark goes off.
    ActWhenReady({ "click", knob, "right" }, kStartLimitMs);
    ASSERT_TRUE(dialogShows(true)) << "a right click on the knob did not open the modifier dialog\n" << EditorLog();
    ASSERT_EQ(pickSource(lfo, 0), "None");
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(dialogShows(false)) << "Escape did not close the dialog";
    EXPECT_TRUE(driver.WaitForValue(knob, "modifier", "0", kStartLimitMs)) << "the modifier was not removed\n"
                                                                           << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
