#pragma once
#include "commands/CommandContext.h"

namespace commands
{
// The file information, snapshot, release-notes and log commands. Message thread only.
class FileCommands
{
public:
    // openFile opens a snapshot's file as a file opened from disk, without remembering its folder; false when
    // it was refused.
    FileCommands(CommandContext& context, std::function<bool(const juce::File&)> openFile)
        : m_context(context), m_openFile(std::move(openFile))
    {
    }
    ~FileCommands();

    static bool Handles(int id);
    // Carries out one of those commands with its argument; false for any other id.
    bool Perform(int id, juce::uint16 argument);

private:
    void ShowSysExFileInfo();
    void ShowSnapshotsFolder();
    void LoadSnapshot(juce::uint16 position);
    void ShowLog(bool blockLibrary);
    void ShowReleaseNotes();

    CommandContext& m_context;
    std::function<bool(const juce::File&)> m_openFile;
    // The release notes window's content, made on first use and kept.
    std::unique_ptr<juce::Component> m_releaseNotesContent;
    std::unique_ptr<juce::TextEditor> m_releaseNotesText;
    juce::Component::SafePointer<juce::DialogWindow> m_releaseNotesWindow;
};
}
