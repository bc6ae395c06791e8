#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace appui
{
// Text the program puts on the system clipboard: valid UTF-8 only, whatever the text was built from.
void CopyTextToClipboard(const juce::String& text);

// Every text an editor takes in, pasted text included, passes the text door before the editor's length and
// character limits (none when 0 and empty). The X clipboard hands JUCE's text editor other programs' bytes as
// they are, and the editor steps over a lone lead byte by its declared length.
void GuardTextInput(juce::TextEditor& editor, int maxLength = 0, const juce::String& allowedCharacters = {});
}
