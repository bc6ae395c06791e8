/*
 * Shows the release notes from the editor's skin archive in a dialog that does not block the
 * caller. The content component and its text are members that outlive each window, so the archive
 * is read only on first use.
 */
#include "commands/NexoCommandTarget.h"
#include "commands/ReleaseNotes.h"
#include "skin/SkinArchive.h"

namespace commands
{
// The notes window's content is made once and kept; a window still open is brought to the front.
void NexoCommandTarget::ShowReleaseNotes()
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
        m_releaseNotesText->setMultiLine(true);
        m_releaseNotesText->setReadOnly(true);
        m_releaseNotesText->setScrollbarsShown(true);
        m_releaseNotesText->setBounds(0, 0, width, height);
        const auto archive = skin::GetEditorSkinArchive();
        // The false argument keeps the text editor from sending a change message.
        m_releaseNotesText->setText(ReadReleaseNotes(archive.data, archive.size), false);
        m_releaseNotesContent->addAndMakeVisible(*m_releaseNotesText);
    }
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Release Notes";
    // Non-owned content is not deleted with the dialog; the member keeps it for the next opening,
    // so it must outlive any window showing it.
    options.content.setNonOwned(m_releaseNotesContent.get());
    options.dialogBackgroundColour = juce::Colour(0xff202020);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.componentToCentreAround = m_context.content;
    m_releaseNotesWindow = options.launchAsync();
}
}
