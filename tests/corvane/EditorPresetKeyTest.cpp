#include "EditorProcess.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace
{
void PressWithControl(Display* display, KeySym key)
{
    const auto control = XKeysymToKeycode(display, XK_Control_L);
    const auto code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}
}

// "Next Preset" by its key on the running editor moves the emulated Kestrel to another preset; the device
// model reports the presets it saw in the recent-preset list it stores at quit.
TEST_F(EditorRun, NextPresetKeyStepsTheEmulatedDevice)
{
    juce::StringPairArray seed;
    seed.set("PRESET_MRU", "");
    editortest::WindowFinder finder;
    Window main = 0;
    StartForInput(finder, main, seed);
    if (IsSkipped() || HasFatalFailure())
        return;
    Display* display = finder.GetDisplay();
    XWindowAttributes attributes {};
    ASSERT_NE(XGetWindowAttributes(display, main, &attributes), 0);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, main, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2, &x,
                          &y, &child);
    // Keys go to the window under the pointer.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);

    // The command stays disabled until the device is identified: press it a few times while the editor connects.
    for (int i = 0; i < 12; ++i)
    {
        juce::Thread::sleep(1000);
        PressWithControl(display, XK_Page_Up);
    }
    juce::Thread::sleep(2000);
    ASSERT_EQ(QuitAndWait(), 0) << EditorLog();

    const auto presets = juce::StringArray::fromTokens(OpenSettings()->getValue("PRESET_MRU"), ",", {});
    bool stepped = false;
    for (const auto& preset : presets)
        stepped = stepped || preset.getIntValue() > 0;
    EXPECT_TRUE(stepped) << "recent presets: " << OpenSettings()->getValue("PRESET_MRU");
}
