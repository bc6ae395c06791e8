/*
 * Answers the program's prompts with real JUCE dialogs. Messages and questions are alerts from
 * CreatePromptAlert, where answer 1 is the first button, and FocusReturn puts the keyboard back
 * after them. Choosers use the desktop's own dialog when there is one and FileChooserWindow
 * otherwise. Blocking calls run a modal loop and keep their dialog on the stack, while
 * asynchronous choosers live in m_window or m_chooser, of which a new request clears the one it
 * does not use.
 */
#include "appui/JuceUiPrompts.h"
#include "appui/FileChooserWindow.h"
#include "appui/PromptAlert.h"
#include <algorithm>

namespace appui
{
namespace
{
// Gives the keyboard focus back to where it was before a message box took it. Without a window manager (and
// with some) nothing hands the focus back to the editor's window when the box closes, and the keys the player
// types next would go nowhere.
class FocusReturn
{
public:
    // Must be built before the box opens, while the old component still has the focus. The safe
    // pointers turn null if a component is deleted while the box is up.
    explicit FocusReturn(juce::Component* owner)
        : m_focused(juce::Component::getCurrentlyFocusedComponent()), m_owner(owner)
    {
    }

    void Restore() const
    {
        // The component that had the focus comes first and the owner is the fallback; one that is
        // gone or hidden is passed over, and if neither is showing the focus stays where it is.
        for (auto* component : { m_focused.getComponent(), m_owner.getComponent() })
            if (component != nullptr && component->isShowing())
            {
                component->grabKeyboardFocus();
                return;
            }
    }

private:
    juce::Component::SafePointer<juce::Component> m_focused;
    juce::Component::SafePointer<juce::Component> m_owner;
};
}

void JuceUiPrompts::ShowMessage(Icon icon, const juce::String& title, const juce::String& message,
                                juce::Component* owner, Primary primary)
{
    const FocusReturn focus(owner);
    auto alert = CreatePromptAlert({ icon, title, message, { TRANS("OK") } }, owner, primary);
    // The callback holds its own copy of focus, because this function returns while the box is
    // still open. The unique_ptr has to give the alert up afterwards, or it would delete the box
    // on return.
    alert->enterModalState(true, juce::ModalCallbackFunction::create([focus](int) { focus.Restore(); }), true);
    juce::ignoreUnused(alert.release()); // deleted when dismissed
}

bool JuceUiPrompts::AskOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                                const juce::String& okText, const juce::String& cancelText, juce::Component* owner,
                                Primary primary)
{
    const FocusReturn focus(owner);
    const auto alert = CreatePromptAlert(
        { icon,
          title,
          message,
          { okText.isEmpty() ? TRANS("OK") : okText, cancelText.isEmpty() ? TRANS("Cancel") : cancelText } },
        owner, primary);
    // Only the first button counts as OK; a box that is cancelled or dismissed with 0 answers
    // false.
    const bool ok = alert->runModalLoop() == 1;
    focus.Restore();
    return ok;
}

app::UiPrompts::Answer JuceUiPrompts::AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                                                     const juce::String& yesText, const juce::String& noText,
                                                     juce::Component* owner, Primary primary)
{
    const FocusReturn focus(owner);
    const auto alert = CreatePromptAlert(
        { icon,
          title,
          message,
          { yesText.isEmpty() ? TRANS("Yes") : yesText, noText.isEmpty() ? TRANS("No") : noText, TRANS("Cancel") } },
        owner, primary);
    const int answer = alert->runModalLoop();
    focus.Restore();
    // Everything but 1 and 2 is Cancel, including the 0 of a cancelled modal loop, so a dismissed
    // question is never taken for No.
    switch (answer)
    {
        case 1: return Answer::Yes;
        case 2: return Answer::No;
        default: return Answer::Cancel;
    }
}

bool JuceUiPrompts::AskOkCancelWithToggle(Icon icon, const juce::String& title, const juce::String& message,
                                          const juce::String& toggleText, bool& ticked, juce::Component* owner,
                                          Primary primary)
{
    const FocusReturn focus(owner);
    const auto alert = CreatePromptAlert({ icon, title, message, { TRANS("OK"), TRANS("Cancel") } }, owner, primary);
    // Lives on the stack beside the alert, which shows custom components without owning them.
    juce::ToggleButton toggle(toggleText);
    // The alert paints a custom component's name above it as a heading: the tick box's text is said once.
    toggle.setName({});
    toggle.setComponentID("promptToggle");
    // The height has to be set first, since fitting the width keeps it; the final size must stand
    // before the alert lays the box out.
    toggle.setSize(100, 24);
    toggle.changeWidthToFitText();
    alert->addCustomComponent(&toggle);
    const bool ok = alert->runModalLoop() == 1;
    // Reported whatever the answer was, so ticked can change even when the function returns false.
    ticked = toggle.getToggleState();
    // Index 0 is the tick box, the only custom component added here. It is taken out while both it
    // and the alert still exist.
    alert->removeCustomComponent(0);
    focus.Restore();
    return ok;
}

