/*
 * Keeps the names of the device's NAM models and sends new models to its scratchpad.
 * RefreshNamModels starts the operation that reads the names, and Take stores the job's list,
 * splitting off the scratchpad entry. m_lock guards the list, the scratchpad entry and its valid
 * flag together. The three upload methods each build a block for the scratchpad bank and end in
 * StartDownload, after which DidLastDownloadComplete tells how the transfer went.
 */
#include "device/DeviceNamModels.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/FloatWord.h"
#include "device/DeviceJobResults.h"
#include "device/FirmwareVersion.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "nam/NamSysEx.h"

namespace device
{
namespace
{
constexpr juce::uint32 kNamEffectId = kestrel::kFirstEffectIdNamPlayer;
constexpr juce::uint32 kNamNamesParamId = 0;
}

DeviceNamModels::DeviceNamModels(NexoDeviceManager& device, effects::EffectManager* effects)
    : m_device(device), m_effects(effects)
{
}

bool DeviceNamModels::IsDeviceOnline() const
{
    return m_device.IsDeviceOnline();
}

bool DeviceNamModels::IsPortOpen() const
{
    // The engine link can be null, which counts as a closed port.
    const auto* engine = m_device.m_links.engine;
    return engine != nullptr && engine->IsConnected();
}

bool DeviceNamModels::IsNamSupported() const
{
    return m_device.Features().IsNamSupported();
}

juce::uint32 DeviceNamModels::GetNamSlotCount() const
{
    return m_device.Features().GetNamSlotCount();
}

juce::uint8 DeviceNamModels::GetModelId() const
{
    return m_device.GetModelId();
}

bool DeviceNamModels::StartDownload(const juce::MemoryBlock* data)
{
    return m_device.StartDownload(data);
}

bool DeviceNamModels::IsDownloadRunning() const
{
    return m_device.Operations().IsRunning(OP_DOWNLOAD);
}

double DeviceNamModels::GetDownloadProgress() const
{
    return m_device.GetDownloadProgress();
}

bool DeviceNamModels::IsNamAvailable() const
{
    return IsNamSupported();
}

bool DeviceNamModels::GetNamModelInfo(int slot, NamModelInfo& info) const
{
    const juce::ScopedLock lock(m_lock);
    if (juce::isPositiveAndBelow(slot, m_models.size()))
    {
        info = m_models.getReference(slot);
        return true;
    }
    // The scratchpad answers to the index just past the slots: with 4 slots loaded, 0 to 3 are
    // slots, 4 is the scratchpad and 5 fails. On failure info is left untouched.
    if (slot == m_models.size() && m_scratchpadValid)
    {
        info = m_scratchpadModel;
        return true;
    }
    return false;
}

void DeviceNamModels::GetNamModelList(juce::Array<NamModelInfo>& list) const
{
    const juce::ScopedLock lock(m_lock);
    list = m_models;
}

bool DeviceNamModels::SetNamModelInfo(int slot, const NamModelInfo& info)
{
    const juce::ScopedLock lock(m_lock);
    // This check is needed because Array::set appends when the index is past the end, which would
    // add a slot and shift the scratchpad's index.
    if (!juce::isPositiveAndBelow(slot, m_models.size()))
        return false;
    m_models.set(slot, info);
    return true;
}

bool DeviceNamModels::SetNamScratchpadInfo(const NamModelInfo& info)
{
    // Copied out under the lock, so that the effect model is updated after the lock is released.
    int slotCount = 0;
    {
        const juce::ScopedLock lock(m_lock);
        // Without a scratchpad entry from the last Take there is nothing to replace, so the call
        // is refused.
        if (!m_scratchpadValid)
            return false;
        m_scratchpadModel = info;
        slotCount = m_models.size();
    }
    if (m_effects == nullptr)
        return true;
    if (const auto names = m_effects->FindParamDef(kNamEffectId, kNamNamesParamId))
    {
        // The scratchpad's name belongs at index slotCount. With 4 slots, a list of 4 texts has no
        // such entry yet and gets one appended; a list of 5 has its entry 4 replaced.
        if (names->GetValueTextCount() == slotCount)
            names->AppendValueText(info.Name());
        else
            names->SetValueText(slotCount, info.Name());
        names->SetChanged(true);
    }
    return true;
}

bool DeviceNamModels::RefreshNamModels()
{
    auto& op = m_device.Operations().Get(OP_REFRESH_NAM_MODELS);
    // A refresh that is already running is not started twice, and none starts before the firmware
    // version is known.
    if (op.m_active || !m_device.Identity().versionKnown)
        return false;
    m_device.Operations().Start(&op);
    return true;
}

void DeviceNamModels::SendBooleanSetting(bool on)
{
    const auto model = GetModelId();
    const auto& identity = m_device.Identity();
    // Model 18 takes the setting with any known firmware, model 16 only from 1.14; for other
    // devices the call silently does nothing.
    if (!identity.versionKnown || !(model == 18 || (model == 16 && FirmwareAtLeast(identity.firmware, 1, 14))))
        return;
    juce::MidiMessage message;
    // The switch travels as the word of a float, 1.0 or 0.0. The request has a timeout of 3000 ms,
    // and the returned transaction is not kept here.
    if (m_device.BuildCommand(comm::CommandIds::kSetValue, kestrel::kEffectIdGlobal, 114,
                              comm::FloatToWord(on ? 1.0f : 0.0f), message))
        m_device.Operations().SendRequest(message, 0, 3000);
}

bool DeviceNamModels::UploadNamModel(const LUM_NAM::NAM_MODEL& model)
{
    if (!IsNamAvailable())
        return false;
    juce::MemoryBlock block;
    LUM_NAM::PackNamModelBlock(model, LUM_NAM::kNamScratchPadBank, 0, GetModelId(), block);
    return StartDownload(&block);
}

bool DeviceNamModels::UploadNamModelFromFile(const juce::File& file, juce::uint32* code)
{
    // When NAM is unavailable this returns before the loader runs, so code is not written; a
    // caller must not read it after every false.
    if (!IsNamAvailable())
        return false;
    juce::MemoryBlock block;
    if (!LUM_NAM::LoadNamModelForSlot(file, LUM_NAM::kNamScratchPadBank, GetModelId(), block, code))
        return false;
    return StartDownload(&block);
}

bool DeviceNamModels::UploadNamModelFromData(const juce::MemoryBlock& data)
{
    if (!IsNamAvailable())
        return false;
    juce::MemoryBlock block;
    if (!LUM_NAM::RetargetNamModelSyx(static_cast<const juce::uint8*>(data.getData()), data.getSize(),
                                      LUM_NAM::kNamScratchPadBank, 0, GetModelId(), block))
        return false;
    return StartDownload(&block);
}

bool DeviceNamModels::DidLastDownloadComplete() const
{
    const auto& op = m_device.Operations().Get(OP_DOWNLOAD);
    // m_active is checked as well because a result counts only once the operation has ended;
    // during a transfer the answer is false.
    return !op.m_active && op.m_result == app::kStateMachineCompleted;
}

void DeviceNamModels::Clear()
{
    {
        // The lock covers only the model's own data and is released before the effect model is
        // called.
        const juce::ScopedLock lock(m_lock);
        m_models.clearQuick();
        m_scratchpadModel = {};
        m_scratchpadValid = false;
    }
    if (m_effects != nullptr)
        m_effects->ClearValueLists(kNamEffectId, kNamNamesParamId);
}

void DeviceNamModels::Take(const DeviceJobResults* results)
{
    const auto slotCount = (int) GetNamSlotCount();
    const juce::ScopedLock lock(m_lock);
    // The old state goes first, so null results leave an empty list and no valid scratchpad.
    m_models.clearQuick();
    m_scratchpadModel = {};
    m_scratchpadValid = false;
    if (results != nullptr)
        m_models = results->GetNamModels();
    // One entry more than the device has slots means that the last is the scratchpad: with 4 slots
    // and 5 entries, the fifth moves to m_scratchpadModel and 4 stay. A list no longer than the
    // slot count leaves the scratchpad invalid.
    if (IsNamAvailable() && m_models.size() > slotCount)
    {
        m_scratchpadModel = m_models.getLast();
        m_scratchpadValid = true;
        m_models.removeLast();
    }
}
}
