/*
 * Links the tap and hold rows of the editor to the device. CurrentRowsContext gathers what the
 * rows need to know about device and settings, OnRowReply passes row replies to m_rowsView, and
 * SendCustomLabel, PasteFunction and ResetFunction carry edits out through m_conversation. The row
 * view works out the values; the code here supplies the conversation, the prompts and the flags
 * that follow.
 */
#include "app/NexoGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "footctrl/perpreset/PPSwitchEditor.h"

namespace footctrl
{
RowsContext PPSwitchEditor::CurrentRowsContext() const
{
    // A source that is absent leaves its field at the default, so the band stays unset until the
    // device's version is known.
    RowsContext context;
    if (m_services.device != nullptr && m_services.device->Identity().versionKnown)
        context.band = device::FcBandOf(m_services.device->Identity().firmware);
    context.presetsPerBank = m_rows.GetPresetsPerBank().value;
    if (m_services.device != nullptr)
        m_services.device->GetPresetNames(context.presetNames, false);
    if (m_settings != nullptr)
        context.firstPresetNumber = m_settings->m_presetDisplayOffset;
    return context;
}

// Refilled at each opening from the device's own definition of the first per-preset switch's tap category.
void PPSwitchEditor::FillCategoryLists()
{
    const auto definition = m_services.effects != nullptr
                                ? m_services.effects->FindParamDef(fcparam::kPresetFcEffect, ppparam::TapCategory(0))
                                : nullptr;
    m_rowsView.FillCategoryLists(definition != nullptr ? definition->GetValueTexts() : juce::StringArray());
}

void PPSwitchEditor::OnRowReply(const RowReplyInfo& reply)
{
    // A switch set to Default lights in its category's colour.
    if (reply.what == RowReply::CategoryColour)
        for (int sw = 0; sw < ppparam::kSwitchCount; ++sw)
            RefreshSwitch(sw);
    if (m_rowsView.OnRowReply(reply))
        m_refreshNeeded = true;
}

void PPSwitchEditor::SendCustomLabel(bool tap, const juce::String& text)
{
    // A label goes out as separate sets, one for each parameter and code pair the row view
    // returns.
    for (const auto& [parameter, code] : m_rowsView.CustomLabelValues(tap, text))
    {
        jassert(juce::isPositiveAndBelow(parameter, 0x10000));
        m_conversation.SetParameter({ fcparam::kPresetFcEffect, static_cast<juce::uint16>(parameter),
                                      comm::CommandIds::kSetValue, static_cast<float>(code) },
                                    false, nullptr);
    }
}

void PPSwitchEditor::PasteFunction(bool tap)
{
    // A negative result leaves the parameter awaited from an earlier paste in place.
    const int awaited = m_rowsView.PasteFunction(tap, m_functionClipboard, m_conversation, Prompts(), this);
    if (awaited >= 0)
        m_awaitedPasteParameter = awaited;
}

void PPSwitchEditor::ResetFunction(bool tap)
{
    m_rowsView.ResetFunction(tap, m_conversation, Prompts(), this);
}

LUMPaintedButton* PPSwitchEditor::GetRowButton(const juce::String& name) const
{
    // Matches the names BuildFunctionsGroup sets, such as "btnTapCopy"; null when the skin gave no
    // such button.
    for (const auto& button : m_rowButtons)
        if (button->getName() == name)
            return button.get();
    return nullptr;
}
}
