#include "DrivenEditor.h"
#include "ScreenInput.h"
#include "support/driver/MenuAreas.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace
{
// The screen's pixels of an area, compared as a whole.
std::vector<unsigned long> ScreenPixels(Display* display, juce::Rectangle<int> area)
{
    const editortest::WindowPicture picture(display, DefaultRootWindow(display), area);
    std::vector<unsigned long> pixels;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            pixels.push_back(picture.At(x, y));
    return pixels;
}

// Where the Preset menu drops down over the grid.
juce::Rectangle<int> UnderThePresetMenu(const juce::StringArray& titles)
{
    const auto area = driver::UnderThePresetMenu(titles);
    return { area.x, area.y, area.width, area.height };
}
}

// An item of the menu bar that talks to the device closes its menu and the window shows what lay under it again
// while the device is still answering: nothing on the editor's side waits for the device, and the window's paint of
// the uncovered area is not held back behind the device's work, so the player never sees the menu's picture left
// on the window.
TEST_F(DrivenFocusRun, AMenuBarItemThatTalksToTheDeviceLeavesNoPictureOfItsMenu)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    // The screen is the editor's alone: no other window covers what the test reads of it, and its menus stay open
    // while it holds the display's focus.
    Act({ "front", "Corvane" });
    ASSERT_TRUE(driver.WaitForValue("grid", "active", "1", kStartLimitMs))
        << "the main window never had the display's focus\n"
        << EditorLog();
    ASSERT_TRUE(finder.IsOpen());
    auto* screen = finder.GetDisplay();
    const auto area = UnderThePresetMenu(driver.Ask({ "titles" }).values);
    ASSERT_FALSE(area.isEmpty()) << "the menu bar has no Preset menu: "
                                 << driver.Ask({ "titles" }).values.joinIntoString(", ");
    // Each answer of the device comes this long after its request, well past a paint of the window.
    constexpr auto kReplyHeldMs = "2500";
    Act({ "device", "emulator", "fault", "delay", kReplyHeldMs });

    struct Item
    {
        const char* text;
        const char* command;
    };
    for (const auto& [item, command] : { Item { "Save Preset", "1118" }, Item { "Save Snapshot", "1000" } })
    {
        SCOPED_TRACE(item);
        // The menu offers the item once the device model has ended what the item before started.
        ASSERT_TRUE(WaitForDeviceIdle() && WaitForCommandEnabled(command)) << EditorLog();
        const auto under = ScreenPixels(screen, area);
        ActWhenReady({ "menubar", "Preset" }, kStartLimitMs);
        ASSERT_TRUE(driver.Poll([&] { return ScreenPixels(screen, area) != under; }, kStartLimitMs))
            << "the Preset menu never showed over the grid";
        ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(item); }, kStartLimitMs))
            << "the menu did not offer the item: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
        const auto menu = ScreenPixels(screen, area);
        Act({ "choose", item });

        // The device's work starts when the chosen command runs, just after the menu has closed.
        bool started = false, answered = false;
        const bool repainted = driver.Poll(
            [&] {
                const bool working = Device({ "operations" }) != "0";
                started = started || working;
                answered = answered || (started && !working);
                return driver::MenuPictureGone(ScreenPixels(screen, area), under, menu);
            },
            kStartLimitMs);
        EXPECT_TRUE(repainted) << "the menu's picture stayed on the window\n" << EditorLog();
        EXPECT_FALSE(answered) << "the menu's picture went from the window only after the device had answered";
    }
    Act({ "device", "emulator", "faults-clear" });
}
