#include "controls/list/AutoVisibleLabel.h"
#include "controls/list/LumScrollableListCtrl.h"

void AutoVisibleLabel::editorShown(juce::TextEditor* shown)
{
    if (shown != nullptr)
        shown->setInputFilter(new juce::TextEditor::LengthAndCharacterRestriction(maxLength, allowedCharacters), true);
    setVisible(true);
    juce::Label::editorShown(shown);
}

void AutoVisibleLabel::editorAboutToBeHidden(juce::TextEditor* hidden)
{
    setVisible(false);
    juce::Label::editorAboutToBeHidden(hidden);
    if (auto* list = findParentComponentOfClass<LumScrollableListCtrl>())
        list->grabKeyboardFocus();
}
