/*
 * Shows the label when its editor opens, after applying the input limits, and on closing hides it
 * and returns keyboard focus to the enclosing list, if there is one.
 */
#include "controls/list/AutoVisibleLabel.h"
#include "appui/ClipboardText.h"
#include "controls/list/LumScrollableListCtrl.h"

void AutoVisibleLabel::editorShown(juce::TextEditor* shown)
{
    if (shown != nullptr)
        appui::GuardTextInput(*shown, maxLength, allowedCharacters);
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
