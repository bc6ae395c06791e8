#pragma once
#include "EmulatedRig.h"
#include "WindowOverRig.h"
#include "mainwindow/MainAppWindow.h"
#include "support/QuietXErrors.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace mwtest
{
// The main window over one emulated Kestrel, its heartbeat ticked by the test on the rig's manual clocks. The
// window needs an X display; without one the test is skipped.
class WindowRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        rig = std::make_unique<EmulatedRig>(1);
        rig->ShareDefinitionsCache();
    }

    void TearDown() override
    {
        window.reset();
        rig.reset();
    }

    // Opens the main window on the rig's links, after adjust has added what the test's window needs.
    void OpenWindow(const std::function<void(mainwindow::WindowLinks&)>& adjust = {})
    {
        auto links = WindowLinksOf(*rig);
        if (adjust)
            adjust(links);
        window = std::make_unique<mainwindow::MainAppWindow>("Corvane", links);
    }

    // One heartbeat 33 ms later, as the window's timer runs it, and the messages it posted.
    void Beat()
    {
        BeatWindow(*rig, *window);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }

    bool BeatUntil(const std::function<bool()>& done)
    {
        return EmulatedRig::RunUntil(done, [this] { Beat(); });
    }

    std::unique_ptr<EmulatedRig> rig;
    std::unique_ptr<mainwindow::MainAppWindow> window;
};
}
