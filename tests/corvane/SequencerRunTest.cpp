#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace sequencerrun
{
constexpr auto kControllersCommand = "2404"; // Tools > Controllers
constexpr auto kDialog = "sequencer.dialog";
constexpr auto kControllers = "2"; // the controllers block
constexpr int kFirstStep = 38; // step 1's parameter; the 32 steps follow it
constexpr auto kSetAll = "sequencer.param.2.65528";
constexpr auto kSetAllValue = "sequencer.param.2.65529";

juce::String Step(int step)
{
    return "sequencer.param.2." + juce::String(kFirstStep + step);
}
}

// Tools > "Controllers" shows the controllers block; its "Sequencer" tab opens the sequencer dialog with the
// emulated Kestrel's 32 steps. Step 1 dragged to the top reaches the device, which the slider then shows; Ctrl-Z
// puts the device's value back. 50 typed into the Set All value, then Set All, puts half of the range on every
// step. Step 2's context menu, "Add Performance Controls: Per-Preset" > "Top B", keeps the step in that slot on
// the device, and "Add Performance Controls: Global" > "Bottom E" in the global set's last slot. Escape closes the
// dialog, and the Perform button shows the performance panel with the step in both slots.
TEST_F(DrivenFocusRun, SequencerDialogEditsTheStepsWithItsOwnUndo)
{
    using namespace sequencerrun;
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "command", kControllersCommand }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.tab.8", "text", "Sequencer", kStartLimitMs))
        << "the controllers block shows no Sequencer tab: " << driver.Get("editor.tab.8", "text") << "\n"
        << EditorLog();
    ActWhenReady({ "click", "editor.tab.8" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kDialog, "showing", "1", kStartLimitMs)) << "the sequencer dialog never opened\n"
                                                                             << EditorLog();

    // All 32 steps show, the device's values at the bottom.
    const auto stepValue = [&](int step) {
        return Device({ "param", kControllers, juce::String(kFirstStep + step) }).getFloatValue();
    };
    for (int step = 0; step < 32; ++step)
    {
        EXPECT_TRUE(driver.WaitForValue(Step(step), "showing", "1", kStartLimitMs)) << "step " << step + 1;
        EXPECT_EQ(stepValue(step), 0.0f) << "step " << step + 1;
    }
    // The sliders stand at the bottom, as the device's values are.
    const auto bottom = driver.Get(Step(0), "value");
    EXPECT_EQ(bottom, "0") << "step 1's slider is not at the bottom";
    for (int step = 1; step < 32; ++step)
        EXPECT_TRUE(driver.WaitForValue(Step(step), "value", bottom, kStartLimitMs))
            << "step " << step + 1 << "'s slider shows " << driver.Get(Step(step), "value");

    // Step 1's handle dragged past the top: the device takes the top value and the slider shows it.
    ASSERT_TRUE(driver.WaitForValue(Step(0), "enabled", "1", kStartLimitMs)) << "step 1 never took input";
    ActWhenReady({ "drag", Step(0) + ".handle", "0", "-300" }, kStartLimitMs);
    EXPECT_TRUE(driver.Poll([&] { return stepValue(0) == 1.0f; }, kStartLimitMs))
        << "the device holds " << stepValue(0) << " for step 1\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitFor(
        Step(0), "value", [&](const juce::String& value) { return value != bottom; }, kStartLimitMs))
        << "step 1's slider stayed at the bottom";
    const auto topValue = driver.Get(Step(0), "value");
    // The device is at the top well before the drag lets go; a held slider keeps its own value.
    ASSERT_TRUE(driver.WaitForValue(Step(0), "pressed", "0", kStartLimitMs)) << "the drag never let go";

    // Ctrl-Z sends the value from before the drag: the slider follows the device back down.
    ASSERT_TRUE(driver.WaitForValue(kDialog, "enabled", "1", kStartLimitMs));
    Act({ "key", kDialog, "ctrl + Z" });
    EXPECT_TRUE(driver.Poll([&] { return stepValue(0) == 0.0f; }, kStartLimitMs))
        << "Ctrl-Z left step 1 at " << stepValue(0) << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(Step(0), "value", bottom, kStartLimitMs))
        << "step 1's slider did not go back: it shows " << driver.Get(Step(0), "value") << " (" << bottom
        << " at the bottom, " << topValue << " at the top), the device " << stepValue(0) << "\n"
        << EditorLog();

    // 50 typed into the Set All value, then Set All: every step goes to half of its range.
    ActWhenReady({ "click", kSetAllValue }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kSetAllValue, "focused", "1", kStartLimitMs))
        << "the Set All value did not open for typing";
    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "50" });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.WaitFor(
        kSetAllValue, "text", [](const juce::String& text) { return text.startsWith("50"); }, kStartLimitMs))
        << "the Set All value shows " << driver.Get(kSetAllValue, "text");
    ActWhenReady({ "click", kSetAll }, kStartLimitMs);
    for (int step = 0; step < 32; ++step)
        EXPECT_TRUE(driver.Poll([&] { return std::abs(stepValue(step) - 0.5f) < 0.01f; }, kStartLimitMs))
            << "Set All left step " << step + 1 << " at " << stepValue(step) << "\n"
            << EditorLog();
    // The sliders follow the device to the middle of their travel.
    const auto showsHalf = [&](const juce::String& value) {
        return value.getIntValue() > bottom.getIntValue() && value.getIntValue() < topValue.getIntValue();
    };
    for (int step = 0; step < 32; ++step)
        EXPECT_TRUE(driver.WaitFor(Step(step), "value", showsHalf, kStartLimitMs))
            << "step " << step + 1 << "'s slider shows " << driver.Get(Step(step), "value") << " (" << bottom << " to "
            << topValue << ")";

    // A right click on step 2 opens its menu; a slot of one of its performance-control submenus keeps the step
    // there: "Add Performance Controls: Per-Preset" > "Top B", then "Add Performance Controls: Global" >
    // "Bottom E".
    const auto chooseSlot = [&](const juce::String& set, const juce::String& slot) {
        ActWhenReady({ "click", Step(1), "right" }, kStartLimitMs);
        if (!driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(set + "|sub"); }, kStartLimitMs))
        {
            ADD_FAILURE() << "step 2's menu offers no " << set << ": "
                          << driver.Ask({ "menu" }).values.joinIntoString(", ");
            return;
        }
        // The submenu opens and its slot is chosen in one step: the open menu follows the display's pointer, and
        // a pointer resting on another of its items would close the submenu before a second request reached it.
        Act({ "choose", set + "|" + slot });
        EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains("(menu)"); }, kStartLimitMs))
            << "the menu stayed open after " << slot;
    };
    chooseSlot("Add Performance Controls: Per-Preset", "Top B");
    chooseSlot("Add Performance Controls: Global", "Bottom E");

    // Escape closes the dialog.
    Act({ "key", kDialog, "escape" });
    ASSERT_TRUE(driver.WaitForValue(kDialog, "showing", "0", kStartLimitMs)) << "Escape left the dialog open";

    // The Perform button shows the panel, lit meanwhile, which reads its slots from the device: Top B (per-preset
    // slot 2) and the global Bottom E (slot 10) show the step.
    ActWhenReady({ "click", "bar.btnPerform" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("bar.btnPerform", "toggle", "1", kStartLimitMs)) << "the Perform button is dark";
    const auto showsStep = [&](const juce::String& tile) {
        return driver.WaitFor(
            tile + ".caption1", "text", [](const juce::String& text) { return text.isNotEmpty(); }, kStartLimitMs);
    };
    EXPECT_TRUE(showsStep("perform.preset.1")) << "Top B never showed the step\n" << EditorLog();
    EXPECT_TRUE(showsStep("perform.global.9")) << "the global Bottom E never showed the step\n" << EditorLog();
    EXPECT_EQ(driver.Get("perform.preset.1.widget", "showing"), "1") << "Top B hosts no control";
    EXPECT_EQ(driver.Get("perform.global.9.widget", "showing"), "1") << "Bottom E hosts no control";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
