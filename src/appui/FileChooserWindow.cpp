/*
 * Lets the user pick a file or folder in a window built around JUCE's file browser. The mode
 * becomes browser flags, which decide the filter, the button's verb and whether a name may be new.
 * Button, double click, Cancel, Escape and close control all end in Finish, which stores the
 * result and ends the modal state; only a save onto an existing file first passes through a second
 * alert. A caller that runs the window modally reads Result afterwards.
 */
#include "appui/FileChooserWindow.h"
#include "appui/PromptAlert.h"
#include "skin/lookandfeel/SkinTitleBar.h"

namespace appui
{
namespace
{
using Mode = app::UiPrompts::ChooserMode;

constexpr int kMargin = 10;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 12;

juce::String FilePatterns(int flags, const juce::String& patterns)
{
    // An empty pattern list matches no file, so a folder chooser offers none; a file chooser
    // without patterns offers them all.
    if ((flags & juce::FileBrowserComponent::canSelectFiles) == 0)
        return {};
    return patterns.isEmpty() ? juce::String("*") : patterns;
}

juce::String FolderPatterns(int flags)
{
    return (flags & juce::FileBrowserComponent::canSelectDirectories) != 0 ? juce::String("*") : juce::String();
}
}

int FileBrowserFlags(Mode mode)
{
    using Browser = juce::FileBrowserComponent;
    switch (mode)
    {
        case Mode::OpenFile: return Browser::openMode | Browser::canSelectFiles;
        // The overwrite flag serves a desktop chooser launched with these flags; FileChooserWindow
        // asks by itself in Act.
        case Mode::SaveFile: return Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;
        case Mode::ChooseFolder: return Browser::openMode | Browser::canSelectDirectories;
    }
    return Browser::openMode | Browser::canSelectFiles;
}

juce::File ChooserStart(Mode mode, const juce::File& start)
{
    if (mode == Mode::SaveFile || start == juce::File() || start.exists())
        return start;
    // Climbs until a folder exists: for /a/b/c.txt with only /a present it tries /a/b and returns
    // /a. A root is its own parent, which ends the loop even when nothing on the way exists.
    auto folder = start.getParentDirectory();
    while (!folder.isDirectory() && folder != folder.getParentDirectory())
        folder = folder.getParentDirectory();
    return folder;
}

// The browser above a row with Cancel and the mode's button at its right.
class FileChooserWindow::Content final : public juce::Component
{
public:
    explicit Content(FileChooserWindow& owner) : m_owner(owner)
    {
        addAndMakeVisible(owner.m_browser);
        addAndMakeVisible(owner.m_cancel);
        addAndMakeVisible(owner.m_action);
    }

