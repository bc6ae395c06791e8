/*
 * Passes text through app::ValidText on its way to the system clipboard and into text editors.
 */
#include "appui/ClipboardText.h"
#include "app/Utf8Text.h"

namespace appui
{
namespace
{
class TextDoorFilter : public juce::TextEditor::InputFilter
{
public:
    TextDoorFilter(int maxLength, const juce::String& allowedCharacters) : m_limits(maxLength, allowedCharacters) {}

    juce::String filterNewText(juce::TextEditor& editor, const juce::String& newInput) override
    {
        // The door comes first, so that the limits judge the repaired text, replacement characters
        // included.
        return m_limits.filterNewText(editor, app::ValidText(newInput));
    }

private:
    juce::TextEditor::LengthAndCharacterRestriction m_limits;
};
}

void CopyTextToClipboard(const juce::String& text)
{
    juce::SystemClipboard::copyTextToClipboard(app::ValidText(text));
}

void GuardTextInput(juce::TextEditor& editor, int maxLength, const juce::String& allowedCharacters)
{
    // True hands the filter to the editor, which deletes it.
    editor.setInputFilter(new TextDoorFilter(maxLength, allowedCharacters), true);
}
}
