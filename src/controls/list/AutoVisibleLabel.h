#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// A label that is visible only while its text editor is open; the editor takes its length and character limits.
class AutoVisibleLabel : public juce::Label
{
public:
    int maxLength = 0;
    juce::String allowedCharacters;

protected:
    void editorShown(juce::TextEditor* editor) override;
    void editorAboutToBeHidden(juce::TextEditor* editor) override;
};
