#include "app/UiPrompts.h"
#include "footctrl/editor/FcSwitchEditor.h"

namespace footctrl
{
void FcSwitchEditor::CopyFunction(bool tap)
{
    const auto& values = m_rows.Column(tap);
    m_functionClipboard.valid = true;
    m_functionClipboard.category = values.category.value;
    m_functionClipboard.function = values.function.value;
    m_functionClipboard.display = values.display.value;
    m_functionClipboard.custom = values.custom.text;
    for (int k = 0; k < fcparam::kValueCount; ++k)
        m_functionClipboard.values[static_cast<size_t>(k)] = values.values[k].value;
}

// Either column pastes whatever column was copied, into the switch being edited.
void FcSwitchEditor::PasteFunction(bool tap)
{
    if (!m_functionClipboard.valid)
    {
        Warn("Function clipboard has no data.");
        return;
    }
    const int layout = m_rows.GetLayout();
    const int sw = m_rows.GetSwitch();
    SendValue(RowMirror::CategoryParameter(tap, layout, sw), m_functionClipboard.category, false);
    SendValue(RowMirror::FunctionParameter(tap, layout, sw), m_functionClipboard.function, false);
    SendValue(RowMirror::DisplayParameter(tap, layout, sw), m_functionClipboard.display, false);
    SendCustomLabel(tap, m_functionClipboard.custom);
    for (int k = 0; k < fcparam::kValueCount; ++k)
        SendValue(RowMirror::ValueParameter(tap, layout, sw, k), m_functionClipboard.values[static_cast<size_t>(k)],
                  false);
    m_awaitedPasteParameter = RowMirror::ValueParameter(tap, layout, sw, fcparam::kValueCount - 1);
}

// Asks first; the device then resets the category, function, display and six values (not the custom label).
void FcSwitchEditor::ResetFunction(bool tap)
{
    const int layout = m_rows.GetLayout();
    const int sw = m_rows.GetSwitch();
    const auto question = juce::String(tap ? "Reset tap function for switch %d?" : "Reset hold function for switch %d?")
                              .replace("%d", juce::String(sw + 1));
    if (!Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", nullptr))
        return;
    std::vector<int> parameters = { RowMirror::CategoryParameter(tap, layout, sw),
                                    RowMirror::FunctionParameter(tap, layout, sw),
                                    RowMirror::DisplayParameter(tap, layout, sw) };
    for (int k = 0; k < fcparam::kValueCount; ++k)
        parameters.push_back(RowMirror::ValueParameter(tap, layout, sw, k));
    for (const int parameter : parameters)
        SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(parameter),
                       comm::CommandIds::kResetValue, 0.0f },
                     false, nullptr);
}
}