bool JuceUiPrompts::UseDesktopChoosers()
{
    // The platform is asked only while no answer is stored; after that the blocking and the
    // asynchronous chooser both follow the stored one.
    if (!m_desktopChoosers)
        m_desktopChoosers = juce::FileChooser::isPlatformDialogAvailable();
    return *m_desktopChoosers;
}

bool JuceUiPrompts::ChooseFile(ChooserMode mode, const juce::String& title, const juce::File& start,
                               const juce::String& patterns, juce::File& chosen)
{
    if (!UseDesktopChoosers())
    {
        // This call has no owner to fall back on, so only the component focused before can get the
        // keyboard back.
        const FocusReturn focus(nullptr);
        FileChooserWindow window(mode, title, start, patterns);
        // Going modal shows the window and hands it the keyboard.
        window.centreWithSize(window.getWidth(), window.getHeight());
        // Both must hold: a loop cancelled from outside gives 0, and a dismissed window leaves a
        // default File. When either fails, chosen keeps the caller's value.
        const bool ok = window.runModalLoop() != 0 && window.Result() != juce::File();
        focus.Restore();
        if (ok)
            chosen = window.Result();
        return ok;
    }
    juce::FileChooser chooser(title, start, patterns);
    bool ok = false;
    switch (mode)
    {
        case ChooserMode::OpenFile: ok = chooser.browseForFileToOpen(); break;
        // True makes the desktop's dialog warn before an existing file is overwritten.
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
    // The caller's menu is const and showMenu is not, so a copy is shown.
    auto copy = menu;
    return copy.showMenu(options);
}

int JuceUiPrompts::ShowMenuAt(const juce::PopupMenu& menu, const MenuPlacement& placement)
{
    // A right click comes as a point, so the area is widened to at least one pixel each way: x
    // 300, y 200 with no size becomes a 1 by 1 rectangle there instead of an empty one.
    auto options = juce::PopupMenu::Options().withTargetScreenArea(
        { placement.x, placement.y, std::max(1, placement.width), std::max(1, placement.height) });
    if (placement.parent != nullptr)
        options = options.withParentComponent(placement.parent);
    if (placement.minimumWidth > 0)
        options = options.withMinimumWidth(placement.minimumWidth);
    auto copy = menu;
    return copy.showMenu(options);
}

void JuceUiPrompts::ShowMenuAsync(const juce::PopupMenu& menu, const MenuPlacement& placement,
                                  std::function<void(int)> done)
{
    auto options = juce::PopupMenu::Options()
                       .withTargetScreenArea({ placement.x, placement.y, placement.width, placement.height })
                       .withMinimumWidth(placement.minimumWidth);
    if (placement.parent != nullptr)
        options = options.withParentComponent(placement.parent);
    if (placement.maximumColumns > 0)
        options = options.withMaximumNumColumns(placement.maximumColumns);
    auto copy = menu;
    // Returns before the user chooses. The local copy need not outlive the call; done is moved
    // into JUCE's callback and kept there until the menu closes.
    copy.showMenuAsync(options, std::move(done));
}

void JuceUiPrompts::ChooseFileAsync(ChooserMode mode, const juce::String& title, const juce::File& start,
                                    const juce::String& patterns, std::function<void(const juce::File&)> done)
{
    if (!UseDesktopChoosers())
    {
        m_chooser.reset();
        // Kept in a member because the window has to outlast this call. The new window is built
        // before the assignment destroys the previous one, whose callback then finds its safe
        // pointer null. After answering, the window stays here hidden until another request
        // replaces it.
        m_window = std::make_unique<FileChooserWindow>(mode, title, start, patterns);
        m_window->centreWithSize(m_window->getWidth(), m_window->getHeight());
        // Going modal shows the window and hands it the keyboard. A chooser replaced by the next one, or gone with
        // the prompts, answers nothing, as the desktop's does.
        m_window->enterModalState(true, juce::ModalCallbackFunction::create(
                                            [window = juce::Component::SafePointer<FileChooserWindow>(m_window.get()),
                                             done = std::move(done)](int) {
                                                // The modal return value is ignored, since Result
                                                // already tells a choice from a dismissal. Result
                                                // returns a copy, so the file handed to done remains
                                                // valid even if done opens another chooser and
                                                // thereby destroys this window.
                                                if (window != nullptr)
                                                    done(window->Result());
                                            }));
        return;
    }
    m_window.reset();
    // The chooser must stay alive until it answers, so it too is a member; a cancelled one passes
    // a default File to done.
    m_chooser = std::make_unique<juce::FileChooser>(title, start, patterns);
    m_chooser->launchAsync(FileBrowserFlags(mode),
                           [done = std::move(done)](const juce::FileChooser& chooser) { done(chooser.getResult()); });
}
}
