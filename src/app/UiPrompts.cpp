#include "app/UiPrompts.h"

namespace app
{
namespace
{
juce::MessageBoxIconType ToJuce(UiPrompts::Icon icon)
{
    switch (icon)
    {
        case UiPrompts::Icon::Info: return juce::MessageBoxIconType::InfoIcon;
        case UiPrompts::Icon::Warning: return juce::MessageBoxIconType::WarningIcon;
        case UiPrompts::Icon::Question: return juce::MessageBoxIconType::QuestionIcon;
    }
    return juce::MessageBoxIconType::NoIcon;
}

template <typename T>
bool TakeFront(std::deque<T>& queue, T& value)
{
    if (queue.empty())
        return false;
    value = queue.front();
    queue.pop_front();
    return true;
}
}

UiPrompts& UiPrompts::System()
{
    static JuceUiPrompts prompts;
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

UiPrompts::Answer JuceUiPrompts::AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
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

void ScriptedUiPrompts::ShowMessage(Icon icon, const juce::String& title, const juce::String& message,
                                    juce::Component*)
{
    shown.push_back({ icon, title, message });
}

bool ScriptedUiPrompts::AskOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                                    const juce::String&, const juce::String&, juce::Component*)
{
    shown.push_back({ icon, title, message });
    bool answer = false;
    TakeFront(okCancelAnswers, answer);
    return answer;
}

UiPrompts::Answer ScriptedUiPrompts::AskYesNoCancel(Icon icon, const juce::String& title,
                                                    const juce::String& message, juce::Component*)
{
    shown.push_back({ icon, title, message });
    auto answer = Answer::Cancel;
    TakeFront(yesNoCancelAnswers, answer);
    return answer;
}

bool ScriptedUiPrompts::ChooseFile(ChooserMode, const juce::String& title, const juce::File&, const juce::String&,
                                   juce::File& chosen)
{
    shown.push_back({ Icon::Question, title, {} });
    return TakeFront(fileAnswers, chosen);
}

int ScriptedUiPrompts::ShowMenu(const juce::PopupMenu&, juce::Component*)
{
    int answer = 0;
    TakeFront(menuAnswers, answer);
    return answer;
}
}
