/*
 * Carries out the commands that show file information, snapshots, logs and release notes. A caller
 * can ask Handles whether an id belongs here and then pass it to Perform, which picks one private
 * method by id. The methods reach settings, prompts, launcher and snapshot list through the shared
 * context and check these pointers for null, so a missing service makes a command do less or
 * nothing. The release notes window is the only state kept between calls.
 */
#include "commands/FileCommands.h"
#include "app/AppCommandIds.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/Launcher.h"
#include "app/PlainFile.h"
#include "app/SnapshotList.h"
#include "app/UiPrompts.h"
#include "commands/FileInformation.h"
#include "commands/ReleaseNotes.h"
#include "commands/SysExImport.h"
#include "skin/SkinArchive.h"
#include "skin/lookandfeel/SkinTitleBar.h"

namespace commands
{
// The window deletes itself when it is closed, which sets the safe pointer to null, and deleting
// null does nothing. The content members are destroyed after this body, so an open window never
// outlives the component it displays.
FileCommands::~FileCommands()
{
    // An open release notes window goes before the content it shows.
    delete m_releaseNotesWindow.getComponent();
}

// Lists the same six ids as the switch in Perform; a new command has to be added in both places.
bool FileCommands::Handles(int id)
{
    return id == app::cmd::kGetSysexFileInformation || id == app::cmd::kSnapshotsShowFolder
           || id == app::cmd::kLoadSnapshot || id == app::cmd::kViewReleaseNotes || id == app::cmd::kBlockLibraryLog
           || id == app::cmd::kPresetTranslationLog;
}

// The result says whether the id belongs here, not whether the command succeeded: a cancelled file
// chooser still gives true. Only kLoadSnapshot uses the argument, as a position in the snapshot
// list.
bool FileCommands::Perform(int id, juce::uint16 argument)
{
    switch (id)
    {
        case app::cmd::kGetSysexFileInformation: ShowSysExFileInfo(); return true;
        case app::cmd::kSnapshotsShowFolder: ShowSnapshotsFolder(); return true;
        case app::cmd::kLoadSnapshot: LoadSnapshot(argument); return true;
        case app::cmd::kViewReleaseNotes: ShowReleaseNotes(); return true;
        case app::cmd::kBlockLibraryLog: ShowLog(true); return true;
        case app::cmd::kPresetTranslationLog: ShowLog(false); return true;
        default: return false;
    }
}

void FileCommands::ShowSysExFileInfo()
{
    if (m_context.prompts == nullptr)
        return;
    juce::String folder = m_context.settings != nullptr ? m_context.settings->m_mruSysExInfo : juce::String();
    app::EnsureExistingFolder(folder);
    juce::File chosen;
    if (!m_context.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Select File", juce::File(folder),
                                       "*.syx", chosen))
        return;
    // The folder is remembered as soon as a file is chosen, so it is kept even if the file is then
    // passed over as too large or unreadable.
    if (m_context.settings != nullptr)
        m_context.settings->m_mruSysExInfo =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    juce::MemoryBlock bytes;
    // The size is tested before loading, so an oversized file is never read into memory. Any
    // failure here ends the command without a message.
    if (!app::IsPlainFile(chosen) || chosen.getSize() > kMaxImportFileBytes || !chosen.loadFileAsData(bytes))
        return;
    m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Sysex Information",
                                   SysExFileInfoText(chosen.getFullPathName(), bytes), m_context.content);
}

void FileCommands::ShowSnapshotsFolder()
{
    if (m_context.settings == nullptr)
        return;
    const juce::File folder(m_context.settings->m_snapshotsDir);
    if (m_context.settings->m_snapshotsDir.isEmpty() || !folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed() && m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Show Snapshots",
                                           "Unable to open Snapshots directory: " + created.getErrorMessage(),
                                           m_context.content);
    }
    // Tested again because the creation above may have failed; a folder that was just created is
    // opened by the same call.
    if (folder.isDirectory() && m_context.launcher != nullptr)
        m_context.launcher->OpenFile(folder);
}

// An entry goes from the list only when its file is gone or cannot be read, not when the device refuses it.
void FileCommands::LoadSnapshot(juce::uint16 position)
{
    if (m_context.snapshots == nullptr)
        return;
    auto& entries = m_context.snapshots->m_entries;
    // The position counts from zero: with three entries, 2 is the last valid one and 3 gives the
    // message.
    if (!juce::isPositiveAndBelow((int) position, entries.size()))
    {
        if (m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Load Snapshot",
                                           "Unable to locate snapshot file:\n", m_context.content);
        return;
    }
    const juce::File file(entries[(int) position].second);
    const bool readable = file.existsAsFile() && file.hasReadAccess();
    if (!m_openFile(file) && !readable)
        entries.remove((int) position);
}

void FileCommands::ShowLog(bool blockLibrary)
{
    // Missing settings give an empty folder, which leads to the same "has not been created"
    // message as a log file that does not exist.
    const auto folder = m_context.settings == nullptr ? juce::String()
                        : blockLibrary                ? m_context.settings->m_blocksDefsDir
                                                      : m_context.settings->m_libraryFolder;
    const auto file = juce::File(folder).getChildFile(blockLibrary ? "block_library.log" : "preset_translator.log");
    if (folder.isNotEmpty() && file.existsAsFile())
    {
        if (m_context.launcher != nullptr)
            m_context.launcher->OpenFile(file);
        return;
    }
    if (m_context.prompts != nullptr)
        m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane",
                                       blockLibrary ? "The Block Library log has not been created."
                                                    : "The Preset Translator log has not been created.",
                                       m_context.content);
}

// The notes window's content is made once and kept; a window still open is brought to the front.
void FileCommands::ShowReleaseNotes()
{
    if (m_releaseNotesWindow != nullptr)
    {
        m_releaseNotesWindow->toFront(true);
        return;
    }
    if (m_releaseNotesContent == nullptr)
    {
        constexpr int width = 800, height = 500;
        m_releaseNotesContent = std::make_unique<juce::Component>("Release Notes");
        m_releaseNotesContent->setSize(width, height);
        m_releaseNotesText = std::make_unique<juce::TextEditor>();
        m_releaseNotesText->setComponentID("notes.text");
        m_releaseNotesText->setMultiLine(true);
        m_releaseNotesText->setReadOnly(true);
        m_releaseNotesText->setScrollbarsShown(true);
        m_releaseNotesText->setBounds(0, 0, width, height);
        const auto archive = skin::GetEditorSkinArchive();
        m_releaseNotesText->setText(ReadReleaseNotes(archive.data, archive.size), false);
        m_releaseNotesContent->addAndMakeVisible(*m_releaseNotesText);
    }
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Release Notes";
    // The content stays owned by this object, so closing the window leaves it alive and the next
    // opening reuses it with its text already loaded.
    options.content.setNonOwned(m_releaseNotesContent.get());
    options.dialogBackgroundColour =
        juce::LookAndFeel::getDefaultLookAndFeel().findColour(juce::ResizableWindow::backgroundColourId);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = false;
    options.resizable = false;
    options.componentToCentreAround = m_context.content;
    // Returns at once instead of waiting for the window to close, so the pointer kept here is what
    // lets a second call find the open window.
    m_releaseNotesWindow = options.launchAsync();
    if (m_releaseNotesWindow == nullptr)
        return;
    m_releaseNotesWindow->setComponentID("notes.window");
    skin::UseSkinTitleBar(*m_releaseNotesWindow);
}
}
