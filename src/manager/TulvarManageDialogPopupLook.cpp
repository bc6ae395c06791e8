#include "manager/TulvarManageDialog.h"

namespace manager
{
void TulvarManageDialog::ReadPopupColours(const juce::XmlElement* popupColours)
{
    if (popupColours == nullptr)
        return;
    setLookAndFeel(nullptr);
    m_popupLookAndFeel = std::make_unique<ManagePopupLookAndFeel>();
    m_popupWindowColours = m_popupLookAndFeel->ReadColours(*popupColours, m_links.skin);
    // Alerts of the window take the look of the component they belong to.
    setLookAndFeel(m_popupLookAndFeel.get());
    if (m_list != nullptr && m_popupWindowColours.editColoursPresent)
    {
        const auto& c = m_popupWindowColours;
        m_list->SetEditorColour(juce::TextEditor::backgroundColourId, c.editBackground);
        m_list->SetEditorColour(juce::TextEditor::textColourId, c.editText);
        m_list->SetEditorColour(juce::TextEditor::outlineColourId, c.editBorder);
        m_list->SetEditorColour(juce::TextEditor::focusedOutlineColourId, c.editBorder);
        m_list->SetEditorColour(juce::TextEditor::highlightColourId, c.editHighlight);
    }
}
}
