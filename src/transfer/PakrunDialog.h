#pragma once
#include "comm/engine/DeviceInUseLock.h"
#include "transfer/ComponentComm.h"
#include "transfer/DeviceModelEntry.h"
#include "transfer/PakrunBackupRun.h"
#include "transfer/PakrunFirmwareOffer.h"
#include "transfer/PakrunPageView.h"
#include "transfer/PakrunSendRun.h"
#include "transfer/PakrunSkinWidgets.h"
#include "transfer/PakrunState.h"
#include "transfer/SheetContext.h"
#include "transfer/TimedFlag.h"
#include "transfer/ToolTrace.h"
#include "transfer/pkPanel.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>

namespace app
{
class Clock;
class Launcher;
class UiPrompts;
}
namespace skin
{
class SkinManager;
}

namespace transfer
{
class pkDevice;
class pkTextPanel;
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
    // Opens the help links and shows folders; nothing opens when null.
    app::Launcher* launcher = nullptr;
    // The device and port menus and the file choosers, the editor's own; not owned, never null.
    app::UiPrompts* prompts = nullptr;
    // Any thread, after a post to the message thread: wakes the modal loop the window runs in; may be empty.
    std::function<void()> wakeModalLoop;
    // Where the window and its parts show their message sheets; not owned, never null. While the window is open
    // it is the context's host and its skin the context's skin.
    SheetContext* sheets = nullptr;
};

