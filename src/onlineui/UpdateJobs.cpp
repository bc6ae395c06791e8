/*
 * Runs one update check at a time and reports its end through the finished link. Start creates the
 * worker thread, Poll takes it over once it has stopped, and the outcome is either shown from an
 * asynchronous callback or skipped. Both ways end in Finish, which clears the job before telling
 * the owner.
 */
#include "onlineui/UpdateJobs.h"
#include "app/UiPrompts.h"
#include "online/UpdatePromptTexts.h"
#include "online/UpdateSite.h"

namespace onlineui
{
UpdateJobs::UpdateJobs(Links links) : m_links(std::move(links)) {}

UpdateJobs::~UpdateJobs()
{
    // A callback still pending here would otherwise reach a destroyed object.
    cancelPendingUpdate();
}

bool UpdateJobs::Start(int code, const online::VersionTriple& firmware)
{
    if (code != kEditorUpdateRequestJob && code != kBackgroundUpdateCheckJob)
        return false;
    if (m_check != nullptr)
        return true; // a check runs: the job ends with it
    m_job = code;
    m_check = std::make_unique<online::LUMAutoUpdateThread>();
    m_check->Start(online::kEditorAppId, m_links.settings, kEditorVersion, firmware, {});
    return true;
}

void UpdateJobs::Poll()
{
    if (m_check == nullptr || m_check->isThreadRunning())
        return;
    m_ended = std::move(m_check);
    // A requested check speaks whatever came of it; a background check that failed or found
    // nothing installable goes straight to Finish.
    const bool speaks =
        m_job == kEditorUpdateRequestJob || (m_ended->m_done && m_ended->m_result == online::kCheckInstallable);
    if (speaks)
        triggerAsyncUpdate(); // no dialog opens inside the heartbeat
    else
        Finish();
}

void UpdateJobs::handleAsyncUpdate()
{
    ShowOutcome();
    Finish();
}

void UpdateJobs::ShowOutcome()
{
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    const auto& check = *m_ended;
    if (!check.m_done)
    {
        // Only the missing-site error is shown in its own words, recognised by comparing texts;
        // other failures read as "no update".
        const bool noSite = check.m_error == online::NoSiteMessage();
        prompts.ShowMessage(app::UiPrompts::Icon::Info, online::kUpdateTitle,
                            noSite ? check.m_error : juce::String(online::kNoUpdateMessage), m_links.window);
        return;
    }
    // Each offer gets a fresh component, replacing the last one.
    m_component = std::make_unique<LUMAutoUpdate>(m_links.skin, online::kEditorAppId, kEditorVersion, "Corvane",
                                                  m_links.settings);
    m_component->m_props = check.m_props;
    const auto answer = m_component->ShowUpdatePrompt();
    if (answer == LUMAutoUpdate::kNothingShown)
        prompts.ShowMessage(app::UiPrompts::Icon::Info, online::kUpdateTitle, online::kNoUpdateMessage, m_links.window);
    else if (answer == LUMAutoUpdate::kInstallManually)
    {
        juce::String error;
        // Without a usable site root the message is built with an empty support address.
        const auto root = online::SiteRoot(
            m_links.settings != nullptr ? m_links.settings->getValue(online::kUpdateSiteKey) : juce::String(), error);
        prompts.ShowMessage(app::UiPrompts::Icon::Info, online::kUpdateTitle,
                            online::ManualInstallMessage(root.has_value() ? online::SupportUrl(*root) : juce::String()),
                            m_links.window);
    }
}

void UpdateJobs::Finish()
{
    m_ended.reset();
    // Cleared before the callback, so a Start made from inside finished keeps its new job code.
    const auto job = std::exchange(m_job, 0);
    if (job != 0 && m_links.finished)
        m_links.finished(job);
}

bool UpdateJobs::IsShowing() const
{
    return m_component != nullptr && m_component->IsShowingOnScreen();
}
}
