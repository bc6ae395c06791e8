/*
 * Takes model files from a background check through the slot choice to one device write after
 * another, as a state machine driven by a timer. A slot install goes from Checking, through
 * WaitingForDevice if a transfer is running, to Choosing, then alternates Writing and Transferring
 * for its captures. An audition skips the choice and writes the first valid model to the scratch
 * pad. m_jobs, m_jobIndex and m_successes carry the progress between ticks. Finish() clears them
 * and turns the transfer setting off, waiting in Closing while the device is still busy.
 */
#include "naminstall/NamModelInstaller.h"
#include "app/StringHelpers.h"
#include "nam/NamSysEx.h"
#include "naminstall/NamInfoRecords.h"
#include "naminstall/NamInstallReport.h"
#include <algorithm>
#include <initializer_list>

namespace LUM_NAM
{
namespace
{
constexpr int kTickMs = 100;
const char* const kProductName = "Corvane";
const char* const kInstallTitle = "Install NAM Model";

// Every "%s" becomes text; the "%d" placeholders take the numbers in order.
juce::String Fill(juce::String format, const juce::String& text, std::initializer_list<juce::int64> numbers = {})
{
    format = format.replace("%s", text);
    // Each number takes the first "%d" still left: with { 2, 5 }, "(%d of %d)" becomes "(2 of %d)"
    // and then "(2 of 5)". Surplus numbers are dropped.
    for (const auto number : numbers)
    {
        const int at = format.indexOf("%d");
        if (at < 0)
            break;
        format = format.replaceSection(at, 2, juce::String(number));
    }
    return format;
}
}

NamModelInstaller::NamModelInstaller(NamDevice* device, NamSlotPicker* picker, NamInstallerUi& ui,
                                     std::function<void()> completion)
    : m_completion(std::move(completion)), m_device(device), m_picker(picker), m_ui(ui)
{
}

NamModelInstaller::~NamModelInstaller()
{
    // The timer goes first so that no tick can start a new step during the teardown. With no ticks
    // left to wait in Closing, the transfer setting is switched off at once, even during a
    // transfer.
    stopTimer();
    if (m_checkThread != nullptr)
        m_checkThread->stopThread(-1);
    m_checkThread.reset();
    m_lastReportedIndex = -1;
    if (m_pickerOpen && m_picker != nullptr)
        m_picker->Close();
    ShowProgress({});
    SwitchTransferSettingOff();
}

bool NamModelInstaller::Start(const juce::StringArray& names, std::vector<juce::MemoryBlock> data, bool audition)
{
    // A new start abandons whatever was in progress, even when the checks below then refuse it and
    // return false.
    StopWorker();
    if (m_device == nullptr || !m_device->IsDeviceOnline())
        return false;
    if (audition ? !m_device->IsNamAvailable()
                 : m_picker == nullptr || !m_device->IsNamSupported() || m_device->GetNamSlotCount() == 0)
        return false;
    m_checkThread = std::make_unique<NamCheckThread>(names, std::move(data));
    m_scratchPad = audition;
    m_state = Checking;
    m_lastReportedIndex = -1;
    m_checkThread->startThread();
    // Called once directly so that the progress text appears without waiting for the first tick.
    // If the check has already finished, this call moves straight on to the next state.
    InstallModels();
    startTimer(kTickMs);
    return true;
}

void NamModelInstaller::StopWorker()
{
    // The wait lasts until the thread has finished the file it is on, because its loop looks for
    // the exit request only between files.
    if (m_checkThread != nullptr)
        m_checkThread->stopThread(-1);
    m_checkThread.reset();
    m_lastReportedIndex = -1;
    m_validModels.clear();
    m_jobs.clear();
    m_jobIndex = 0;
    if (m_pickerOpen && m_picker != nullptr)
        m_picker->Close();
    m_pickerOpen = false;
    // Runs after the jobs are dropped but still sees m_successes, so slots written before the stop
    // are refreshed from the device.
    Finish();
}

void NamModelInstaller::InstallModels()
{
    if (m_checkThread == nullptr)
        return;
    // While the check runs, each tick only updates the panel, and only when the index has changed.
    // With 4 files, the third has index 2 and puts the bar at 0.5; a single file keeps the
    // indeterminate bar.
    if (!m_checkThread->IsFinished())
    {
        const int index = m_checkThread->CurrentIndex();
        const int count = m_checkThread->FileCount();
        if (index != m_lastReportedIndex)
        {
            m_lastReportedIndex = index;
            ShowProgress(Fill("Checking \"%s\" (%d of %d)...", m_checkThread->Names()[index], { index + 1, count }));
            if (count >= 2 && m_panelShown)
                m_ui.SetProgress(static_cast<double>(index) / count);
        }
        return;
    }

    stopTimer();
    // IsFinished() turns true just before run() returns, so the thread must be joined before its
    // results are moved out.
    m_checkThread->stopThread(-1);
    for (auto& model : m_checkThread->TakeResults())
        m_validModels.push_back(std::move(model));
    // A copy, because Errors() returns a reference into the thread object that the next line
    // deletes.
    const auto errors = m_checkThread->Errors();
    m_checkThread.reset();
    m_lastReportedIndex = -1;
    m_state = Idle;
    ShowProgress({});

    if (!errors.isEmpty())
        m_ui.ShowAlert(false, kProductName, errors.joinIntoString("\n\n"));
    if (m_validModels.empty())
    {
        m_scratchPad = false;
        return;
    }
    if (m_scratchPad)
    {
        m_jobs.clear();
        // An audition uses only the first valid model. Slot 0 is a filler here, since the scratch
        // pad upload does not read it.
        m_jobs.push_back({ std::move(m_validModels.front()), 0 });
        m_validModels.clear();
        m_jobIndex = 0;
        WriteModels();
        return;
    }
    // Only the slot path needs this wait before the choice; an audition waits for a busy device in
    // its Writing state.
    if (!m_device->IsDownloadRunning())
    {
        SelectSlots();
        return;
    }
    m_state = WaitingForDevice;
    ShowProgress("Waiting for the device to finish a transfer...");
    startTimer(kTickMs);
}

void NamModelInstaller::SelectSlots()
{
    if (m_device == nullptr || m_picker == nullptr || m_validModels.empty())
        return;
    juce::Array<device::NamModelInfo> list;
    m_device->GetNamModelList(list);
    const int usable = juce::jmin(list.size(), static_cast<int>(m_device->GetNamSlotCount()));
    // With 3 usable slots and 5 valid models, the first 3 are kept and the other 2 released.
    if (usable > 0 && static_cast<size_t>(usable) < m_validModels.size())
    {
        m_ui.ShowAlert(false, kProductName,
                       Fill("The device has %d NAM slots, so only the first %d captures can be installed.", {},
                            { usable, usable }));
        m_validModels.resize(static_cast<size_t>(usable));
    }

    juce::StringArray numbers;
    app::FillNumberedList(1, usable, {}, " ", numbers);
    std::vector<NamSlotEntry> slots;
    for (int i = 0; i < usable; ++i)
    {
        const auto metadata = MetadataOf(list.getReference(i));
        NamSlotEntry entry;
        entry.number = numbers[i];
        entry.name = NamDisplayName(metadata);
        // A slot whose name is empty and one already named "<EMPTY>" are both shown as free.
        entry.empty = entry.name.isEmpty() || entry.name == "<EMPTY>";
        if (entry.empty)
            entry.name = "<EMPTY>";
        entry.gearType = NamTextToString(metadata.gearType);
        slots.push_back(entry);
    }
    const auto count = static_cast<int>(m_validModels.size());
    const auto prompt =
        Fill("Select a location to save %s.", juce::String(count) + (count == 1 ? " capture" : " captures"));
    m_picker->Show(slots, count, prompt, *this);
    m_pickerOpen = true;
    m_state = Choosing;
}

void NamModelInstaller::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The state test drops a change message that arrives late, for example once writing has begun.
    if (source == nullptr || source != m_picker || m_state != Choosing)
        return;
    juce::Array<int> selected;
    const int result = m_picker->GetSelectedItems(selected);
    if (result == NamSlotPicker::Cancelled)
    {
        StopWorker();
        return;
    }
    // Declining the question changes no state and keeps the checked models, so a later change
    // message is handled afresh.
    if (result != NamSlotPicker::Accepted
        || !m_ui.AskOkCancel(kInstallTitle, "Are you sure you want to overwrite the selected NAM locations?"))
        return;
    if (m_pickerOpen)
        m_picker->Close();
    m_pickerOpen = false;
    // Models keep their file order over ascending slots: a selection of 7, 5, 6 puts the first
    // model in 5, the second in 6 and the third in 7.
    selected.sort();

