/*
 * Builds a three-level component tree in different states and compares appui::IsShownInWindow for
 * the innermost component with the table's answer and with what JUCE itself reports.
 */
#include "appui/ShownInWindow.h"
#include "support/Display.h"
#include <gtest/gtest.h>
#include <X11/Xlib.h>

// Shown takes the component, every parent and a window; whatever is missing, the answer matches
// juce::Component::isShowing.
TEST(ShownInWindow, TakesEveryParentVisibleAndAWindow)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    // Xlib's default handler ends the process on a protocol error; this one drops the error so the
    // remaining rows still run.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    struct Case
    {
        const char* what;
        bool onDesktop, topVisible, childVisible, shown;
    };
    const Case cases[] = {
        { "all visible in a window", true, true, true, true },
        { "no window", false, true, true, false },
        { "parent hidden", true, false, true, false },
        { "the component hidden", true, true, false, false },
    };
    for (const auto& c : cases)
    {
        // Locals are destroyed in reverse order, so each component leaves its parent while that
        // parent still exists.
        juce::Component top, middle, child;
        top.setBounds(0, 0, 40, 40);
        top.addAndMakeVisible(middle);
        middle.addAndMakeVisible(child);
        if (c.onDesktop)
            top.addToDesktop(juce::ComponentPeer::windowIsTemporary);
        // The middle component stays visible in all rows, so a false answer comes from the window,
        // the top or the child.
        top.setVisible(c.topVisible);
        child.setVisible(c.childVisible);
        EXPECT_EQ(appui::IsShownInWindow(child), c.shown) << c.what;
        EXPECT_EQ(appui::IsShownInWindow(child), child.isShowing()) << c.what;
    }
}
