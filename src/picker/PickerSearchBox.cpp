/*
 * Reads and writes the search text through whichever holds it: the open editor, or the field
 * itself when no editor is open. The box registers itself as a listener on that editor, so typing
 * reaches onTyped. It keeps only a reference to the controls, which must outlive it because even
 * the destructor uses them.
 */
#include "picker/PickerSearchBox.h"

namespace picker
{
PickerSearchBox::~PickerSearchBox()
{
    // An editor that is still open must not keep a pointer to a destroyed listener.
    if (auto* search = m_controls.GetSearchField())
        if (auto* editor = search->GetEditor())
            editor->removeListener(this);
}

juce::String PickerSearchBox::GetText() const
{
    auto* search = m_controls.GetSearchField();
    if (search == nullptr)
        return {};
    if (auto* editor = search->GetEditor())
        return editor->getText();
    return search->GetText();
}

void PickerSearchBox::SetText(const juce::String& text)
{
    auto* search = m_controls.GetSearchField();
    if (search == nullptr)
        return;
    // The false suppresses the change message, so text set in code does not reach onTyped; a
    // caller that wants the list to follow rebuilds it.
    if (auto* editor = search->GetEditor())
        editor->setText(text, false);
    search->SetText(text);
    UpdateClearButton();
}

void PickerSearchBox::SetPlaceholder(const juce::String& text)
{
    auto* search = m_controls.GetSearchField();
    const auto& extras = m_controls.GetExtras();
    if (search == nullptr)
        return;
    search->placeholderText = text.isNotEmpty() ? text : extras.placeholderText;
    search->placeholderColour = extras.placeholderColour;
    search->repaint();
}

bool PickerSearchBox::IsEditing() const
{
    auto* search = m_controls.GetSearchField();
    return search != nullptr && search->IsEditing();
}

void PickerSearchBox::UpdateClearButton()
{
    if (auto* searchClear = m_controls.GetSearchClearButton())
        searchClear->setVisible(!m_controls.GetExtras().hideClearWhenEmpty || GetText().isNotEmpty());
}

bool PickerSearchBox::Focus()
{
    auto* search = m_controls.GetSearchField();
    if (search == nullptr || !search->isShowing() || !search->isEnabled())
        return false;
    // A closed field has no editor to watch or focus, so ShowEditor comes first.
    search->ShowEditor();
    WatchEditor();
    if (auto* editor = search->GetEditor())
    {
        editor->grabKeyboardFocus();
        editor->moveCaretToEnd();
    }
    return true;
}

bool PickerSearchBox::OpenEditor()
{
    auto* search = m_controls.GetSearchField();
    if (search == nullptr)
        return false;
    search->ShowEditor();
    EditorOpened();
    return true;
}

void PickerSearchBox::EditorOpened()
{
    WatchEditor();
    if (auto* searchClear = m_controls.GetSearchClearButton())
        searchClear->setVisible(false);
}

void PickerSearchBox::WatchEditor()
{
    if (auto* search = m_controls.GetSearchField())
        if (auto* editor = search->GetEditor())
            editor->addListener(this); // a listener already added is not added twice
}

void PickerSearchBox::textEditorTextChanged(juce::TextEditor& editor)
{
    // A change from an editor the field no longer uses is ignored, as is one that arrives while
    // onTyped is unset.
    auto* search = m_controls.GetSearchField();
    if (search != nullptr && &editor == search->GetEditor() && onTyped)
        onTyped(editor.getText());
}
}
