#pragma once
#include "online/FirmwareUpdateInfo.h"
#include "transfer/FirmwareOffer.h"
#include "transfer/SkipList.h"
#include "transfer/TimedFlag.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace online
{
class FirmwareCheckThread;
}
namespace onlineui
{
class LUMFirmwareUpdate;
}

namespace transfer
{
class PakrunDialog;
class PakrunSettings;
class ToolTrace;
class pkDownloadPopup;
class pkFirmwarePanel;
class pkMultiFirmwarePanel;
class pkPanel;
struct PakrunLinks;
struct PakrunState;

// The transfer window's firmware offer: the feed is asked (or the cache read) once the device is identified; an
// offer newer than the device shows the update notice, whose click opens the offer panel; its Download fetches the
// firmware, which is checked before it becomes the block to send (or lists a package's files in the package
// panel, which sends them one by one). It keeps the versions the player chose not to be offered again. Its panels
// and notices show over the window. Message thread only.
class PakrunFirmwareOffer : private juce::ChangeListener
{
public:
    PakrunFirmwareOffer(PakrunDialog& window, const PakrunLinks& links, const PakrunState& state,
                        PakrunSettings& settings, const ToolTrace& trace);
    ~PakrunFirmwareOffer() override;
    PakrunFirmwareOffer(const PakrunFirmwareOffer&) = delete;
    PakrunFirmwareOffer& operator=(const PakrunFirmwareOffer&) = delete;

    // Tick steps: takes a finished check or starts one once the device is identified; follows the package panel's
    // sends; shows or hides the update notice.
    void FollowFirmwareCheck();
    void RefreshMultiFirmwarePanel();
    void RefreshUpdateNotice();
    // The device went away or changed: its offer is looked for again.
    void ForgetDevice();
    // The model's offer is shown again, even when not newer, and none of its versions is skipped any more.
    void ForceOffer(int model);

    bool IsFirmwareOffered() const { return m_firmwareAvailable; }
    bool IsFirmwareCheckDone() const { return m_firmwareCheckDone; }
    bool IsFirmwareDownloading() const { return m_firmwareDownloading; }
    void ClickUpdateNotice();
    pkFirmwarePanel* GetFirmwarePanel() const { return m_firmwarePanel.get(); }
    pkMultiFirmwarePanel* GetMultiFirmwarePanel() const { return m_multiFirmwarePanel; }

    // The firmware panels' OK and cancel; false for another panel.
    bool FirmwarePanelOkay(pkPanel* panel);
    bool FirmwarePanelCancel(pkPanel* panel);
    void CloseFirmwarePanels();
    // One file of the package panel: checked as a downloaded firmware is, then sent.
    void SendPackageFile(const juce::MemoryBlock& block);

    const std::vector<SkipEntry>& GetSkipList() const { return m_skipList; }
    std::vector<SkipEntry>& SkipListForEdit() { return m_skipList; }

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The end of a firmware download, as the updater reports it.
    void OnFirmwareDownloadDone();
    void CollectFirmwareCheck();
    void CheckForFirmwareUpdate();
    void ShowFirmwareNotice(bool haveOffer, const online::FirmwareUpdateInfo& offer);
    void ShowFirmwarePanel();
    void StartFirmwareDownload();
    void ShowMultiFirmwarePanel(const juce::MemoryBlock& package);
    void SaveDownloadedFirmware();
    juce::uint32 NowMs() const;

    static constexpr juce::uint32 kFirmwareCheckHoldMs = 10000;

    PakrunDialog& m_window;
    const PakrunLinks& m_links;
    const PakrunState& m_state;
    PakrunSettings& m_settings;
    const ToolTrace& m_trace;
    std::vector<SkipEntry> m_skipList;
    std::unique_ptr<online::FirmwareCheckThread> m_firmwareThread;
    juce::uint8 m_fetchModel = 0;
    juce::uint32 m_fetchMajor = 0, m_fetchMinor = 0;
    TimedFlag m_firmwareCheckHold { kFirmwareCheckHoldMs };
    std::unique_ptr<onlineui::LUMFirmwareUpdate> m_firmwareUpdate;
    bool m_firmwareCheckDone = false;
    bool m_firmwareAvailable = false;
    bool m_firmwareDownloading = false;
    bool m_forceFirmwareOffer = false;
    juce::String m_latestName;
    int m_latestMajor = 0, m_latestRevision = 0;
    online::FirmwareUpdateInfo m_offer;
    FirmwareOfferCache m_offerCache;
    std::unique_ptr<pkFirmwarePanel> m_firmwarePanel;
    std::unique_ptr<pkDownloadPopup> m_downloadPopup;
    pkMultiFirmwarePanel* m_multiFirmwarePanel = nullptr;
    // A file of the package panel is being sent; it went whole once the count of finished firmware sends moved.
    bool m_packageSendPending = false;
    int m_packageSendsBefore = 0;
};
}
