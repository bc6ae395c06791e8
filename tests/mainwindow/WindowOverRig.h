#pragma once
#include "support/EditorSkin.h"
#include "EmulatedRig.h"
#include "mainwindow/MainAppWindow.h"

namespace mwtest
{
// The main window's links to an emulated rig, with our editor skin.
inline mainwindow::WindowLinks WindowLinksOf(EmulatedRig& rig)
{
    mainwindow::WindowLinks links;
    links.skin = &testsupport::EditorSkin();
    links.settings = rig.settings.get();
    links.device = rig.device.get();
    links.engine = rig.engine.get();
    links.deviceLock = &rig.deviceLock;
    links.prompts = &rig.prompts;
    links.launcher = &rig.launcher;
    links.clock = &rig.clock;
    links.wallClock = &rig.wallClock;
    return links;
}

// One heartbeat of the window 33 ms later on the rig's manual clocks, with the engine's own scan of the port
// lists; returns once the emulated Kestrel has answered what the beat asked.
inline void BeatWindow(EmulatedRig& rig, mainwindow::MainAppWindow& window)
{
    rig.clock.Advance(33);
    rig.wallClock.Advance(33);
    rig.engine->CheckDevices();
    window.RunHeartbeat();
    rig.WaitForAnswers();
}
}
