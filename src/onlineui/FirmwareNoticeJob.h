#pragma once
#include "online/FirmwareCheckThread.h"
#include "onlineui/LUMFirmwareUpdate.h"
#include "onlineui/UpdateJobs.h"

namespace onlineui
{
// Job codes of the firmware notice ("Check for Firmware Updates..." and its unlisted twin).
constexpr int kFirmwareNoticeJob = 3;
constexpr int kFirmwareNoticeTwinJob = 4;

constexpr const char* kFirmwareChecksOffMessage = "Firmware checks are turned off.";
constexpr const char* kNoDeviceFirmwareMessage = "Connect the Kestrel to check its firmware.";

// The main window's firmware notice: the feed is read on a worker, the heartbeat polls it, and the device's
// firmware is measured against the offer after the tick. The notice's component keeps the editor's skin, so the
// final-version notice has its view. Message thread only.
class FirmwareNoticeJob : private juce::AsyncUpdater
{
public:
    // The connected device's firmware as it reports it (major with its beta bit).
    struct Device
    {
        bool known = false;
        juce::uint8 modelId = 0;
        juce::uint32 major = 0;
        juce::uint32 minor = 0;
        juce::String text;
    };

    // Its messages go through the same links as the update checks'; launcher opens the support link (null: it
    // opens nothing).
    explicit FirmwareNoticeJob(UpdateJobs::Links links, app::Launcher* launcher = nullptr);
    ~FirmwareNoticeJob() override;

    // Starts the notice of a job code; false for codes that are no firmware notice.
    bool Start(int code, const Device& device);
    // Each heartbeat tick: once the feed has been read, the notice is shown after the tick.
    void Poll();
    // True while the final-version notice shows.
    bool IsShowing() const;

    LUMFirmwareUpdate* GetComponent() const { return m_component.get(); }

private:
    void handleAsyncUpdate() override;
    void ShowNotice();
    void Finish();

    UpdateJobs::Links m_links;
    app::Launcher* m_launcher;
    int m_job = 0;
    juce::String m_refusal; // shown instead of a check
    std::unique_ptr<online::FirmwareCheckThread> m_check;
    std::unique_ptr<online::FirmwareCheckThread> m_ended;
    std::unique_ptr<LUMFirmwareUpdate> m_component;
};
}