// The transfer tool's window content. Its 100 ms tick supervises everything: port readiness, identifying the
// connected device, the end of a send, the activity eyes and every widget's state. Its parts do the work of each
// page: the send, the backup, the firmware offer, the skin's widgets and their refresh. Message thread only.
class PakrunDialog : public juce::Component,
                     public juce::FileDragAndDropTarget,
                     private juce::Timer,
                     private juce::AsyncUpdater,
                     public ComponentComm,
                     public pkPanel::Listener
{
public:
    static constexpr int kTickMs = 100;

    explicit PakrunDialog(const PakrunLinks& links);
    ~PakrunDialog() override;

    // The model the window talks to and its device object (not owned; null for none).
    void SelectModel(const DeviceModelEntry& entry, pkDevice* device);
    // The host opens the ports itself; the window then leaves them alone when they go away.
    void SetManagePorts(bool manage) { m_state.managePorts = manage; }
    // The ports the window re-opens by name when it manages its ports.
    void SetPortNames(const juce::String& input, const juce::String& output);
    void ResetPorts(bool forgetDevice);
    void ResetDeviceState();
    void SetSendMode(bool send);
    bool IsSendMode() const { return m_state.sendMode; }
    // The device menu's models and the device objects that take them (not owned), in menu order.
    void SetModelTable(const juce::Array<DeviceModelEntry>& models, const std::vector<pkDevice*>& devices);

    // Begin: in send mode the chosen file is sent; in receive mode the device's backup selection shows, whose OK
    // starts the backup.
    void StartTransfer();
    void CancelTransfer();
    void panelOkay(pkPanel* panel) override;
    void panelCancel(pkPanel* panel) override;
    void panelSendFirmware(const juce::MemoryBlock& block) override;
    void panelStopTransfer() override;
    void panelShowSendMode() override;
    void panelClose() override;
    bool IsBackupPanelShown() const;
    // A panel (backup selection, firmware, release notes) covers the main controls, which are then hidden.
    bool IsAnyPanelShown() const;
    // Hides the main controls under a shown panel, or shows them again when none is left.
    void UpdateControlsCover();
    // The release notes panel while shown, else null.
    pkTextPanel* GetTextPanel() const { return m_textPanel.get(); }
    // The folder backups are written to ("RCV_DIR").
    juce::File GetReceiveFolder() const;
    void SetReceiveFolder(const juce::File& folder);
    void Browse();
    int GetSendKind() const { return m_state.sendKind; }
    const juce::MemoryBlock& GetSendData() const { return m_state.sendData; }
    bool IsDropHighlighted() const { return m_dropHighlight; }

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    // One tick of the supervisor; the timer calls it every 100 ms.
    void Tick();

    // The parts: the file to send and its send, the running backup, the firmware offer.
    PakrunSendRun& Send() { return m_send; }
    PakrunBackupRun& Backup() { return m_backup; }
    PakrunFirmwareOffer& Firmware() { return m_firmware; }
    // A send or backup is running: the window must not be closed under it.
    bool IsBusy() const { return m_state.transferRunning || m_backup.IsBackupBusy(); }
    // Whether the window may close now: nothing runs, or the player chose to stop what runs (which is then
    // stopped).
    bool MayClose();

    // Where the window's message sheets are shown.
    const SheetContext& Sheets() const { return *m_links.sheets; }

    bool IsIdentified() const { return m_state.identified; }
    bool ArePortsReady() const { return m_state.portsReady; }
    bool AreEyesShown() const;
    // The widget of that skin name, or null.
    juce::Component* FindWidget(const juce::String& name) const { return m_widgets.Find(name); }

    void paint(juce::Graphics& g) override;

protected:
    void OnVersionReply(const comm::FirmwareVersionInfo& version, bool ok) override;
    void OnDeviceInfoReply(const comm::DeviceInfoRecord& info, bool ok) override;
    void OnOtherReply(comm::SysExTransaction& transaction) override;

private:
    static constexpr int kWidth = 850;
    static constexpr int kHeight = 538;
    static constexpr juce::uint32 kQueryTimeoutMs = 3000;
    static constexpr juce::uint32 kPortRetryMs = 1001;

    void timerCallback() override { Tick(); }
    void handleAsyncUpdate() override;
    juce::uint32 NowMs() const;
    void QueueNotice(const juce::String& text);
    // Every panel over the main page: the backup selection and the firmware panels.
    void CloseAllPanels();
    // Receive mode's Begin: the device's backup selection, whose OK starts the backup.
    void ShowBackupPanel();
    // The folder of the file to send or of the backups, in the desktop's file manager.
    void ShowFolder();

    // Tick steps.
    void CheckPortsReady(bool inputOpen, bool outputOpen, bool needsInput, bool needsOutput);
    void ReopenPorts();
    void QueryDevice();

    // Builds the widgets of the skin section "PakrunDialog" and wires them; nothing without the section.
    void InitializeSkinComponents();
    void ShowReleaseNotes();
    void CloseTextPanel();
    void WireButtons();
    void WireHelpLinks();
    // Opens the address or the folder through the links' launcher; false when there is none or it refused.
    bool OpenUrl(const juce::String& address) const;
    bool OpenFolder(const juce::File& folder) const;
    void ShowDeviceMenu();
    void ShowPortMenu(bool input);
    void ChooseModel(const DeviceModelEntry& entry);
    void SelectPort(bool input, const juce::String& name);

    PakrunLinks m_links;
    comm::DeviceLockHolder m_deviceLock;
    std::unique_ptr<PakrunSettings> m_settings;
    PakrunState m_state;
    juce::String m_inPortName, m_outPortName;
    bool m_dropHighlight = false;
    juce::Array<DeviceModelEntry> m_modelTable;
    std::vector<pkDevice*> m_devices;
    bool m_deviceRequestSent = false;
    TimedFlag m_versionQuery { kQueryTimeoutMs }, m_infoQuery { kQueryTimeoutMs };
    bool m_noticePending = false;
    juce::String m_noticeText;
    juce::uint32 m_lastPortRetry = 0;
    ToolTrace m_trace;
    std::unique_ptr<pkTextPanel> m_textPanel;

    PakrunSkinWidgets m_widgets { *this, m_links.skin, m_state.progress };
    PakrunSendRun m_send { *this,       m_links, m_state,
                           *m_settings, m_trace, [this](const juce::String& text) {
                              QueueNotice(text); } };
    PakrunBackupRun m_backup { m_links, m_state, *m_settings, m_trace,
                               [this](const juce::String& text) { QueueNotice(text); } };
    PakrunPageView m_view { *this, m_links, m_state, m_widgets, m_backup, *m_settings, m_trace, m_modelTable };
    PakrunFirmwareOffer m_firmware { *this, m_links, m_state, *m_settings, m_trace };
};
}