    m_jobs.clear();
    for (size_t k = 0; k < m_validModels.size() && k < static_cast<size_t>(selected.size()); ++k)
        m_jobs.push_back({ std::move(m_validModels[k]), static_cast<juce::uint16>(selected[static_cast<int>(k)]) });
    m_validModels.clear();
    // The setting can still be on from an install that Start() has just replaced; the flag keeps
    // it from being sent twice.
    if (!m_transferSettingOn)
    {
        m_device->SendBooleanSetting(true);
        m_transferSettingOn = true;
    }
    m_jobIndex = 0;
    WriteModels();
}

void NamModelInstaller::WriteModels()
{
    if (m_jobIndex < m_jobs.size())
    {
        const auto name = DisplayName(m_jobIndex);
        const auto text = m_scratchPad ? Fill("Writing \"%s\" to the NAM Scratch Pad...", name)
                                       : Fill("Writing \"%s\" to NAM slot %d (%d of %d)...", name,
                                              { m_jobs[m_jobIndex].slot + 1, static_cast<juce::int64>(m_jobIndex) + 1,
                                                static_cast<juce::int64>(m_jobs.size()) });
        m_state = Writing;
        ShowProgress(text);
        startTimer(kTickMs);
        // Tries the write at once; if the device is busy, the timer repeats the attempt. A failed
        // write clears m_jobs inside this call, so nothing may use them afterwards.
        timerCallback();
        return;
    }
    // The metadata, success count and mode are copied out here because Finish() clears the jobs
    // and resets both members.
    NAM_METADATA first {};
    if (!m_jobs.empty())
        first = m_jobs.front().model->metadata;
    const int successes = m_successes;
    const bool audition = m_scratchPad;
    Finish();
    if (successes == 0)
        return;
    if (!audition)
    {
        m_ui.ShowAlert(false, kInstallTitle,
                       successes == 1 ? juce::String("1 Capture successfully installed.")
                                      : Fill("%d Captures successfully installed.", {}, { successes }));
        return;
    }
    // Records the auditioned model's metadata for the scratch pad before the completion runs, so
    // the callback finds it already set.
    m_device->SetNamScratchpadInfo(InfoOf(first));
    if (m_completion)
        m_completion();
}

