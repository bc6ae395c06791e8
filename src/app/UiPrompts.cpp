#include "app/UiPrompts.h"

#include <juce_events/juce_events.h>
#include <atomic>

namespace app
{
namespace
{
template <typename T>
bool TakeFront(std::deque<T>& queue, T& value)
{
    if (queue.empty())
        return false;
    value = queue.front();
    queue.pop_front();
    return true;
}

// Before the GUI installs its dialogs: shows nothing and answers like a user who cancels.
class HeadlessPrompts final : public UiPrompts
{
public:
    void ShowMessage(Icon, const juce::String&, const juce::String&, juce::Component*, Primary) override {}
    bool AskOkCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                     juce::Component*, Primary) override
    {
        return false;
    }
    Answer AskYesNoCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                          juce::Component*, Primary) override
    {
        return Answer::Cancel;
    }
    bool ChooseFile(ChooserMode, const juce::String&, const juce::File&, const juce::String&, juce::File&) override
    {
        return false;
    }
    int ShowMenu(const juce::PopupMenu&, juce::Component*) override { return 0; }
};
}

UiPrompts& UiPrompts::Headless()
{
    static HeadlessPrompts headless;
    return headless;
}

int UiPrompts::ShowMenuAt(const juce::PopupMenu&, const MenuPlacement&)
{
    return 0;
}

void UiPrompts::ShowMenuAsync(const juce::PopupMenu&, const MenuPlacement&, std::function<void(int)> done)
{
    juce::MessageManager::callAsync([done = std::move(done)] { done(0); });
}

void UiPrompts::ChooseFileAsync(ChooserMode, const juce::String&, const juce::File&, const juce::String&,
                                std::function<void(const juce::File&)> done)
{
    juce::MessageManager::callAsync([done = std::move(done)] { done(juce::File()); });
}

bool UiPrompts::AskOkCancelWithToggle(Icon icon, const juce::String& title, const juce::String& message,
                                      const juce::String&, bool& ticked, juce::Component* owner, Primary primary)
{
    ticked = false;
    return AskOkCancel(icon, title, message, {}, {}, owner, primary);
}

void ScriptedUiPrompts::Show(Shown what)
{
    shown.push_back(what);
    if (onShown)
        onShown(what);
}

void ScriptedUiPrompts::ShowMessage(Icon icon, const juce::String& title, const juce::String& message, juce::Component*,
                                    Primary primary)
{
    Show({ icon, title, message, primary, {}, { TRANS("OK") } });
}

bool ScriptedUiPrompts::AskOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                                    const juce::String& okText, const juce::String& cancelText, juce::Component*,
                                    Primary primary)
{
    Show({ icon,
           title,
           message,
           primary,
           {},
           { okText.isEmpty() ? TRANS("OK") : okText, cancelText.isEmpty() ? TRANS("Cancel") : cancelText } });
    bool answer = false;
    TakeFront(okCancelAnswers, answer);
    return answer;
}

UiPrompts::Answer ScriptedUiPrompts::AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                                                    const juce::String& yesText, const juce::String& noText,
                                                    juce::Component*, Primary primary)
{
    Show({ icon,
           title,
           message,
           primary,
           {},
           { yesText.isEmpty() ? TRANS("Yes") : yesText, noText.isEmpty() ? TRANS("No") : noText, TRANS("Cancel") } });
    auto answer = Answer::Cancel;
    TakeFront(yesNoCancelAnswers, answer);
    return answer;
}

bool ScriptedUiPrompts::AskOkCancelWithToggle(Icon icon, const juce::String& title, const juce::String& message,
                                              const juce::String& toggleText, bool& ticked, juce::Component*,
                                              Primary primary)
{
    Show({ icon, title, message, primary, toggleText, { TRANS("OK"), TRANS("Cancel") } });
    bool answer = false;
    TakeFront(okCancelAnswers, answer);
    ticked = false;
    TakeFront(toggleAnswers, ticked);
    return answer;
}

bool ScriptedUiPrompts::ChooseFile(ChooserMode mode, const juce::String& title, const juce::File& start,
                                   const juce::String& patterns, juce::File& chosen)
{
    Show({ Icon::Question, title, {}, Primary::NoButton, {}, {}, true, mode, start, patterns });
    if (whileChooserOpen)
        whileChooserOpen();
    return TakeFront(fileAnswers, chosen);
}

int ScriptedUiPrompts::ShowMenu(const juce::PopupMenu& menu, juce::Component* target)
{
    if (onMenu)
    {
        MenuPlacement placement;
        placement.target = target;
        onMenu(menu, placement);
    }
    int answer = 0;
    TakeFront(menuAnswers, answer);
    return answer;
}

int ScriptedUiPrompts::ShowMenuAt(const juce::PopupMenu& menu, const MenuPlacement& placement)
{
    if (onMenu)
        onMenu(menu, placement);
    int answer = 0;
    TakeFront(menuAnswers, answer);
    return answer;
}

void ScriptedUiPrompts::ShowMenuAsync(const juce::PopupMenu& menu, const MenuPlacement& placement,
                                      std::function<void(int)> done)
{
    if (onMenu)
        onMenu(menu, placement);
    int answer = 0;
    TakeFront(menuAnswers, answer);
    juce::MessageManager::callAsync([done = std::move(done), answer] { done(answer); });
}

void ScriptedUiPrompts::ChooseFileAsync(ChooserMode mode, const juce::String& title, const juce::File& start,
                                        const juce::String& patterns, std::function<void(const juce::File&)> done)
{
    Show({ Icon::Question, title, {}, Primary::NoButton, {}, {}, true, mode, start, patterns });
    chooserModes.push_back(mode);
    juce::File chosen;
    TakeFront(fileAnswers, chosen);
    juce::MessageManager::callAsync([done = std::move(done), chosen] { done(chosen); });
}
}
