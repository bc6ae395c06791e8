#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

// "Next Preset" by its key on the running editor moves the emulated Kestrel to another preset; the device
// model reports the presets it saw in the recent-preset list it stores at quit.
TEST_F(EditorRun, NextPresetKeyStepsTheEmulatedDevice)
{
    using editortest::AnyLit;
    using editortest::PresetNumberDigits;
    juce::StringPairArray seed;
    seed.set("PRESET_MRU", "");
    if (!StartForInput(seed))
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    // Keys go to the window under the pointer.
    const auto centre = area.ToScreen(640, 466);
    XTestFakeMotionEvent(display, -1, centre.x, centre.y, CurrentTime);
    XFlush(display);

    // The command is enabled once the device is initialised and its preset number shows; a press the busy
    // editor ignores is repeated until the number changes.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    std::vector<bool> before;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            before = PresetNumberDigits(display, area);
            return AnyLit(before);
        },
        kStartLimitMs))
        << "no preset number shown\n"
        << EditorLog();
    const bool stepped = editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_Page_Up);
            return editortest::PollFor(
                [&] {
                    const auto now = PresetNumberDigits(display, area);
                    return AnyLit(now) && now != before;
                },
                10000, 100);
        },
        kStartLimitMs);
    EXPECT_TRUE(stepped) << "the preset number never changed\n" << EditorLog();
    ASSERT_EQ(QuitAndWait(), 0) << EditorLog();

    const auto presets = juce::StringArray::fromTokens(OpenSettings()->getValue("PRESET_MRU"), ",", {});
    bool inList = false;
    for (const auto& preset : presets)
        inList = inList || preset.getIntValue() > 0;
    EXPECT_TRUE(inList) << "recent presets: " << OpenSettings()->getValue("PRESET_MRU");
}
