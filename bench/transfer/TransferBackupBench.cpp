#include "IdleTransferWindow.h"
#include "transfer/KestrelBackupDialog.h"
#include "transfer/PromptModalLoop.h"
#include <benchmark/benchmark.h>

// Backing up one preset bank (128 requests of 18 replies) from an emulated Kestrel that answers at once: the
// window's backup, run by the message loop as the editor runs the window (its tick, its poll timer and the wake-up
// of a finished request), against the same requests made back to back through the engine alone. Budget: the
// window within 1.3x of the engine.
namespace
{
juce::File ReceiveFolder()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("pakrun-bench-backup");
}

transfer::BACKUP_SELECTION BankA()
{
    transfer::BACKUP_SELECTION selection;
    selection.presetBank[0] = true;
    return selection;
}

void BM_TransferBackupBankThroughTheWindow(benchmark::State& state)
{
    transferbench::IdleTransferWindow window;
    window.device.CreatePanels(&window.skin, window.sheetContext, nullptr);
    window.dialog->SetSendMode(false);
    ReceiveFolder().createDirectory();
    window.dialog->SetReceiveFolder(ReceiveFolder());
    // The mode switch lets go of the ports; the window takes them back and identifies the unit again.
    window.TickUntil(
        [&] { return window.dialog->IsIdentified() && window.dialog->FindWidget("btnBegin")->isEnabled(); });
    auto* panel = dynamic_cast<transfer::KestrelBackupDialog*>(window.device.GetBackupPanel());
    int64_t incomplete = 0;
    for (auto _ : state)
    {
        // Opening the selection is the player's part, not the backup's.
        state.PauseTiming();
        window.notices.clear();
        window.dialog->StartTransfer();
        if (!window.dialog->IsBackupPanelShown())
        {
            state.SkipWithError("the backup selection did not open");
            break;
        }
        panel->SetAll(0);
        if (auto* toggle = dynamic_cast<juce::ToggleButton*>(panel->FindPart("PresetBankAToggle")))
            toggle->setToggleState(true, juce::dontSendNotification);
        state.ResumeTiming();
        panel->buttonClicked(panel->FindFrameButton("OK"));
        // The window's own timers and wake-ups run from the message loop, each pass the one the editor's modal
        // run of the window makes; the end is told through that loop too.
        const auto limit = juce::Time::getMillisecondCounter() + 60000;
        while ((window.dialog->IsBusy() || window.notices.isEmpty()) && juce::Time::getMillisecondCounter() < limit)
            window.modalLoop.DispatchPromptly(1);
        incomplete += window.notices.contains("Backup complete.") ? 0 : 1;
    }
    state.counters["incomplete"] = static_cast<double>(incomplete);
    ReceiveFolder().deleteRecursively();
}
BENCHMARK(BM_TransferBackupBankThroughTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TransferBackupBankEngineAlone(benchmark::State& state)
{
    transferbench::IdleTransferWindow window;
    int64_t requests = 0, failures = 0;
    for (auto _ : state)
    {
        window.device.PrepareBackup(BankA(), juce::Time::getCurrentTime());
        transfer::BackupRequestInfo info;
        while (auto request = window.device.NextBackupRequest(info))
        {
            if (!transfer::IsRealSysEx(request->request))
                continue;
            window.engine->SubmitTransaction(request);
            while (request->GetState() == comm::SysExTransaction::Pending)
                request->WaitForChange(50);
            failures += request->GetState() == comm::SysExTransaction::Complete ? 0 : 1;
            ++requests;
        }
    }
    state.counters["requests"] = static_cast<double>(requests) / static_cast<double>(state.iterations());
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_TransferBackupBankEngineAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
}
