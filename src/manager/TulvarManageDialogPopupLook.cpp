#include "manager/TulvarManageDialog.h"
#include "app/UiPrompts.h"

namespace manager
{
void TulvarManageDialog::ReadPopupColours(const juce::XmlElement* popupColours)
{
    if (popupColours == nullptr)
        return;
    LendTooltipLook(false);
    setLookAndFeel(nullptr);
    m_popupLookAndFeel = std::make_unique<ManagePopupLookAndFeel>();
    m_popupWindowColours = m_popupLookAndFeel->ReadColours(*popupColours, m_session.links.skin);
    m_session.menuLook = m_popupLookAndFeel.get();
    // The window's alerts are made by its look, and the prompts draw their primary button in these colours.
    setLookAndFeel(m_popupLookAndFeel.get());
    setColour(app::UiPrompts::kPrimaryButtonFillColourId, m_popupWindowColours.primaryButtonFill);
    setColour(app::UiPrompts::kPrimaryButtonTextColourId, m_popupWindowColours.primaryButtonText);
    LendTooltipLook(isVisible());
    if (m_list != nullptr && m_popupWindowColours.editColoursPresent)
    {
        const auto& c = m_popupWindowColours;
        m_list->look.SetEditorColour(juce::TextEditor::backgroundColourId, c.editBackground);
        m_list->look.SetEditorColour(juce::TextEditor::textColourId, c.editText);
        m_list->look.SetEditorColour(juce::TextEditor::outlineColourId, c.editBorder);
        m_list->look.SetEditorColour(juce::TextEditor::focusedOutlineColourId, c.editBorder);
        m_list->look.SetEditorColour(juce::TextEditor::highlightColourId, c.editHighlight);
    }
}

void TulvarManageDialog::visibilityChanged()
{
    LendTooltipLook(isVisible());
}

void TulvarManageDialog::LendTooltipLook(bool lend)
{
    const auto& lendLook = m_session.links.lendTooltipLook;
    if (lendLook && m_popupLookAndFeel != nullptr)
        lendLook(lend ? m_popupLookAndFeel.get() : nullptr);
}
}
