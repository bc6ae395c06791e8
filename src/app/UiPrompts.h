#pragma once
#include <juce_core/juce_core.h>
#include <deque>
#include <functional>
#include <vector>

namespace juce
{
class Component;
class PopupMenu;
}

namespace app
{
// Alerts, questions, file choosers and pop-up menus. The program asks through this seam so that tests answer
// from a script instead of opening a dialog. Components and menus are only named here: the seam needs no GUI
// header, and JUCE's dialogs implement it in appui.
class UiPrompts
{
public:
    // The kind of a box, shown by its icon; a plain box shows none.
    enum class Icon
    {
        Info,
        Warning,
        Question,
        Plain
    };
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };
    enum class ChooserMode
    {
        OpenFile,
        SaveFile,
        ChooseFolder
    };
    // Which button of an alert is its primary one: none, or the first (OK, Yes). The owner names the primary
    // button's colours through the two colour ids below (juce::Component::setColour on the owner or one of its
    // parents); without them the primary button looks like the others.
    enum class Primary
    {
        NoButton,
        First
    };
    static constexpr int kPrimaryButtonFillColourId = 0x7C0A0001;
    static constexpr int kPrimaryButtonTextColourId = 0x7C0A0002;

    virtual ~UiPrompts() = default;

    // Prompts that show nothing and answer like a user who cancels: what engine code given no prompts asks. It
    // holds nothing and cannot be replaced; the program's real dialogs are handed to whoever shows them.
    static UiPrompts& Headless();

    // Shows a message box and returns at once.
    virtual void ShowMessage(Icon icon, const juce::String& title, const juce::String& message,
                             juce::Component* owner = nullptr, Primary primary = Primary::NoButton) = 0;

    // Modal questions; the answer is known when they return.
    virtual bool AskOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                             const juce::String& okText, const juce::String& cancelText,
                             juce::Component* owner = nullptr, Primary primary = Primary::NoButton) = 0;
    // Its buttons read yesText, noText (empty: "Yes", "No") and "Cancel".
    virtual Answer AskYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                                  const juce::String& yesText, const juce::String& noText,
                                  juce::Component* owner = nullptr, Primary primary = Primary::NoButton) = 0;
    // An OK/Cancel question with a tick box (toggleText) under the text; ticked tells whether the player left it
    // ticked. Unless overridden it is asked as AskOkCancel and the box stays unticked.
    virtual bool AskOkCancelWithToggle(Icon icon, const juce::String& title, const juce::String& message,
                                       const juce::String& toggleText, bool& ticked, juce::Component* owner = nullptr,
                                       Primary primary = Primary::NoButton);

    // False when the user cancelled; otherwise chosen holds the file or folder.
    virtual bool ChooseFile(ChooserMode mode, const juce::String& title, const juce::File& start,
                            const juce::String& patterns, juce::File& chosen) = 0;

    // The chosen item's result id, 0 when dismissed.
    virtual int ShowMenu(const juce::PopupMenu& menu, juce::Component* target = nullptr) = 0;

    // Where an asynchronous menu opens: inside parent (on the desktop when null), hanging from a strip given
    // in screen coordinates, at least minimumWidth wide, in at most maximumColumns columns (0: no limit). The
    // scripted prompts hand ShowMenu's target, the component the menu hangs from, to whoever watches their menus.
    struct MenuPlacement
    {
        juce::Component* target = nullptr;
        juce::Component* parent = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int minimumWidth = 0;
        int maximumColumns = 0;
    };

    // A menu that runs its own loop and opens at a place of the screen (a right click's point: x, y with no
    // width or height); the chosen item's result id, 0 when dismissed. Unless overridden it shows nothing and
    // answers like a user who dismisses it.
    virtual int ShowMenuAt(const juce::PopupMenu& menu, const MenuPlacement& placement);

    // Return at once; the answer comes later on the message thread: the chosen item's result id (0 when
    // dismissed), or the chosen file (a default File when cancelled). A save chooser warns before overwriting.
    // Unless overridden they show nothing and answer like a user who cancels, on the next turn of the loop.
    virtual void ShowMenuAsync(const juce::PopupMenu& menu, const MenuPlacement& placement,
                               std::function<void(int)> done);
    virtual void ChooseFileAsync(ChooserMode mode, const juce::String& title, const juce::File& start,
                                 const juce::String& patterns, std::function<void(const juce::File&)> done);
};

// Test double: records what was shown and answers from queues filled beforehand. An empty queue answers
// like a user who cancels. Never blocks.
class ScriptedUiPrompts final : public UiPrompts
{
public:
    struct Shown
    {
        Icon icon;
        juce::String title;
        juce::String message;
        Primary primary = Primary::NoButton;
        // The tick box's text of a question that has one.
        juce::String toggle;
        // The buttons of a message or question, the first its OK or Yes; none for a file chooser.
        juce::StringArray buttons = {};
        // What a file chooser shows: its mode, the folder it opens in and the files it offers.
        bool isChooser = false;
        ChooserMode mode = ChooserMode::OpenFile;
        juce::File start = {};
        juce::String patterns = {};
    };

    std::vector<Shown> shown;
    std::deque<bool> okCancelAnswers;
    std::deque<Answer> yesNoCancelAnswers;
    // Whether the player ticks the box of a question with a tick box (taken with its okCancelAnswers answer).
    std::deque<bool> toggleAnswers;
    std::deque<juce::File> fileAnswers;
    std::deque<int> menuAnswers;
    // Sees every menu shown, before it is answered.
    std::function<void(const juce::PopupMenu&, const MenuPlacement&)> onMenu;
    // The chooser calls, in order; each is answered from fileAnswers.
    std::vector<ChooserMode> chooserModes;
    // Runs while a blocking chooser is open, before it is answered: what the message loop would do meanwhile.
    std::function<void()> whileChooserOpen;
    // Sees every message, question and file chooser as it shows, before it is answered.
    std::function<void(const Shown&)> onShown;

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
    // Answer on the next turn of the message loop, as a real menu or chooser would answer later.
    void ShowMenuAsync(const juce::PopupMenu& menu, const MenuPlacement& placement,
                       std::function<void(int)> done) override;
    void ChooseFileAsync(ChooserMode mode, const juce::String& title, const juce::File& start,
                         const juce::String& patterns, std::function<void(const juce::File&)> done) override;

private:
    // Records what shows and lets onShown see it.
    void Show(Shown what);
};
}
