/*
 * Holds the controls of the tuner's settings page and passes values both ways between them and the
 * device. The constructor creates no controls; Build does, and Clear removes them. A control's
 * change or action arrives through the listener methods and goes out by SendChange, while a reply
 * comes in through ApplyValue and is matched by parameter id.
 */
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
// The same colour as the body that TunerFrame::Paint fills, so the two have to change together for
// the page to blend in.
const juce::Colour kPageFill { 0xff2d2d2d };
}

TunerSettingsPage::TunerSettingsPage(comm::DeviceConversation& requests, const TunerSettingsLinks& links)
    : m_requests(requests), m_links(links), m_controls(*this)
{
}

TunerSettingsPage::~TunerSettingsPage()
{
    Clear();
}

bool TunerSettingsPage::Build()
{
    return m_controls.Build({ m_links.layouts, m_links.controls, m_links.device }, kestrel::kBlockTypeTuner,
                            [this](juce::Component& component) { addAndMakeVisible(component); });
}

void TunerSettingsPage::Clear()
{
    m_controls.Clear();
}

bool TunerSettingsPage::IsValueEditorOpen() const
{
    return m_controls.IsValueEditorOpen();
}

void TunerSettingsPage::paint(juce::Graphics& g)
{
    g.fillAll(kPageFill);
}

void TunerSettingsPage::ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value)
{
    SendChange(control, ValueChanged, value);
}

void TunerSettingsPage::ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t)
{
    SendChange(control, action, {});
}

void TunerSettingsPage::SendChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value)
{
    // 0xFFFF marks a control without a device parameter: nothing is sent for it, and TunerVisit
    // leaves the same id out of its polling.
    if (control.paramId != 0xFFFF)
        SendControlChange(control, code, value, m_links.effects, m_requests);
}

void TunerSettingsPage::ApplyValue(const comm::ParamValueEntry& entry)
{
    for (auto& control : m_controls.Get())
    {
        if (control->paramId != entry.parameterId)
            continue;
        ShowValueReply(*control, entry);
        return;
    }
}
}
