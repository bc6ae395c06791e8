#pragma once
#include "app/UiPrompts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace appui
{
// The real dialogs of JUCE (modal where an answer is needed); alerts come from CreatePromptAlert.
class JuceUiPrompts final : public app::UiPrompts
{
public:
    void ShowMessage(Icon icon, const juce::String& title, const juce::String& message, juce::Component* owner,
                     Primary primary) override;
    bool AskOkCancel(Icon icon, const juce::String& title, const juce::String& message, const juce::String& okText,
                     const juce::String& cancelText, juce::Component* owner, Primary primary) override;
    Answer AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message, juce::Component* owner,
                          Primary primary) override;
    bool AskOkCancelWithToggle(Icon icon, const juce::String& title, const juce::String& message,
                               const juce::String& toggleText, bool& ticked, juce::Component* owner,
                               Primary primary) override;
    bool ChooseFile(ChooserMode mode, const juce::String& title, const juce::File& start, const juce::String& patterns,
                    juce::File& chosen) override;
    int ShowMenu(const juce::PopupMenu& menu, juce::Component* target) override;
    int ShowMenuAt(const juce::PopupMenu& menu, const MenuPlacement& placement) override;
    void ShowMenuAsync(const juce::PopupMenu& menu, const MenuPlacement& placement,
                       std::function<void(int)> done) override;
    void ChooseFileAsync(ChooserMode mode, const juce::String& title, const juce::File& start,
                         const juce::String& patterns, std::function<void(const juce::File&)> done) override;

private:
    // The open asynchronous chooser; a new one replaces it.
    std::unique_ptr<juce::FileChooser> m_chooser;
};

// The program's dialogs, the one instance that the application hands to its parts and that widgets built without
// prompts use.
app::UiPrompts& SystemPrompts();
// The prompts given, or the program's dialogs when none were given.
app::UiPrompts& PromptsOr(app::UiPrompts* given);
}
