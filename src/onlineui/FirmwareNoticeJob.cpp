/*
 * Runs one firmware notice at a time, from request to closing message. Start either records a
 * refusal or launches a check thread, and Poll, called repeatedly, notices when that thread has
 * ended. Both paths meet in handleAsyncUpdate, which shows the notice and then reports the job as
 * finished, so m_job stays set from Start until Finish.
 */
#include "onlineui/FirmwareNoticeJob.h"
#include "app/UiPrompts.h"
#include "online/FirmwareNoticeTexts.h"
#include "online/UpdateSite.h"

namespace onlineui
{
FirmwareNoticeJob::FirmwareNoticeJob(UpdateJobs::Links links, app::Launcher* launcher)
    : m_links(std::move(links)), m_launcher(launcher)
{
}

FirmwareNoticeJob::~FirmwareNoticeJob()
{
    // Drops a queued update so that it cannot run on a destroyed object.
    cancelPendingUpdate();
}

bool FirmwareNoticeJob::Start(int code, const Device& device)
{
    if (code != kFirmwareNoticeJob && code != kFirmwareNoticeTwinJob)
        return false;
    if (m_check != nullptr || m_job != 0)
        return true; // a notice is under way: the job ends with it
    m_job = code;
    m_refusal.clear();
    // Each notice gets a fresh component, replacing the last one.
    m_component = std::make_unique<LUMFirmwareUpdate>(m_links.skin, device.modelId, device.major, device.minor,
                                                      device.text, m_links.settings, m_launcher);
    // An unknown device is reported first, even when checks are switched off as well.
    if (!device.known)
        m_refusal = kNoDeviceFirmwareMessage;
    else if (m_component->SkipsCheck())
        m_refusal = kFirmwareChecksOffMessage;
    if (m_refusal.isNotEmpty())
    {
        // Deferred, so Start returns true before the finished callback runs.
        triggerAsyncUpdate();
        return true;
    }
    m_check = std::make_unique<online::FirmwareCheckThread>();
    m_check->Start(device.modelId, m_links.settings);
    return true;
}

void FirmwareNoticeJob::Poll()
{
    if (m_check == nullptr || m_check->isThreadRunning())
        return;
    // Moving the thread out empties m_check, so later polls return early and the update is
    // triggered once.
    m_ended = std::move(m_check);
    triggerAsyncUpdate(); // no window opens inside the heartbeat
}

void FirmwareNoticeJob::handleAsyncUpdate()
{
    ShowNotice();
    Finish();
}

void FirmwareNoticeJob::ShowNotice()
{
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    const auto tell = [&](const juce::String& text) {
        prompts.ShowMessage(app::UiPrompts::Icon::Info, online::kFirmwareNoticeTitle, text, m_links.window);
    };
    if (m_refusal.isNotEmpty())
        return tell(m_refusal);
    if (m_ended == nullptr || m_component == nullptr)
        return;
    const auto& outcome = m_ended->m_outcome;
    if (!outcome.read)
    {
        const bool noSite = outcome.error == online::NoSiteMessage();
        return tell(noSite ? outcome.error : "The firmware feed could not be read.\n\n" + outcome.error);
    }
    // The component gets the offer before ShowPrompt, whose code decides which message follows.
    m_component->m_offer = outcome.offer;
    const auto code = (online::FirmwareCheckCode) m_component->ShowPrompt(nullptr);
    if (code == online::kFirmwareFinal)
        return; // the final-version notice shows
    juce::String offerText;
    int major = 0;
    int revision = 0;
    m_component->GetLatest(offerText, major, revision);
    tell(online::FirmwareNoticeMessage(code, offerText, m_component->GetSupportUrl()));
}

void FirmwareNoticeJob::Finish()
{
    m_ended.reset();
    // m_job is cleared before the callback, so finished can start another notice without Start
    // taking it for one under way.
    const auto job = std::exchange(m_job, 0);
    if (job != 0 && m_links.finished)
        m_links.finished(job);
}

bool FirmwareNoticeJob::IsShowing() const
{
    return m_component != nullptr && m_component->IsShowingOnScreen();
}
}
