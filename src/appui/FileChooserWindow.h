#pragma once
#include "app/UiPrompts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace appui
{
// The flags of JUCE's file browser for a chooser of this mode; a save chooser warns before overwriting.
int FileBrowserFlags(app::UiPrompts::ChooserMode mode);

// Where a chooser of this mode opens: a save chooser keeps the proposed file (its folder and its name); an open
// or folder chooser opens in start when it is a folder, on start when it is a file, and otherwise in the nearest
// folder above start that exists, its name box empty.
juce::File ChooserStart(app::UiPrompts::ChooserMode mode, const juce::File& start);

// The file chooser where the desktop offers none of its own: a window of the skin with the chooser's title and a
// close control in its title bar, JUCE's file browser for the browsing, and the mode's button beside Cancel. The
// close control, Escape and Cancel answer "no file". The keyboard starts in the name box of a save chooser and in
// the list of any other. Message thread only.
class FileChooserWindow final : public juce::DocumentWindow, private juce::FileBrowserListener
{
public:
    FileChooserWindow(app::UiPrompts::ChooserMode mode, const juce::String& title, const juce::File& start,
                      const juce::String& patterns);
    ~FileChooserWindow() override;

    // Shows the window centred and in front, with the keyboard where its mode starts it, without making it modal
    // (a modal chooser is only centred: going modal shows it and hands it the keyboard through its focus order;
    // shown and focused before that, the clicks on it went to the window that opened it).
    void Show();
    // The answer once the window has closed: the chosen file or folder, a default File when it was dismissed.
    juce::File Result() const { return m_result; }
    juce::FileBrowserComponent& Browser() { return m_browser; }
    juce::Button& ActionButton() { return m_action; }
    juce::Button& CancelButton() { return m_cancel; }
    // Where the keyboard starts: the name box of a save chooser, the list of any other.
    juce::Component* StartingFocus();

    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;
    void closeButtonPressed() override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    class Content;

    void selectionChanged() override;
    void fileClicked(const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked(const juce::File& file) override;
    void browserRootChanged(const juce::File&) override {}

    void Act();
    void AskBeforeReplacing(const juce::File& file);
    void Finish(const juce::File& result);
    // The browser's file name box.
    juce::TextEditor* NameBox();

    juce::WildcardFileFilter m_filter;
    juce::FileBrowserComponent m_browser;
    juce::TextButton m_action;
    juce::TextButton m_cancel;
    std::unique_ptr<Content> m_content;
    std::unique_ptr<juce::AlertWindow> m_replaceQuestion;
    juce::File m_result;
};
}
