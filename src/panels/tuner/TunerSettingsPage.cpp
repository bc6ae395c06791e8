#include "panels/tuner/TunerSettingsPage.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/ParamChangeCode.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "panels/paramrequests/ParamValueReplies.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvToggleCtrl.h"

namespace panels::tuner
{
namespace
{
const juce::Colour kPageFill { 0xff2d2d2d };
}

TunerSettingsPage::TunerSettingsPage(comm::KvComponentComm& requests, const TunerSettingsLinks& links)
    : m_requests(requests), m_links(links)
{
}

TunerSettingsPage::~TunerSettingsPage()
{
    Clear();
}

bool TunerSettingsPage::Build()
{
    Clear();
    if (m_links.layouts == nullptr || m_links.controls == nullptr)
        return false;
    const auto* variant =
        effects::EffectLayoutManager::FindVariant(m_links.layouts->FindEffectLayout(kestrel::kBlockTypeTuner), {});
    if (variant == nullptr)
        return false;
    effects::FirmwareVersion firmware;
    if (m_links.device != nullptr)
        firmware = effects::FirmwareVersion::FromDevice(m_links.device->GetFirmware().major,
                                                        m_links.device->GetFirmware().minor);
    const effects::EffectPage* page = nullptr;
    for (const auto& candidate : variant->pages)
        if (candidate->pageNumber == 0 && candidate->AppliesTo(firmware))
        {
            page = candidate.get();
            break;
        }
    if (page == nullptr)
        return false;
    int focusOrder = 0;
    for (const auto* list : { &page->controls, &page->parameterControls })
        for (const auto& entry : *list)
        {
            if (entry == nullptr || !entry->AppliesTo(firmware))
                continue;
            auto control = m_links.controls->CreateParameterCtrl(kestrel::kEffectIdGlobal, entry.get(), nullptr, false);
            if (control == nullptr)
                continue;
            control->addChangeListener(this);
            if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            {
                component->setExplicitFocusOrder(++focusOrder);
                addAndMakeVisible(component);
            }
            m_controls.push_back(std::move(control));
        }
    return true;
}

void TunerSettingsPage::Clear()
{
    for (auto& control : m_controls)
    {
        control->CloseValueEditor();
        control->removeChangeListener(this);
        if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            removeChildComponent(component);
    }
    m_controls.clear();
}

bool TunerSettingsPage::IsValueEditorOpen() const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [](const auto& control) { return control->IsValueEditorOpen(); });
}

void TunerSettingsPage::paint(juce::Graphics& g)
{
    g.fillAll(kPageFill);
}

void TunerSettingsPage::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    for (auto& control : m_controls)
        if (source == static_cast<juce::ChangeBroadcaster*>(control.get()))
        {
            if (control->paramId != 0xFFFF)
                SendChange(*control);
            return;
        }
}

void TunerSettingsPage::SendChange(LUMEffectParam& control)
{
    const auto request = RequestForControlChange(control, m_links.effects);
    if (!request)
        return;
    // A step waits for the device's answer before the next value poll asks again.
    if (const auto code = control.GetChangeCode(); code >= StepUp && code <= StepDownAlternate)
        control.valueRequest.pending = true;
    m_requests.SetParameter({ control.effectId, control.paramId, request->command, request->value }, request->coalesce,
                            nullptr);
}

void TunerSettingsPage::ApplyValue(const comm::ParamValueEntry& entry)
{
    for (auto& control : m_controls)
    {
        if (control->paramId != entry.parameterId)
            continue;
        ShowValueReply(*control, entry);
        return;
    }
}
}
