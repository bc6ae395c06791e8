#include "comm/wire/FloatWord.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "device/FirmwareVersion.h"
#include "device/NexoDeviceManager.h"
#include "device/DeviceJobResults.h"
#include "effects/EffectManager.h"

namespace device
{
namespace
{
constexpr juce::uint32 kNamEffectId = kestrel::kFirstEffectIdNamPlayer;
constexpr juce::uint32 kNamNamesParamId = 0;
}

bool NexoDeviceManager::GetNamModelInfo(int slot, NamModelInfo& info) const
{
    const juce::ScopedLock lock(m_namLock);
    if (juce::isPositiveAndBelow(slot, m_namModels.size()))
    {
        info = m_namModels.getReference(slot);
        return true;
    }
    if (slot == m_namModels.size() && m_scratchpadValid)
    {
        info = m_scratchpadModel;
        return true;
    }
    return false;
}

void NexoDeviceManager::GetNamModelList(juce::Array<NamModelInfo>& list) const
{
    const juce::ScopedLock lock(m_namLock);
    list = m_namModels;
}

bool NexoDeviceManager::SetNamModelInfo(int slot, const NamModelInfo& info)
{
    const juce::ScopedLock lock(m_namLock);
    if (!juce::isPositiveAndBelow(slot, m_namModels.size()))
        return false;
    m_namModels.set(slot, info);
    return true;
}

bool NexoDeviceManager::SetNamScratchpadInfo(const NamModelInfo& info)
{
    int slotCount = 0;
    {
        const juce::ScopedLock lock(m_namLock);
        if (!m_scratchpadValid)
            return false;
        m_scratchpadModel = info;
        slotCount = m_namModels.size();
    }
    if (Effects() == nullptr)
        return true;
    if (const auto names = Effects()->FindParamDef(kNamEffectId, kNamNamesParamId))
    {
        if (names->GetValueTextCount() == slotCount)
            names->AppendValueText(info.Name());
        else
            names->SetValueText(slotCount, info.Name());
        names->SetChanged(true);
    }
    return true;
}

bool NexoDeviceManager::RefreshNamModels()
{
    auto& op = GetOperation(OP_REFRESH_NAM_MODELS);
    if (op.m_active || !Identity().versionKnown)
        return false;
    StartOperation(&op);
    return true;
}

void NexoDeviceManager::SendBooleanSetting(bool on)
{
    const auto model = GetModelId();
    if (!Identity().versionKnown || !(model == 18 || (model == 16 && FirmwareAtLeast(Identity().firmware, 1, 14))))
        return;
    juce::MidiMessage message;
    if (BuildCommand(comm::CommandIds::kSetValue, kestrel::kEffectIdGlobal, 114, comm::FloatToWord(on ? 1.0f : 0.0f),
                     message))
        SendRequest(message, 0, 3000);
}

void NexoDeviceManager::ClearNamModels()
{
    {
        const juce::ScopedLock lock(m_namLock);
        m_namModels.clearQuick();
        m_scratchpadModel = {};
        m_scratchpadValid = false;
    }
    if (Effects() != nullptr)
        Effects()->ClearValueLists(kNamEffectId, kNamNamesParamId);
}

void NexoDeviceManager::TakeNamModels()
{
    const auto slotCount = (int) GetNamSlotCount();
    auto* worker = JobWorker();
    if (worker == nullptr)
        return;
    const juce::ScopedLock lock(m_namLock);
    m_namModels.clearQuick();
    m_scratchpadModel = {};
    m_scratchpadValid = false;
    if (!worker->IsRunning())
        if (const auto* results = dynamic_cast<const DeviceJobResults*>(worker))
            m_namModels = results->GetNamModels();
    if (IsNamAvailable() && m_namModels.size() > slotCount)
    {
        m_scratchpadModel = m_namModels.getLast();
        m_scratchpadValid = true;
        m_namModels.removeLast();
    }
}
}
