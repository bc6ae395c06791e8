#include "device/NexoDeviceManager.h"
#include "device/jobs/PresetImport.h"

namespace device
{
bool NexoDeviceManager::PastePreset(juce::uint8 bank, juce::uint8 number, const juce::MemoryBlock& data)
{
    if (data.isEmpty())
        return false;
    auto* op = StartIdleOperation(OP_PASTE_PRESET);
    if (op == nullptr)
        return false;
    op->m_location = bank;
    op->m_location2 = number;
    op->m_sendData = data;
    op->m_fullProgress = false;
    return true;
}

bool NexoDeviceManager::CheckSysExHeader(juce::MemoryBlock& data)
{
    const juce::ScopedLock lock(m_sysExFileLock);
    return jobs::CheckSysExHeader(GetModelId(), data, m_links.translator);
}

bool NexoDeviceManager::SetPresetDestination(juce::uint16 bank, juce::uint16 number, juce::MemoryBlock& data)
{
    const juce::ScopedLock lock(m_sysExFileLock);
    return jobs::SetPresetDestination(bank, number, data);
}

// Waits for a transfer under way to end, then converts and addresses the data and sends it; data that
// cannot be prepared is reported and nothing is sent.
void NexoDeviceManager::RunPresetPasteStep(PresetStateMachine& op)
{
    op.m_busy = IsSenderBusy();
    if (op.m_busy)
        return;
    const char* error = nullptr;
    if (!CheckSysExHeader(op.m_sendData))
        error = "Import Preset Error: Unable to convert preset data.";
    else if (!SetPresetDestination(op.m_location, op.m_location2, op.m_sendData))
        error = "Import Preset Error: Unable to set destination preset number.";
    if (error != nullptr)
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", error);
        return;
    }
    RunTransferStep(op);
}
}
