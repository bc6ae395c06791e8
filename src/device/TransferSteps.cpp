/*
 * Puts an operation's SysEx data on the engine's shared sender and later judges how that transfer
 * ended. A preset paste first converts and addresses the data in place, then takes the same path
 * as a plain transfer. The operation carries the state between calls: m_transferQueued marks a
 * transfer of its own, and m_busy says the sender is still occupied.
 */
#include "device/TransferSteps.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "device/jobs/PresetImport.h"
#include <cmath>

namespace device
{
comm::SysExMultiMsgTimer* TransferSteps::Sender() const
{
    return m_engine != nullptr ? &m_engine->GetMultiMsgSender() : nullptr;
}

bool TransferSteps::IsSenderBusy() const
{
    const auto* sender = Sender();
    return sender != nullptr && sender->IsBusy();
}

void TransferSteps::RunTransfer(PresetStateMachine& op, juce::uint8 model)
{
    auto* sender = Sender();
    if (sender == nullptr)
        return;
    op.m_busy = IsSenderBusy();
    // A busy sender leaves m_busy set and the data unqueued, so a later call can start afresh.
    if (op.m_busy || op.m_sendData.isEmpty())
        return;
    sender->ResetState();
    sender->QueueBytes(op.m_sendData.getData(), op.m_sendData.getSize(), model);
    sender->StartSending(1);
    op.m_transferQueued = true;
}

void TransferSteps::RunPresetPaste(PresetStateMachine& op, juce::uint8 model)
{
    // Tested before the data is prepared, because the two calls below change m_sendData in place.
    op.m_busy = IsSenderBusy();
    if (op.m_busy)
        return;
    const char* error = nullptr;
    if (!CheckSysExHeader(model, op.m_sendData))
        error = "Import Preset Error: Unable to convert preset data.";
    else if (!SetPresetDestination(model, op.m_location, op.m_location2, op.m_sendData))
        error = "Import Preset Error: Unable to set destination preset number.";
    if (error != nullptr)
    {
        // Nothing is queued on this path and m_busy is already false.
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", error);
        return;
    }
    RunTransfer(op, model);
}

bool TransferSteps::CheckOutcome(PresetStateMachine& op)
{
    auto* sender = Sender();
    op.m_busy = false;
    if (sender == nullptr || !op.m_transferQueued)
        return true;
    if (IsSenderBusy())
    {
        op.m_busy = true;
        return false;
    }
    // The state is read only once the sender is idle; while it is busy the end is still open.
    const auto state = sender->GetState();
    if (state == comm::SysExMultiMsgTimer::Refused)
        op.m_refusalCode = sender->GetRefusalCode();
    if (state == comm::SysExMultiMsgTimer::Refused || state == comm::SysExMultiMsgTimer::OutputClosed
        || state == comm::SysExMultiMsgTimer::TransactionFailed || state == comm::SysExMultiMsgTimer::Stopped)
    {
        op.Finish(app::kStateMachineFailed);
        return false;
    }
    return true;
}

double TransferSteps::DownloadProgress() const
{
    const auto* sender = Sender();
    if (sender == nullptr)
        return 0.0;
    const auto progress = sender->GetProgress();
    // jlimit would let a NaN through, as both its comparisons fail, so a non-finite value becomes
    // 0 first.
    return std::isfinite(progress) ? juce::jlimit(0.0, 1.0, progress) : 0.0;
}

bool TransferSteps::CheckSysExHeader(juce::uint8 model, juce::MemoryBlock& data)
{
    const juce::ScopedLock lock(m_sysExFileLock);
    return jobs::CheckSysExHeader(model, data, m_translator);
}

bool TransferSteps::SetPresetDestination(juce::uint8 model, juce::uint16 bank, juce::uint16 number,
                                         juce::MemoryBlock& data)
{
    const juce::ScopedLock lock(m_sysExFileLock);
    return jobs::SetPresetDestination(model, bank, number, data);
}
}
