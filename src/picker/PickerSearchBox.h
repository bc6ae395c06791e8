#pragma once
#include "picker/PickerControls.h"
#include <functional>

namespace picker
{
// The picker's search field and its clear button: the text the list is searched by, the placeholder shown while
// it is empty, and the editor that takes the keys while a search is typed. Each change typed in the editor is
// handed to onTyped.
class PickerSearchBox : private juce::TextEditor::Listener
{
public:
    explicit PickerSearchBox(const PickerControls& controls) : m_controls(controls) {}
    ~PickerSearchBox() override;

    std::function<void(const juce::String& text)> onTyped;

    juce::String GetText() const;
    void SetText(const juce::String& text);
    // text, or the skin's placeholder when empty.
    void SetPlaceholder(const juce::String& text);
    bool IsEditing() const;
    // The clear button shows unless the skin hides it while the field is empty.
    void UpdateClearButton();
    // Opens the editor with the keyboard focus and the caret at the end; false without a usable field.
    bool Focus();
    // Opens the editor for typing (F3); false without a field.
    bool OpenEditor();
    // The field's editor opened: its typing is followed and the clear button hides.
    void EditorOpened();

private:
    void WatchEditor();
    void textEditorTextChanged(juce::TextEditor& editor) override;

    const PickerControls& m_controls;
};
}
