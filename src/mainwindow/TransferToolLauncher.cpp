/*
 * Defers each request to open the tool to an asynchronous update, then runs the tool modally from
 * there. The pending file carries the request across that gap, and m_transferTool marks a run in
 * progress so that further requests are dropped. Around the run the device lock is released and
 * taken again, and only then are the changed lists refreshed.
 */
#include "app/KvGlobalConfiguration.h"
#include "comm/engine/MidiProcessing.h"
#include "device/NexoDeviceManager.h"
#include "mainwindow/TransferToolLauncher.h"
#include "transfer/PakrunDialog.h"
#include "transfer/ToolTrace.h"
#include "transfer/TransferToolRun.h"

namespace mainwindow
{
void TransferToolLauncher::OpenTransferTool()
{
    if (m_transferTool != nullptr)
        return;
    // Clears a file left by a request that has not run yet. Pending updates merge into one, so the
    // latest request decides what the tool loads.
    m_pendingTransferFile = juce::File();
    triggerAsyncUpdate();
}

void TransferToolLauncher::OpenTransferToolWithFile(const juce::String& path)
{
    // juce::File expects an absolute path, so a relative or empty one is ignored.
    if (m_transferTool != nullptr || !juce::File::isAbsolutePath(path))
        return;
    m_pendingTransferFile = juce::File(path);
    triggerAsyncUpdate();
}

void TransferToolLauncher::EndIdleTransferTool()
{
    if (m_transferTool == nullptr || m_transferTool->IsBusy())
        return;
    // Ending the modal state lets the blocked run in handleAsyncUpdate return and carry on with
    // its clean-up.
    if (auto* window = m_transferTool->findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(0);
}

void TransferToolLauncher::handleAsyncUpdate()
{
    if (m_transferTool != nullptr)
        return;
    // Taken and cleared before the run, so the file is loaded once and not again by a later plain
    // opening.
    const auto sendFile = m_pendingTransferFile;
    m_pendingTransferFile = juce::File();
    // The device lock is a per-process file lock: the tool taking and releasing the same name would drop the
    // editor's hold on it. The editor lets go for the run and takes it back afterwards.
    auto* lock = m_links.deviceLock;
    // Remembered so that an editor without the lock beforehand does not claim one afterwards.
    const bool heldLock = lock != nullptr && *lock != nullptr;
    if (heldLock)
    {
        (*lock)->exit();
        lock->reset();
    }
    auto* siteSettings = m_links.settings != nullptr ? m_links.settings->GetPropertiesFile() : nullptr;
    jassert(m_links.prompts != nullptr);
    const auto outcome = transfer::RunTransferTool(
        m_links.engine, m_links.clock, *m_links.prompts,
        [this](transfer::PakrunDialog* dialog) { m_transferTool = dialog; }, sendFile, siteSettings, m_links.launcher);
    if (heldLock && m_links.engine != nullptr && m_links.device != nullptr)
    {
        // The port names are read after the run, so the lock is requested for the ports the engine
        // has now.
        juce::String input, output;
        m_links.engine->GetInputPortName(true, input);
        m_links.engine->GetOutputPortName(true, output);
        comm::CheckDeviceInUse(*lock, m_links.device->GetModelId(), input, output, m_links.engine->GetInProcessPorts(),
                               nullptr);
    }
    if (outcome.opened)
        RefreshAfterTransfer(outcome);
}

void TransferToolLauncher::RefreshAfterTransfer(const transfer::TransferToolOutcome& outcome)
{
    auto* device = m_links.device;
    // After firmware or a system restore the device restarts, and the editor reads everything again anyway.
    if (device == nullptr || outcome.firmwareSent)
        return;
    transfer::ToolTrace trace;
    const auto start = [device, &trace](int operation, juce::uint32 argument, const char* announcement) {
        // A refresh already running is not restarted, and none starts before the device's version
        // is known.
        if (device->Operations().IsRunning(operation) || !device->Identity().versionKnown)
            return;
        auto& op = device->Operations().Get(operation);
        device->Operations().Start(&op);
        op.m_argumentA = argument;
        trace.Announce(announcement);
    };
    if (outcome.presetsChanged)
        start(device::OP_REFRESH_PRESET_NAMES, 0, "refreshing preset names");
    if (outcome.cabsChanged)
        start(device::OP_REFRESH_CAB_NAMES, 0xFFFFFFFFu, "refreshing cab names");
    // NAM models have their own refresh call, made only when the device supports them.
    if (outcome.namModelsChanged && device->Features().IsNamSupported())
        device->Nam().RefreshNamModels();
}
}
