#pragma once
#include "comm/engine/DeviceInUseLock.h"
#include "online/FirmwareUpdateInfo.h"
#include "transfer/BackupFileStream.h"
#include "transfer/ComponentComm.h"
#include "transfer/FirmwareOffer.h"
#include "transfer/DeviceModelEntry.h"
#include "transfer/MessageThreadWakeup.h"
#include "transfer/SkipList.h"
#include "transfer/TimedFlag.h"
#include "transfer/pkPanel.h"
#include "transfer/TransferPlan.h"
#include "transfer/ToolTrace.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <map>
#include <memory>

class RectTextButton;
namespace app
{
class Clock;
class Launcher;
}
namespace skin
{
class SkinManager;
}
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
class pkDevice;
class pkDownloadPopup;
class pkDrawableImage;
class pkFirmwarePanel;
class pkMultiFirmwarePanel;
class pkLinkButton;
class pkUpdateNotice;
class PakrunLookAndFeel;
class PakrunSettings;

// What the transfer window works with; the engine may be null (then it only hands out replies).
struct PakrunLinks
{
    comm::MidiProcessing* engine = nullptr;
    const skin::SkinManager* skin = nullptr;
    const PakrunLookAndFeel* look = nullptr;
    const app::Clock* clock = nullptr;
    // The user's application data folder, where the tool keeps "Quillon/Pakrun/Pakrun.settings".
    juce::File applicationData;
    // Where the maker's web site is set (online::kUpdateSiteKey) and the firmware check may be switched off; not
    // owned, may be null (then no firmware is offered).
    juce::PropertySet* siteSettings = nullptr;
    // Shows a notice of the window; a message sheet over the window when empty.
    std::function<void(const juce::String&)> showNotice;
    // Opens the help links and shows folders; the desktop's launcher when null.
    app::Launcher* launcher = nullptr;
};

