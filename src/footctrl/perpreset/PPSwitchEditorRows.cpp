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
    RowsContext context;
    if (m_services.device != nullptr && m_services.device->IsVersionKnown())
        context.band = device::FcBandOf(m_services.device->GetFirmware());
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
    if (m_rowsView.OnRowReply(reply))
        m_refreshNeeded = true;
}

void PPSwitchEditor::SendCustomLabel(bool tap, const juce::String& text)
{
    for (const auto& [parameter, code] : m_rowsView.CustomLabelValues(tap, text))
        SetParameter({ fcparam::kPresetFcEffect, static_cast<juce::uint16>(parameter), comm::CommandIds::kSetValue,
                       static_cast<float>(code) },
                     false, nullptr);
}
void PPSwitchEditor::PasteFunction(bool tap)
{
    if (!m_functionClipboard.valid)
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Function clipboard has no data.", this);
        return;
    }
    const auto requests = m_rowsView.PasteRequests(tap, m_functionClipboard);
    for (const auto& request : requests)
        SetParameter(request, false, nullptr);
    m_awaitedPasteParameter = requests.back().parameterId;
}

void PPSwitchEditor::ResetFunction(bool tap)
{
    const auto question = juce::String(tap ? "Reset tap function for switch %d?" : "Reset hold function for switch %d?")
                              .replace("%d", juce::String(m_currentSwitch + 1));
    if (!Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", this))
        return;
    for (const auto& request : m_rowsView.ResetRequests(tap))
        SetParameter(request, false, nullptr);
}

LUMPaintedButton* PPSwitchEditor::GetRowButton(const juce::String& name) const
{
    for (const auto& button : m_rowButtons)
        if (button->getName() == name)
            return button.get();
    return nullptr;
}
}
