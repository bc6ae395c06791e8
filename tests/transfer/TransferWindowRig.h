#pragma once
#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "emulator/VirtualKestrelBackend.h"
#include "support/EngineIdle.h"
#include "support/TempFolder.h"
#include "transfer/KestrelDevice.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkSheet.h"
#include <gtest/gtest.h>

namespace transferrig
{
// How a rig's time runs: at most ticks ticks (and never less than minRealMs of real time, for a rig whose other
// threads answer in real time), the message loop run for dispatchMs each tick.
struct TickPace
{
    int ticks = 200;
    int dispatchMs = 1;
    juce::uint32 minRealMs = 0;
};

// The transfer window over an engine talking to one emulated Kestrel on its in-process port, with the tool's skin
// and look loaded; the window's notices are collected, and a rig that scripts its sheets has them recorded and
// answered. Time runs on a manual clock. Each rig opens the window itself, with its own links.
class TransferWindowRig : public testing::Test
{
protected:
    static constexpr const char* kPort = "Kestrel Virtual 1";

    TransferWindowRig() = default;
    explicit TransferWindowRig(TickPace tickPace) : pace(tickPace) {}

    void SetUp() override
    {
        ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
        look.LoadSkin();
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        engine->GetInProcessPorts().Keep(kPort);
        ASSERT_TRUE(engine->OpenPorts(kPort, kPort, true));
    }

    void TearDown() override
    {
        sheetContext.script = nullptr;
        dialog.reset();
        engine.reset();
    }

    emulator::KestrelEmulator& Device() { return backend->Device(1).Emulator(); }

    // What every rig hands the window: the engine, skin, look and clock, the sheets, notices into notices, the
    // tool's data under "data" in the rig's folder.
    transfer::PakrunLinks Links()
    {
        transfer::PakrunLinks links;
        links.engine = engine.get();
        links.skin = &skin;
        links.look = &look;
        links.clock = &clock;
        links.applicationData = folder.child("data");
        links.sheets = &sheetContext;
        links.showNotice = [this](const juce::String& text) { notices.add(text); };
        return links;
    }

    // Opens the window with the Kestrel's model table, the Kestrel chosen and its ports named.
    void OpenOnTheKestrel(const transfer::PakrunLinks& links)
    {
        dialog = std::make_unique<transfer::PakrunDialog>(links);
        dialog->SetModelTable(device.GetModels(), { &device });
        dialog->SelectModel(device.GetModels()[0], &device);
        dialog->SetPortNames(kPort, kPort);
    }

    // Each sheet shown is recorded in sheets, its text blocks joined by " | ", then onSheet (when given) acts on
    // it, and it is answered with answer.
    void RecordSheets(std::function<void(transfer::pkSheet&)> onSheet = {})
    {
        sheetContext.script = [this, onSheet](transfer::pkSheet& sheet) {
            juce::StringArray texts;
            for (const auto& block : sheet.GetBlocks())
                texts.add(block.text);
            sheets.add(texts.joinIntoString(" | "));
            if (onSheet)
                onSheet(sheet);
            return answer;
        };
    }

    // The send sheet's bank chooser; null on a sheet without one.
    static juce::ComboBox* FindBanks(transfer::pkSheet& sheet)
    {
        for (auto* child : sheet.getChildren())
            if (child->getName() == "bankChooser")
                return dynamic_cast<juce::ComboBox*>(child);
        return nullptr;
    }

    // Ticks until done holds, false once the pace's ticks (and real time) are spent. Each tick: the window's
    // tick, the wait for the unit's answers, the paced sender's next message, the wait for what it let go, the
    // message loop, and the clock a tick on.
    bool TickUntil(const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + pace.minRealMs;
        for (int tick = 0; tick < pace.ticks || juce::Time::getMillisecondCounter() < end; ++tick)
        {
            if (done())
                return true;
            dialog->Tick();
            AwaitAnswers();
            engine->GetMultiMsgSender().Step();
            AwaitSent();
            juce::MessageManager::getInstance()->runDispatchLoopUntil(pace.dispatchMs);
            clock.Advance(transfer::PakrunDialog::kTickMs);
        }
        return done();
    }

    // How far the window's progress bar is filled as it paints: the share of a row near its top, inside the
    // border, that differs from the bar's empty end; -1 without a bar.
    double PaintedProgress() const
    {
        auto* bar = dialog != nullptr ? dialog->FindWidget("progressBar") : nullptr;
        if (bar == nullptr || bar->getWidth() < 4 || bar->getHeight() < 8)
            return -1.0;
        const auto image = bar->createComponentSnapshot(bar->getLocalBounds(), false);
        const int row = 3;
        const auto empty = image.getPixelAt(image.getWidth() - 2, row);
        int filled = 0;
        for (int x = 1; x < image.getWidth() - 1; ++x)
            if (image.getPixelAt(x, row) != empty)
                ++filled;
        return filled / static_cast<double>(image.getWidth() - 2);
    }

    // Waits, after the window's tick, until the unit has answered what was asked.
    virtual void AwaitAnswers() { testsupport::WaitUntilEngineIdle(*engine); }
    // Waits, after the paced sender's step, for what it let go; a rig that times the unit's arrivals waits here.
    virtual void AwaitSent() {}

    const TickPace pace;
    testsupport::TempFolder folder;
    app::ManualClock clock;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    skin::SkinManager skin;
    transfer::PakrunLookAndFeel look { &skin };
    transfer::SheetContext sheetContext;
    std::unique_ptr<comm::MidiProcessing> engine;
    transfer::KestrelDevice device;
    std::unique_ptr<transfer::PakrunDialog> dialog;
    juce::StringArray notices, sheets;
    // What a recorded sheet answers: 1 for its first button.
    int answer = 1;
};
}
