#include "mainwindow/MainAppWindow.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "comm/engine/MidiProcessing.h"
#include "mainwindow/MainContentComponent.h"
#include "manager/TulvarManageDialog.h"

namespace mainwindow
{
bool MainAppWindow::PrepareToQuit()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // The manager window holds edits not yet written and may be writing to the device: it closes first, and
    // only once the player agrees to drop what is pending or stop what runs.
    auto* manager = m_content != nullptr ? m_content->GetManager() : nullptr;
    m_quitAfterManagerSave = false;
    if (manager != nullptr && manager->isVisible())
        manager->KeepTypedNames();
    if (manager != nullptr && manager->isVisible() && manager->HoldsChangesToSave() && m_links.prompts != nullptr)
    {
        juce::String text = "Manage holds changes not yet saved to the Kestrel.\n\nDo you want to save them before "
                            "quitting? If you don't, they are lost.";
        if (m_links.language != nullptr)
            m_links.language->Translate(137, text);
        const auto answer =
            m_links.prompts->AskYesNoCancel(app::UiPrompts::Icon::Warning, "Corvane", text, TRANS("Save"),
                                            TRANS("Don't Save"), this, app::UiPrompts::Primary::First);
        if (answer == app::UiPrompts::Answer::Cancel)
            return false;
        if (answer == app::UiPrompts::Answer::Yes)
        {
            // The save may still ask its own question; declined, nothing is written and the editor stays.
            manager->SaveChanges();
            m_quitAfterManagerSave = manager->IsSaving();
            return false;
        }
        manager->DiscardChanges();
    }
    if (manager != nullptr && manager->isVisible() && !manager->Close())
    {
        juce::String text = "Please close Manage Presets/Cabs/NAM before exiting the application.";
        if (m_links.language != nullptr)
            m_links.language->Translate(105, text);
        if (m_links.prompts != nullptr)
            m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", text, this);
        return false;
    }
    // A manager window that closed holding changes it did not store (the port went away, or the player stopped its
    // save) keeps them: a quit drops them only once the player agrees.
    const int kept = manager != nullptr && !manager->isVisible() ? manager->CountKeptChanges() : 0;
    if (kept > 0 && m_links.prompts != nullptr)
    {
        juce::String text = "Manage holds %1 change%2 not yet stored on the Kestrel. Quitting now drops %3.\n\nDo "
                            "you want to quit?";
        if (m_links.language != nullptr)
            m_links.language->Translate(134, text);
        text = text.replace("%1", juce::String(kept))
                   .replace("%2", kept == 1 ? "" : "s")
                   .replace("%3", kept == 1 ? "it" : "them");
        if (!m_links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", text, "OK", "Cancel", this,
                                          app::UiPrompts::Primary::First))
            return false;
    }

    if (m_links.settings != nullptr)
        m_links.settings->ZeroRefreshPeriods();
    if (m_content != nullptr)
    {
        // Closing the tuner switches the device back from tuning: that message goes out before the engine
        // pauses, since pausing cancels whatever is still queued.
        m_content->CloseAllDialogs(true, true);
        m_content->Online().CloseTone3000Window();
        m_content->SettleClosingMessages();
    }
    if (auto* engine = m_links.engine)
    {
        engine->SetCommPaused(true);
        engine->RequestPurge();
    }
    RunHeartbeat();
    StoreState();
    return true;
}
}
