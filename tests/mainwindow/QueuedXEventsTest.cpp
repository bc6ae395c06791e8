// Reads JUCE's X connection, so it sees JUCE's X window system and Xlib's names (compiled apart, see CMakeLists.txt);
// GoogleTest comes first, as Xlib's macros (None, Bool) break its names.
#include <gtest/gtest.h>
#include "support/QuietXErrors.h"
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "mainwindow/QueuedXEvents.h"

namespace
{
constexpr int kLimitMs = 20000;

// A window that notes the areas it paints.
class PaintedWindow : public juce::Component
{
public:
    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colours::darkslategrey);
        painted.add(g.getClipBounds());
    }

    juce::RectangleList<int> painted;
};

// A small window of the editor's own, as a menu or dialog that stands over the window and then closes.
class CoveringWindow : public juce::Component
{
public:
    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colours::orange);
        shown = true;
    }

    bool shown = false;
};

bool RunUntil(const std::function<bool()>& done)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kLimitMs);
    while (!done() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    return done();
}

// The events Xlib has read from the X server that JUCE's message loop has not yet handled.
int EventsWaitingInXlib(::Display* display)
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return juce::X11Symbols::getInstance()->xEventsQueued(display, QueuedAlready);
}
}

// The editor's window with another window standing over part of it; the test closes that window.
class QueuedXEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        window.setOpaque(true);
        window.setBounds(100, 100, 400, 300);
        window.addToDesktop(juce::ComponentPeer::windowHasDropShadow);
        window.setVisible(true);
        ASSERT_TRUE(RunUntil([&] { return window.painted.containsRectangle(window.getLocalBounds()); }))
            << "the window never showed";
        cover = std::make_unique<CoveringWindow>();
        cover->setOpaque(true);
        cover->setBounds(kCovered);
        cover->addToDesktop(juce::ComponentPeer::windowIsTemporary);
        cover->setVisible(true);
        ASSERT_TRUE(RunUntil([&] { return cover->shown; })) << "the covering window never showed";
    }

    void TearDown() override { window.removeFromDesktop(); }

    // Closes the covering window; from then on the window has painted nothing.
    void CloseCover()
    {
        window.painted.clear();
        cover.reset();
    }

    bool PaintedWhatWasCovered() const { return window.painted.containsRectangle(kCovered - window.getPosition()); }

    const juce::Rectangle<int> kCovered { 150, 150, 200, 120 };
    PaintedWindow window;
    const mainwindow::QueuedXEvents queued { window };
    std::unique_ptr<CoveringWindow> cover;
};

// A window closing over the editor's window leaves an expose of the area it covered. When a call that waits for
// the X server's answer has read that expose into Xlib's own queue, no byte waits on the X connection any more, so
// the message loop, which reads the connection only when it is readable, never handles it: nothing else happens on
// this display, and the area stays as the closed window left it unless the window's own frames hand it on.
TEST_F(QueuedXEvents, AnExposeReadIntoXlibsQueueIsPaintedWithoutAnyFurtherEvent)
{
    CloseCover();
    // A round trip to the server (as a query for the pointer or a window's state makes) reads the expose the cover
    // left into Xlib's queue, and the connection has nothing more to read.
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync(display, False);
    }
    ASSERT_GT(EventsWaitingInXlib(display), 0) << "the closed window left no expose";
    EXPECT_TRUE(RunUntil([&] { return PaintedWhatWasCovered(); }))
        << "the area the closed window covered was never painted again; painted: "
        << window.painted.getBounds().toString();
}

// Told that a menu or dialog has just closed, the window has painted what it uncovered when the call returns: the
// player never sees the closed window's picture for a frame.
TEST_F(QueuedXEvents, WhatAClosedWindowUncoveredIsPaintedAtOnce)
{
    CloseCover();
    mainwindow::PaintUncoveredNow(window);
    EXPECT_TRUE(PaintedWhatWasCovered()) << "painted: " << window.painted.getBounds().toString();
}
