#include "app/NexoGlobalConfiguration.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "footctrl/editor/FcSwitchEditor.h"

namespace footctrl
{
void FcSwitchEditor::SetRingColour(int colour)
{
    SendValue(fcparam::RingColour(m_mirror.GetLayout(), m_currentSwitch), juce::jlimit(kRingDefault, kRingOff, colour),
              false);
}

RowsContext FcSwitchEditor::CurrentRowsContext() const
{
    RowsContext context;
    if (m_links.device != nullptr && m_links.device->Identity().versionKnown)
        context.band = device::FcBandOf(m_links.device->Identity().firmware);
    context.presetsPerBank = m_rows.GetPresetsPerBank().value;
    if (m_links.device != nullptr)
        m_links.device->GetPresetNames(context.presetNames, false);
    if (m_links.settings != nullptr)
        context.firstPresetNumber = m_links.settings->m_presetDisplayOffset;
    return context;
}

// The category lists name what the device's own definition of the first tap and hold categories names.
void FcSwitchEditor::FillCategoryLists()
{
    const auto definition =
        m_links.effects != nullptr ? m_links.effects->FindParamDef(fcparam::kFootControllerEffect, 0) : nullptr;
    m_rowsView.FillCategoryLists(definition != nullptr ? definition->GetValueTexts() : juce::StringArray());
}

void FcSwitchEditor::ClearFunctionRows()
{
    m_rowsView.Clear();
    m_override.RefreshPlaceholders();
}

void FcSwitchEditor::OnRowReply(const RowReplyInfo& reply)
{
    if (m_rowsView.OnRowReply(reply))
        m_refreshAll = true;
    if (reply.what == RowReply::ControllerNumbering
        && (m_rows.GetControllerNumbering().IsFirst() || m_rows.GetControllerNumbering().IsChanged()))
        SetShowAs(m_showAs);
}

// A row the player changed: the choice, a step or a reset goes to the parameter the row is bound to.
void FcSwitchEditor::OnRowControlChanged(LUMPaintedDropDown* dropDown, ParamChangeCode code)
{
    if (const auto request = m_rowsView.RowChangeRequest(dropDown, code))
        m_conversation.SetParameter(request->first, request->second, nullptr);
}

// Eleven characters, one a parameter, printable ASCII ("?" for any other) and 0 after the end.
void FcSwitchEditor::SendCustomLabel(bool tap, const juce::String& text)
{
    for (const auto& [parameter, code] : m_rowsView.CustomLabelValues(tap, text))
        SendValue(parameter, code, false);
}

void FcSwitchEditor::SendValue(int parameterId, int value, bool coalesce)
{
    jassert(juce::isPositiveAndBelow(parameterId, 0x10000));
    m_conversation.SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(parameterId),
                                  comm::CommandIds::kSetValue, static_cast<float>(value) },
                                coalesce, nullptr);
}
}
