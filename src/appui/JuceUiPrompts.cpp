#include "appui/JuceUiPrompts.h"

namespace appui
{
namespace
{
juce::MessageBoxIconType ToJuce(app::UiPrompts::Icon icon)
{
    switch (icon)
    {
        case app::UiPrompts::Icon::Info: return juce::MessageBoxIconType::InfoIcon;
        case app::UiPrompts::Icon::Warning: return juce::MessageBoxIconType::WarningIcon;
        case app::UiPrompts::Icon::Question: return juce::MessageBoxIconType::QuestionIcon;
    }
    return juce::MessageBoxIconType::NoIcon;
}
}

app::UiPrompts& SystemPrompts()
{
    static JuceUiPrompts prompts;
    static const bool installed = (app::UiPrompts::InstallSystem(prompts), true);
    juce::ignoreUnused(installed);
    return prompts;
}

void JuceUiPrompts::ShowMessage(Icon icon, const juce::String& title, const juce::String& message,
                                juce::Component* owner)
{
    juce::AlertWindow::showMessageBoxAsync(ToJuce(icon), title, message, {}, owner);
}

bool JuceUiPrompts::AskOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                                const juce::String& okText, const juce::String& cancelText, juce::Component* owner)
{
    return juce::AlertWindow::showOkCancelBox(ToJuce(icon), title, message, okText, cancelText, owner);
}

app::UiPrompts::Answer JuceUiPrompts::AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                                                     juce::Component* owner)
{
    switch (juce::AlertWindow::showYesNoCancelBox(ToJuce(icon), title, message, {}, {}, {}, owner))
    {
        case 1: return Answer::Yes;
        case 2: return Answer::No;
        default: return Answer::Cancel;
    }
}

bool JuceUiPrompts::ChooseFile(ChooserMode mode, const juce::String& title, const juce::File& start,
                               const juce::String& patterns, juce::File& chosen)
{
    juce::FileChooser chooser(title, start, patterns);
    bool ok = false;
    switch (mode)
    {
        case ChooserMode::OpenFile: ok = chooser.browseForFileToOpen(); break;
        case ChooserMode::SaveFile: ok = chooser.browseForFileToSave(true); break;
        case ChooserMode::ChooseFolder: ok = chooser.browseForDirectory(); break;
    }
    if (ok)
        chosen = chooser.getResult();
    return ok;
}

int JuceUiPrompts::ShowMenu(const juce::PopupMenu& menu, juce::Component* target)
{
    auto options = juce::PopupMenu::Options();
    if (target != nullptr)
        options = options.withTargetComponent(target);
    auto copy = menu;
    return copy.showMenu(options);
}
}