// The transfer tool's window content. Its 100 ms tick supervises everything: port readiness, identifying the
// connected device, the end of a send, the activity eyes and every widget's state. Message thread only.
class PakrunDialog : public juce::Component,
                     public juce::FileDragAndDropTarget,
                     private juce::Timer,
                     private juce::AsyncUpdater,
                     private juce::ChangeListener,
                     public ComponentComm,
                     public pkPanel::Listener
{
public:
    using TransferPlan = transfer::TransferPlan;
    // Files above this are refused before they are read: far above any backup or firmware.
    static constexpr juce::int64 kMaxSendFileBytes = 64 * 1024 * 1024;

    static constexpr int kWidth = 850;
    static constexpr int kHeight = 538;
    static constexpr int kTickMs = 100;
    static constexpr juce::uint32 kQueryTimeoutMs = 3000;
    static constexpr juce::uint32 kPortRetryMs = 1001;
    static constexpr juce::uint32 kBlinkMs = 50;
    // A backup request is polled this often while it is outstanding, and re-sent no sooner than kRetryMs after a
    // failure, at most kMaxRetries times.
    static constexpr int kBackupPollMs = 2;
    static constexpr juce::uint32 kRetryMs = 1501;
    static constexpr int kMaxRetries = 3;

    explicit PakrunDialog(const PakrunLinks& links);
    ~PakrunDialog() override;

    // Builds the widgets of the skin section "PakrunDialog"; nothing without the section.
    void InitializeSkinComponents();

    // The model the window talks to and its device object (not owned; null for none).
    void SelectModel(const DeviceModelEntry& entry, pkDevice* device);
    // The host opens the ports itself; the window then leaves them alone when they go away.
    void SetManagePorts(bool manage) { m_managePorts = manage; }
    // The ports the window re-opens by name when it manages its ports.
    void SetPortNames(const juce::String& input, const juce::String& output);
    void ResetPorts(bool forgetDevice);
    void ResetDeviceState();
    void SetSendMode(bool send);
    bool IsSendMode() const { return m_sendMode; }
    // The device menu's models and the device objects that take them (not owned), in menu order.
    void SetModelTable(const juce::Array<DeviceModelEntry>& models, const std::vector<pkDevice*>& devices);

    // Send mode: reads the file (refusing one above kMaxSendFileBytes) and hands it to SetSendData.
    void OpenSendFile(const juce::File& file);
    // The one gate of every block to send: classified by the device object, then kept or refused with a text.
    void SetSendData(const juce::MemoryBlock& block, const juce::String& path, bool firmware);
    // Begin: the device object prepares the plan (with its confirmations), then the window sends it.
    void StartTransfer();
    void CancelTransfer();

    // Receive mode: Begin shows the device's backup selection; its OK starts the backup.
    void ShowBackupPanel();
    void panelOkay(pkPanel* panel) override;
    void panelCancel(pkPanel* panel) override;
    void panelSendFirmware(const juce::MemoryBlock& block) override;
    void panelStopTransfer() override;
    void panelShowSendMode() override;
    void panelClose() override;
    // One step of a running backup: collects a finished request, re-sends a failed one, writes the files.
    void PollBackup();
    bool IsBackupBusy() const { return m_backupBusy; }
    const juce::String& GetBackupRequestText() const { return m_requestText; }
    bool IsBackupPanelShown() const;
    // The folder backups are written to ("RCV_DIR").
    juce::File GetReceiveFolder() const;
    void SetReceiveFolder(const juce::File& folder);
    void Browse();
    void ShowFolder();
    int GetSendKind() const { return m_sendKind; }
    const juce::MemoryBlock& GetSendData() const { return m_sendData; }
    const juce::String& GetSendName() const { return m_sendName; }
    bool IsDropHighlighted() const { return m_dropHighlight; }

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    // One tick of the supervisor; the timer calls it every 100 ms.
    void Tick();

    // What finished sends wrote, read by the host after the window closes.
    bool PresetsChanged() const { return m_presetsChanged; }
    bool CabsChanged() const { return m_cabsChanged; }
    bool NamModelsChanged() const { return m_namModelsChanged; }
    bool FirmwareSent() const { return m_firmwareSent; }
    // A send or backup is running: the window must not be closed under it.
    bool IsBusy() const { return m_transferRunning || m_backupBusy; }

    bool IsIdentified() const { return m_identified; }
    bool ArePortsReady() const { return m_portsReady; }
    const juce::String& GetFirmwareText() const { return m_firmwareText; }
    bool IsNoticePending() const { return m_noticePending; }
    const juce::String& GetNoticeText() const { return m_noticeText; }
    bool AreEyesShown() const;
    // The widget of that skin name, or null.
    juce::Component* FindWidget(const juce::String& name) const;
    const std::vector<SkipEntry>& GetSkipList() const { return m_skipList; }
    std::vector<SkipEntry>& SkipListForEdit() { return m_skipList; }

    // The firmware offer: the feed is asked (or the cache read) once the device is identified; an offer newer
    // than the device shows the update notice, whose click opens the offer panel; its Download fetches the
    // firmware, which is checked before it becomes the block to send (or lists a package's files).
    bool IsFirmwareOffered() const { return m_firmwareAvailable; }
    bool IsFirmwareCheckDone() const { return m_firmwareCheckDone; }
    bool IsFirmwareDownloading() const { return m_firmwareDownloading; }
    const online::FirmwareUpdateInfo& GetOffer() const { return m_offer; }
    void ClickUpdateNotice();
    pkFirmwarePanel* GetFirmwarePanel() const { return m_firmwarePanel.get(); }
    pkMultiFirmwarePanel* GetMultiFirmwarePanel() const { return m_multiFirmwarePanel; }
    onlineui::LUMFirmwareUpdate* GetFirmwareUpdate() const { return m_firmwareUpdate.get(); }
    juce::Component* GetDownloadPopup() const;
    // The end of a firmware download, as the updater reports it.
    void OnFirmwareDownloadDone();

    void paint(juce::Graphics& g) override;

protected:
    void OnVersionReply(const comm::FirmwareVersionInfo& version, bool ok) override;
    void OnDeviceInfoReply(const comm::DeviceInfoRecord& info, bool ok) override;
    void OnOtherReply(comm::SysExTransaction& transaction) override;

private:
    struct Circle
    {
        juce::Colour colour;
        juce::Rectangle<float> bounds;
    };

    // The backup's fast poll, apart from the window's tick.
    class BackupPollTimer : public juce::Timer
    {
    public:
        explicit BackupPollTimer(PakrunDialog& owner) : m_owner(owner) {}
        void timerCallback() override { m_owner.RunBackupPoll(); }

    private:
        PakrunDialog& m_owner;
    };

    void timerCallback() override { Tick(); }
    // The poll step while a backup request is outstanding: from the poll timer, and at once when the engine ends
    // the request.
    void RunBackupPoll();
    bool BackupPollWanted() const;
    void StartBackupPoll();
    void SendBackupRequest();
    // Writes the collected replies; false (bytes kept) when the file could not be written.
    bool WriteBackupFile(bool partial);
    void EndBackup(const juce::String& message);
    void CancelBackupRequest();
    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // Firmware offer steps.
    void FollowFirmwareCheck();
    void CollectFirmwareCheck();
    void CheckForFirmwareUpdate();
    void ShowFirmwareNotice(bool haveOffer, const online::FirmwareUpdateInfo& offer);
    void RefreshUpdateNotice();
    void ShowFirmwarePanel();
    void StartFirmwareDownload();
    void ShowMultiFirmwarePanel(const juce::MemoryBlock& package);
    void CloseFirmwarePanels();
    // Every panel over the main page: the backup selection and the firmware panels.
    void CloseAllPanels();
    void RefreshMultiFirmwarePanel();
    void SaveDownloadedFirmware();
    // The firmware panels' OK and cancel; false for another panel.
    bool FirmwarePanelOkay(pkPanel* panel);
    bool FirmwarePanelCancel(pkPanel* panel);
    juce::uint32 NowMs() const;
    void QueueNotice(const juce::String& text);

    // Tick steps.
    void CheckPortsReady(bool inputOpen, bool outputOpen, bool needsInput, bool needsOutput);
    void ReopenPorts();
    void QueryDevice();
    void FollowSend();
    void BlinkEyes();
    void RefreshWidgets(bool inputOpen, bool outputOpen);
    void RefreshConnectionLine(bool inputOpen, bool outputOpen);
    void RefreshProgress();

    // Skin reading.
    void BuildWidget(const juce::XmlElement& widget);
    juce::Font WidgetFont(const juce::XmlElement& widget) const;
    void ReadStyle(const juce::XmlElement& style);
    void PlaceFooterLink();
    void ShowReleaseNotes();
    void WireButtons();
    void WireHelpLinks();
    app::Launcher& GetLauncher() const;
    void ShowDeviceMenu();
    void ShowPortMenu(bool input);
    void ChooseModel(const DeviceModelEntry& entry);
    void SelectPort(bool input, const juce::String& name);
    void ClearSendData();
    template <typename T>
    T* Widget(const juce::String& name) const
    {
        return dynamic_cast<T*>(FindWidget(name));
    }

    static void SetLabelText(juce::Label* label, const juce::String& text);
    static void SetEnabled(juce::Component* component, bool enabled);
    static void SetVisible(juce::Component* component, bool visible);

    PakrunLinks m_links;
    comm::DeviceLockHolder m_deviceLock;
    bool m_presetsChanged = false, m_cabsChanged = false, m_namModelsChanged = false, m_firmwareSent = false;
    std::unique_ptr<PakrunSettings> m_settings;
    bool m_managePorts = true;
    bool m_sendMode = true;
    pkDevice* m_device = nullptr;
    DeviceModelEntry m_deviceEntry;
    juce::String m_inPortName, m_outPortName;
    juce::MemoryBlock m_sendData;
    juce::String m_sendPath, m_sendName;
    int m_sendKind = 0;
    bool m_sendIsFirmware = false;
    bool m_dropHighlight = false;
    bool m_progressAnnounced = false;
    juce::Array<DeviceModelEntry> m_modelTable;
    std::vector<pkDevice*> m_devices;
    bool m_preSendRequestSent = false;
    bool m_identified = false;
    bool m_deviceRequestSent = false;
    bool m_transferRunning = false;
    bool m_rebootWait = false;
    juce::uint32 m_rebootWaitStart = 0;
    TimedFlag m_versionQuery { kQueryTimeoutMs }, m_infoQuery { kQueryTimeoutMs };
    bool m_noticePending = false;
    juce::String m_noticeText;
    juce::uint32 m_lastPortRetry = 0;
    bool m_versionReplyOk = false;
    comm::FirmwareVersionInfo m_version;
    juce::uint8 m_versionModel = 0;
    juce::String m_firmwareText;
    bool m_infoReplyOk = false;
    comm::DeviceInfoRecord m_deviceInfo;
    juce::uint32 m_eyesShownAt = 0, m_eyesHiddenAt = 0;
    std::vector<SkipEntry> m_skipList;
    bool m_portsReady = false;
    double m_progress = 0.0;
    int m_progressShowsPercent = -1;

    // The window's backdrop, painted under every widget.
    std::unique_ptr<juce::Drawable> m_background;
    // Widgets by their skin names, in the skin's order.
    std::vector<std::unique_ptr<juce::Component>> m_widgets;
    std::map<juce::String, juce::Component*> m_widgetsByName;
    // Style values of the skin section.
    juce::Colour m_disabledDropdownText { 0xff8c8c8c };
    float m_disabledDropdownAlpha = 0.35f;
    juce::Colour m_connectedColour { 0xffaaaaaa }, m_alertColour { 0xfff47125 };
    juce::Colour m_fieldColour { 0xff0c0c0c };
    float m_fieldRadius = 3.0f;
    juce::Rectangle<float> m_fieldBounds;
    juce::String m_footerText;
    juce::Colour m_footerColour { 0xff8c8c8c };
    juce::Rectangle<int> m_footerBounds;
    juce::Font m_footerFont;
    std::vector<Circle> m_circles;
    ToolTrace m_trace;

    // The running backup.
    comm::TransactionPtr m_backupRequest;
    juce::MidiMessage m_backupMessage;
    int m_backupExpectedReplies = 1;
    juce::String m_backupFileName;
    juce::String m_backupPrefix;
    // Grows by steps rather than by each reply, so a bank of several megabytes is not copied over and over.
    juce::MemoryOutputStream m_backupData;
    BackupFileStream m_backupFile;
    bool m_backupFileDone = false;
    bool m_retryPending = false;
    int m_retryCount = 0;
    juce::uint32 m_retryStamp = 0;
    juce::String m_requestText;
    double m_backupProgress = -1.0;
    bool m_cancelRequested = false;
    bool m_backupBusy = false;
    BackupPollTimer m_backupPollTimer { *this };
    // The engine's thread ends a backup request through this, so its reply is taken without waiting for the poll.
    std::shared_ptr<MessageThreadWakeup> m_backupWakeup = MessageThreadWakeup::Create([this] { RunBackupPoll(); });

    // The firmware offer.
    static constexpr juce::uint32 kFirmwareCheckHoldMs = 10000;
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
    int m_firmwareSendsDone = 0, m_packageSendsBefore = 0;
};
}
