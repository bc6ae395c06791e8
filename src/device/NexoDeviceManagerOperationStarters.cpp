#include "device/NexoDeviceManager.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/FixedEffectIds.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace device
{
void NexoDeviceManager::RequestPresetChange(juce::uint32 preset, bool prompt)
{
    if (m_runner.IsRunning(OP_CHANGE_PRESET))
        return;
    PresetStateBlock current;
    const bool edited = m_presetState.Get(current) && current.edited != 0;
    if (prompt && edited && m_links.promptWhenEdited && m_links.promptWhenEdited()
        && !m_prompts.AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                  "The current preset is edited.\nDo you want to change preset?", "OK", "Cancel"))
        return;
    if (auto* op = StartIdleOperation(OP_CHANGE_PRESET))
        op->m_argumentB = preset;
}

void NexoDeviceManager::RevertPreset()
{
    PresetStateBlock current;
    if (!m_presetState.Get(current))
        return;
    if (auto* op = StartIdleOperation(OP_REVERT_PRESET))
        op->m_argumentB = current.presetNumber;
}

// The list of presets takes the saved name once the device has stored the preset; a save that ends otherwise
// says so (see EndPresetSave).
void NexoDeviceManager::SavePreset(juce::uint32 preset)
{
    auto* op = StartIdleOperation(OP_SAVE_PRESET);
    if (op == nullptr)
        return;
    op->m_argumentB = preset;
    op->m_reportFailure = false;
    PresetStateBlock current;
    op->m_text = m_presetState.Get(current) ? current.presetName : juce::String();
}

void NexoDeviceManager::SetPresetName(const juce::String& name)
{
    if (auto* op = StartIdleOperation(OP_SET_PRESET_NAME))
        op->m_text = name;
}

void NexoDeviceManager::SetSceneName(juce::uint32 scene, const juce::String& name)
{
    if (auto* op = StartIdleOperation(OP_SET_SCENE_NAME))
    {
        op->m_argumentB = scene;
        op->m_text = name;
    }
}

void NexoDeviceManager::ChangeScene(juce::uint32 scene)
{
    if (auto* op = StartIdleOperation(OP_CHANGE_SCENE))
        op->m_argumentB = scene;
}

// Changes made while "Set Channel" runs join its queue and are sent in order.
void NexoDeviceManager::SetChannel(juce::uint16 effectId, juce::uint16 channel, bool allScenes)
{
    if (effectId == 0 || effects::IsNamedShuntId(effectId))
        return;
    if (allScenes)
    {
        if (auto* op = StartIdleOperation(OP_SET_CHANNEL_ALL_SCENES))
            op->m_argumentA = ((juce::uint32) channel << 16) | effectId;
        return;
    }
    auto& op = m_runner.Get(OP_SET_CHANNEL);
    if (!op.m_active)
        m_runner.Start(&op);
    op.m_channelChanges.add(((juce::uint64) channel << 32) | effectId);
}

bool NexoDeviceManager::InsertBlocks(const juce::Array<juce::uint32>& entries)
{
    if (m_runner.IsRunning(OP_INSERT_BLOCK))
        return false;
    if (entries.isEmpty())
        return true;
    auto* op = StartIdleOperation(OP_INSERT_BLOCK);
    op->m_insertEntries.addArray(entries);
    op->m_loopLimit = (juce::uint32) entries.size();
    op->m_cell = entries.getFirst() & 0xFF;
    op->m_effectId = entries.getFirst() >> 16;
    m_effectIds.ForgetRefusals();
    return true;
}

void NexoDeviceManager::InsertBlockAt(juce::uint8 cell, juce::uint16 effectId)
{
    InsertBlocks({ (juce::uint32) cell | ((juce::uint32) effectId << 16) });
}

void NexoDeviceManager::SwapBlocks(juce::uint16 effectId, juce::uint32 sourceCell, juce::uint32 targetCell,
                                   juce::uint8 flag)
{
    if (auto* op = StartIdleOperation(OP_SWAP_BLOCKS))
    {
        op->m_effectId = effectId;
        op->m_deleteCells = { sourceCell, targetCell };
        op->m_swapFlag = flag;
    }
}

bool NexoDeviceManager::StartDownload(const juce::MemoryBlock* data)
{
    if (data == nullptr || data->isEmpty())
        return false;
    auto* op = StartIdleOperation(OP_DOWNLOAD);
    if (op == nullptr)
        return false;
    op->m_sendData = *data;
    op->m_fullProgress = false;
    return true;
}

bool NexoDeviceManager::StartCabExport(juce::uint32 location)
{
    auto* op = StartIdleOperation(OP_EXPORT_USER_CAB);
    if (op == nullptr)
        return false;
    op->m_argumentB = location;
    return true;
}

bool NexoDeviceManager::StartCabImport(const juce::MemoryBlock& sysex)
{
    if (sysex.isEmpty())
        return false;
    auto* op = StartIdleOperation(OP_IMPORT_USER_CAB);
    if (op == nullptr)
        return false;
    op->m_sendData = sysex;
    return true;
}

// ---------------------------------------------------------------- lookups of the current preset

void NexoDeviceManager::GetPresetNames(juce::StringArray& names, bool withLiveName) const
{
    names.clearQuick();
    if (Effects() != nullptr)
        if (const auto list = Effects()->FindParamDef(kestrel::kEffectIdGlobal, kPresetNamesParamId))
            for (const auto& text : list->GetValueTexts())
                names.add(text.trim().isEmpty() ? juce::String("<EMPTY>") : text.trim());
    PresetStateBlock current;
    if (!withLiveName || !m_presetState.Get(current) || current.edited == 0)
        return;
    if ((int) current.presetNumber < names.size())
        names.set((int) current.presetNumber, current.presetName);
    else
        names.add(current.presetName);
}

void NexoDeviceManager::SetListedPresetName(juce::uint32 preset, const juce::String& name)
{
    if (Effects() == nullptr)
        return;
    const auto names = Effects()->FindParamDef(kestrel::kEffectIdGlobal, kPresetNamesParamId);
    if (names == nullptr || preset >= static_cast<juce::uint32>(names->GetValueTexts().size()))
        return;
    names->SetValueText(static_cast<int>(preset), name);
    names->SetChanged(true);
}
}
