/*
 * Brings up the transfer dialog over an in-process emulated device and ticks it until
 * identification is done and its queue is empty, so a benchmark can start from a window at rest.
 * The constructor hands the dialog pointers to the other members, which therefore have to outlive
 * it. TickUntil then drives it, advancing the manual clock that backend, engine and dialog share.
 */
#pragma once
#include "comm/engine/MidiProcessing.h"
#include "emulator/VirtualKestrelBackend.h"
#include "transfer/KestrelDevice.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"
#include "transfer/PromptModalLoop.h"
#include "transfer/TransferSkin.h"
#include <benchmark/benchmark.h>
#include <functional>
#include "support/JuceRuntime.h"

namespace transferbench
{
// The transfer window over the emulated Kestrel, identified and idle; its notices are collected, not shown.
struct IdleTransferWindow
{
    IdleTransferWindow()
    {
        benchsupport::EnsureJuce();
        transfer::LoadTransferSkin(skin);
        look.LoadSkin();
        engine->GetInProcessPorts().Keep("Kestrel Virtual 1");
        engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true);
        transfer::PakrunLinks links;
        links.engine = engine.get();
        links.skin = &skin;
        links.look = &look;
        links.clock = &clock;
        links.applicationData = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("pakrun-bench");
        links.sheets = &sheetContext;
        // The callback keeps this, which stays valid because the unique_ptr members and the
        // declared destructor leave the struct neither copyable nor movable.
        links.showNotice = [this](const juce::String& text) { notices.add(text); };
        links.wakeModalLoop = modalLoop.WakeHook();
        dialog = std::make_unique<transfer::PakrunDialog>(links);
        dialog->SelectModel(device.GetModels()[0], &device);
        TickUntil([this] { return dialog->IsIdentified() && dialog->GetQueuedCount() == 0; });
    }

    // Ticks the window, its clock a tick ahead each time, until done (at most 400 ticks).
    void TickUntil(const std::function<bool()>& done)
    {
        // The condition is tested before each tick, so one that already holds costs no tick; when
        // the ticks run out the call returns just the same.
        for (int tick = 0; tick < 400 && !done(); ++tick)
        {
            dialog->Tick();
            juce::Thread::sleep(2);
            clock.Advance(transfer::PakrunDialog::kTickMs);
        }
    }
    // Left to member order, notices would be destroyed before the dialog whose callback adds to
    // it, so the dialog is reset first, while the engine it points to still exists.
    ~IdleTransferWindow()
    {
        dialog.reset();
        engine.reset();
    }

    // Declared before the backend and the engine, whose initialisers take it.
    app::ManualClock clock;
    // The loop the editor runs the window in modally; the window's wake-ups reach it.
    transfer::PromptModalLoop modalLoop;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    std::unique_ptr<comm::MidiProcessing> engine = std::make_unique<comm::MidiProcessing>(backend, clock);
    skin::SkinManager skin;
    transfer::PakrunLookAndFeel look { &skin };
    transfer::SheetContext sheetContext;
    transfer::KestrelDevice device;
    std::unique_ptr<transfer::PakrunDialog> dialog;
    juce::StringArray notices;
};
}
