#include "blockeditor/EffectEditorContent.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectNames.h"

namespace blockeditor
{
namespace remotepage
{
}

bool EffectEditorContent::IsRemotePage() const
{
    return m_effectId == kestrel::kEffectIdGlobal && m_page != nullptr && m_page->name == "MIDI/Remote";
}

bool EffectEditorContent::IsSequencerPage() const
{
    return m_effectId == kestrel::kEffectIdControllers && m_page != nullptr && m_page->name == "Sequencer";
}

void EffectEditorContent::ShowRemotePanel()
{
    if (!IsRemotePage())
        return;
    if (m_remotePanel == nullptr)
    {
        m_remotePanel = std::make_unique<MidiRemotePanel>(m_services.controls, this);
        m_remotePanel->setBounds(0, 0, 425, 360);
        const char* names[] = { "Bypass", "Channel", "External", "Looper", "Other", "Mapping" };
        for (int i = 0; i < RemotePageCount; ++i)
            m_remotePanel->AddPage(i, names[i]);
        auto* device = m_services.device;
        const int model = device != nullptr ? device->GetModelId() : 0;
        m_remotePanel->BuildRemoteControls(CollectRemoteBlocks(
            model, [device](int id) { return device != nullptr && device->IsEffectIdAvailable(id); },
            [](int id) {
                juce::String name;
                effects::GetEffectName(static_cast<std::uint32_t>(id), name);
                return name;
            }));
    }
    m_remotePanel->setTopLeftPosition(830, 30);
    m_remotePanel->addListener(this);
    addAndMakeVisible(*m_remotePanel);
    ShowRemoteTabValues();
}

void EffectEditorContent::DropRemotePanel()
{
    if (m_remotePanel == nullptr)
        return;
    removeChildComponent(m_remotePanel.get());
    m_remotePanel.reset();
}

const juce::Array<LUMEffectParam*>& EffectEditorContent::RemoteTabControls() const
{
    static const juce::Array<LUMEffectParam*> none;
    return m_remotePanel != nullptr ? m_remotePanel->GetControlList(m_remotePanel->getCurrentTabIndex()) : none;
}

void EffectEditorContent::ShowRemoteTabValues()
{
    const auto channel = static_cast<std::uint32_t>(CurrentChannelOf(kestrel::kEffectIdGlobal));
    for (auto* control : RemoteTabControls())
    {
        if (control->paramId == 0xFFFF)
            continue;
        SendCommand26(kestrel::kEffectIdGlobal, control->paramId);
        effects::ChannelParamValue stored;
        if (m_services.effects == nullptr
            || !m_services.effects->GetChannelValue(kestrel::kEffectIdGlobal, control->paramId, channel, stored))
            continue;
        comm::ParamValueEntry entry;
        entry.effectId = kestrel::kEffectIdGlobal;
        entry.parameterId = control->paramId;
        entry.text = stored.valueText;
        entry.value = stored.value;
        entry.integerValue = stored.integerValue;
        UpdateControlsFromValue(control, entry);
    }
}

void EffectEditorContent::OnPageChanged()
{
    // Values still waiting to be merged belong to the page left: they go out now.
    FlushCoalescing();
    ShowRemoteTabValues();
}
}