void NamModelInstaller::timerCallback()
{
    if (m_device == nullptr)
    {
        stopTimer();
        return;
    }
    const bool busy = m_device->IsDownloadRunning();
    switch (m_state)
    {
        case Checking: InstallModels(); return;
        case WaitingForDevice:
            if (busy)
                return;
            stopTimer();
            // Covers a setting left on by an earlier install whose transfer was still running; it
            // can go off now that the device is idle.
            SwitchTransferSettingOff();
            ShowProgress({});
            SelectSlots();
            return;
        case Writing:
            if (busy)
                return;
            // True means only that the transfer was started; its outcome is judged in Transferring
            // once the device is no longer busy.
            if (WriteCurrentJob())
            {
                m_state = Transferring;
                return;
            }
            break;
        case Transferring:
            if (busy)
            {
                if (m_panelShown)
                    m_ui.SetProgress(m_device->GetDownloadProgress());
                return;
            }
            stopTimer();
            // Only a transfer the device acknowledged to its end counts as written.
            if (m_device->DidLastDownloadComplete())
            {
                ++m_successes;
                ++m_jobIndex;
                WriteModels();
                return;
            }
            break;
        case Closing:
            if (busy)
                return;
            stopTimer();
            m_state = Idle;
            SwitchTransferSettingOff();
            return;
        // Idle and Choosing need no ticks. Start() may also start the timer after InstallModels()
        // has already reached one of them, and that timer ends here.
        default: stopTimer(); return;
    }
    stopTimer();
    // The report must come before StopWorker(), which clears the jobs and the index it reads.
    ReportCutShort();
    StopWorker();
}

