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
    const int awaited = m_rowsView.PasteFunction(tap, m_functionClipboard, m_conversation, Prompts(), this);
    if (awaited >= 0)
        m_awaitedPasteParameter = awaited;
}

// Asks first; the device then resets the category, function, display and six values (not the custom label).
void FcSwitchEditor::ResetFunction(bool tap)
{
    m_rowsView.ResetFunction(tap, m_conversation, Prompts(), nullptr);
}
}
