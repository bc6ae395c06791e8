#pragma once
#include "app/UiPrompts.h"
#include "appui/FileChooserWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace appui
{
// The real dialogs of JUCE (modal where an answer is needed); alerts come from CreatePromptAlert. The application
// owns one and hands it to every part that asks the player, so that a new asynchronous chooser replaces the open one.
// File choosers are the desktop's own where it offers them (desktopChoosers), otherwise the skin's FileChooserWindow.
class JuceUiPrompts final : public app::UiPrompts
{
public:
    // Asks the desktop whether it offers choosers when the first one opens: asking starts programs.
    JuceUiPrompts() = default;
    explicit JuceUiPrompts(bool desktopChoosers) : m_desktopChoosers(desktopChoosers) {}

    void ShowMessage(Icon icon, const juce::String& title, const juce::String& message, juce::Component* owner,
                     Primary primary) override;
    bool AskOkCancel(Icon icon, const juce::String& title, const juce::String& message, const juce::String& okText,
                     const juce::String& cancelText, juce::Component* owner, Primary primary) override;
    Answer AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                          const juce::String& yesText, const juce::String& noText, juce::Component* owner,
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
    bool UseDesktopChoosers();

    std::optional<bool> m_desktopChoosers;
    // The open asynchronous chooser (the desktop's or the skin's); a new one replaces it.
    std::unique_ptr<juce::FileChooser> m_chooser;
    std::unique_ptr<FileChooserWindow> m_window;
};
}