void NamModelInstaller::ReportCutShort()
{
    const bool lostConnection = !m_device->IsDeviceOnline() || !m_device->IsPortOpen();
    if (m_scratchPad)
    {
        m_ui.ShowAlert(true, kProductName,
                       Fill("\"%s\" could not be sent to the NAM Scratch Pad. Check that the Kestrel is connected, "
                            "then audition it again.",
                            DisplayName(m_jobIndex)));
        return;
    }
    juce::Array<NamInstallTarget> installed;
    juce::Array<NamInstallTarget> notInstalled;
    // Jobs before m_jobIndex were acknowledged by the device. With 3 jobs and m_jobIndex 1, the
    // first counts as installed and the failed one and the one never tried as not installed.
    for (size_t k = 0; k < m_jobs.size(); ++k)
        (k < m_jobIndex ? installed : notInstalled).add({ DisplayName(k), m_jobs[k].slot + 1 });
    m_ui.ShowAlert(true, kInstallTitle, CutShortInstallText(installed, notInstalled, lostConnection));
}

void NamModelInstaller::Finish()
{
    stopTimer();
    ShowProgress({});
    m_state = Idle;
    m_jobs.clear();
    m_jobIndex = 0;
    // The slot list is read again only if a slot was written; this test needs m_successes and
    // m_scratchPad before they are reset below.
    if (m_successes > 0 && !m_scratchPad && m_device != nullptr)
        m_device->RefreshNamModels();
    m_successes = 0;
    m_scratchPad = false;
    if (!m_transferSettingOn)
        return;
    // The setting stays on until a running transfer has ended; timerCallback() then switches it
    // off from the Closing state.
    if (m_device != nullptr && m_device->IsDownloadRunning())
    {
        m_state = Closing;
        startTimer(kTickMs);
    }
    else
        SwitchTransferSettingOff();
}

bool NamModelInstaller::WriteCurrentJob()
{
    // The device is checked again before every write, since it may have gone offline since Start()
    // or the previous capture.
    if (m_jobIndex >= m_jobs.size() || m_device == nullptr || m_picker == nullptr || !m_device->IsDeviceOnline()
        || !m_device->IsNamSupported() || m_device->GetNamSlotCount() < 1)
        return false;
    const auto& job = m_jobs[m_jobIndex];
    if (m_scratchPad)
        return m_device->UploadNamModel(*job.model);
    juce::MemoryBlock block;
    PackNamModelBlock(*job.model, kNamSlotBank, job.slot, m_device->GetModelId(), block);
    return m_device->StartDownload(&block);
}

void NamModelInstaller::SwitchTransferSettingOff()
{
    if (!m_transferSettingOn)
        return;
    if (m_device != nullptr)
        m_device->SendBooleanSetting(false);
    m_transferSettingOn = false;
}

void NamModelInstaller::ShowProgress(const juce::String& text)
{
    // Kept so that later ticks move the bar only while a panel is up. Each new text starts again
    // at -1.0, outside the 0 to 1 range, until a real fraction arrives.
    m_panelShown = text.isNotEmpty();
    m_ui.ShowProgress(text);
    if (m_panelShown)
        m_ui.SetProgress(-1.0);
}

juce::String NamModelInstaller::DisplayName(size_t jobIndex) const
{
    return jobIndex < m_jobs.size() ? NamDisplayName(m_jobs[jobIndex].model->metadata) : juce::String();
}
}