    void resized() override
    {
        auto area = getLocalBounds().reduced(kMargin);
        auto row = area.removeFromBottom(kButtonHeight);
        area.removeFromBottom(kMargin);
        m_owner.m_browser.setBounds(area);
        // Laid out from the right, so the action button takes the corner and Cancel sits to its
        // left. In a content of 640 by 440 the browser gets 620 by 384, and two buttons of the
        // minimum width 80 start at x 550 and 458.
        for (auto* button : { &m_owner.m_action, &m_owner.m_cancel })
        {
            button->changeWidthToFitText(kButtonHeight);
            button->setBounds(row.removeFromRight(juce::jmax(button->getWidth(), 80)));
            row.removeFromRight(kButtonGap);
        }
    }

private:
    FileChooserWindow& m_owner;
};

// The initialisers rely on the order in which the members are declared: the browser keeps a
// pointer to the filter, the action button takes its text from the browser, and Content adds the
// browser and both buttons as children.
FileChooserWindow::FileChooserWindow(Mode mode, const juce::String& title, const juce::File& start,
                                     const juce::String& patterns)
    : juce::DocumentWindow(title, juce::Colours::black, juce::DocumentWindow::closeButton, true),
      m_filter(FilePatterns(FileBrowserFlags(mode), patterns), FolderPatterns(FileBrowserFlags(mode)), {}),
      m_browser(FileBrowserFlags(mode), ChooserStart(mode, start), &m_filter, nullptr),
      m_action(m_browser.getActionVerb()), m_cancel(TRANS("Cancel")), m_content(std::make_unique<Content>(*this))
{
    setBackgroundColour(findColour(juce::ResizableWindow::backgroundColourId));
    m_action.onClick = [this] { Act(); };
    m_cancel.onClick = [this] { Finish({}); };
    m_browser.addListener(this);
    // The window hands the keyboard on to where its mode starts it whenever it takes the keyboard (as a modal
    // window does when it opens).
    setWantsKeyboardFocus(false);
    // Escape in the name box answers as it does anywhere else in the window.
    if (auto* nameBox = NameBox())
        nameBox->onEscapeKey = [this] { Finish({}); };
    // Sized before it is handed over, because the window then takes its own size from the content.
    m_content->setSize(640, 440);
    setContentNonOwned(m_content.get(), true);
    skin::UseSkinTitleBar(*this);
    // Resized by its edges, so that no grip lies on the buttons or the list.
    setResizable(true, false);
    setResizeLimits(460, 320, 1600, 1200);
    // Sets the action button's first state; later the browser's listener calls keep it up to date.
    selectionChanged();
}

FileChooserWindow::~FileChooserWindow()
{
    m_browser.removeListener(this);
    // The window does not own the content, so it lets go of it here, before the members are
    // destroyed.
    clearContentComponent();
}

void FileChooserWindow::Show()
{
    centreWithSize(getWidth(), getHeight());
    setVisible(true);
    toFront(true);
    // Comes last, since a component can take the keyboard only while it is showing.
    if (auto* start = StartingFocus())
        start->grabKeyboardFocus();
}

std::unique_ptr<juce::ComponentTraverser> FileChooserWindow::createKeyboardFocusTraverser()
{
    struct StartingTraverser final : juce::KeyboardFocusTraverser
    {
        explicit StartingTraverser(FileChooserWindow& window) : m_window(window) {}
        juce::Component* getDefaultComponent(juce::Component* parent) override
        {
            // Only the window's own default is replaced. Other parents, and a starting component
            // that is absent or not yet showing, get JUCE's usual order.
            auto* start = m_window.StartingFocus();
            return parent == &m_window && start != nullptr && start->isShowing()
                       ? start
                       : juce::KeyboardFocusTraverser::getDefaultComponent(parent);
        }
        FileChooserWindow& m_window;
    };
    return std::make_unique<StartingTraverser>(*this);
}

void FileChooserWindow::closeButtonPressed()
{
    Finish({});
}

bool FileChooserWindow::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        Finish({});
        return true;
    }
    return juce::DocumentWindow::keyPressed(key);
}

void FileChooserWindow::selectionChanged()
{
    m_action.setEnabled(m_browser.currentFileIsValid());
}

void FileChooserWindow::fileDoubleClicked(const juce::File&)
{
    selectionChanged();
    Act();
}

void FileChooserWindow::Act()
{
    // Checked again although the button is disabled for an invalid choice: a double click does not
    // go through the button, and the disk may have changed since the last selection.
    if (!m_browser.currentFileIsValid())
        return;
    const auto file = m_browser.getSelectedFile(0);
    if (m_browser.isSaveMode() && file.exists())
        AskBeforeReplacing(file);
    else
        Finish(file);
}

void FileChooserWindow::AskBeforeReplacing(const juce::File& file)
{
    const auto message = TRANS("A file named \"NAME\" is already in FOLDER.\nDo you want to replace it?")
                             .replace("NAME", file.getFileName())
                             .replace("FOLDER", file.getParentDirectory().getFullPathName());
    m_replaceQuestion = CreatePromptAlert(
        { app::UiPrompts::Icon::Warning, TRANS("File already exists"), message, { TRANS("Replace"), TRANS("Cancel") } },
        this, app::UiPrompts::Primary::NoButton);
    // The member owns the alert, so JUCE is not asked to delete it. The callback can run after the
    // chooser is gone, hence the safe pointer. Any answer but 1 leaves the chooser open for
    // another name.
    m_replaceQuestion->enterModalState(
        true, juce::ModalCallbackFunction::create([window = SafePointer<FileChooserWindow>(this), file](int answer) {
            if (window != nullptr && answer == 1)
                window->Finish(file);
        }));
}

void FileChooserWindow::Finish(const juce::File& result)
{
    // The result is stored first because whoever waits for the modal state reads it next. Hiding
    // comes last: JUCE cancels a modal component that is hidden, and the waiting caller would get
    // 0 instead of 1.
    m_result = result;
    exitModalState(result != juce::File() ? 1 : 0);
    setVisible(false);
}

juce::TextEditor* FileChooserWindow::NameBox()
{
    // Looks through the browser's direct children for its text editor. Callers must allow for
    // null.
    for (auto* child : m_browser.getChildren())
        if (auto* nameBox = dynamic_cast<juce::TextEditor*>(child))
            return nameBox;
    return nullptr;
}

juce::Component* FileChooserWindow::StartingFocus()
{
    if (m_browser.isSaveMode())
        return NameBox();
    // The display component's interface is not itself a Component, so the cast crosses over to the
    // list that implements it, and gives null if that is none.
    return dynamic_cast<juce::Component*>(m_browser.getDisplayComponent());
}
}
