#include "controls/list/AutoVisibleLabel.h"
#include "controls/list/LumScrollableListCtrl.h"

void AutoVisibleLabel::editorShown(juce::TextEditor* editor)
{
    if (editor != nullptr)
        editor->setInputFilter(new juce::TextEditor::LengthAndCharacterRestriction(maxLength, allowedCharacters), true);
    setVisible(true);
    juce::Label::editorShown(editor);
}

void AutoVisibleLabel::editorAboutToBeHidden(juce::TextEditor* editor)
{
    setVisible(false);
    juce::Label::editorAboutToBeHidden(editor);
    if (auto* list = findParentComponentOfClass<LumScrollableListCtrl>())
        list->grabKeyboardFocus();
}
