#include "app/UiPrompts.h"
#include "footctrl/editor/FcSwitchEditor.h"

namespace footctrl
{
void FcSwitchEditor::CopyFunction(bool tap)
{
    m_functionClipboard = m_rowsView.CopyFunction(tap);
}

// Either column pastes whatever column was copied, into the switch being edited.
void FcSwitchEditor::PasteFunction(bool tap)
{
    if (!m_functionClipboard.valid)
    {
        Warn("Function clipboard has no data.");
        return;
    }
    const auto requests = m_rowsView.PasteRequests(tap, m_functionClipboard);
    for (const auto& request : requests)
        SetParameter(request, false, nullptr);
    m_awaitedPasteParameter = requests.back().parameterId;
}

// Asks first; the device then resets the category, function, display and six values (not the custom label).
void FcSwitchEditor::ResetFunction(bool tap)
{
    const auto question = juce::String(tap ? "Reset tap function for switch %d?" : "Reset hold function for switch %d?")
                              .replace("%d", juce::String(m_rows.GetSwitch() + 1));
    if (!Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", nullptr))
        return;
    for (const auto& request : m_rowsView.ResetRequests(tap))
        SetParameter(request, false, nullptr);
}
}
