#pragma once
#include "app/Launcher.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/dialog/LUMMultiLineLabelComponent.h"
#include "online/FirmwareEvaluation.h"
#include "online/LUMFirmwareUpdateDownloadThread.h"
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace onlineui
{
// The settings of the firmware check.
constexpr const char* kFirmwareFolderKey = "FIRMWARE_UPDATE_DIR";
constexpr const char* kFirmwareSkipCheckKey = "FIRMWARE_UPDATE_SKIP_CHECK";

// One device's firmware check: holds the installed version and the offer read from the firmware feed, evaluates
// the offer, opens the final-version notice and watches the download of the offered file, built from the skin
// section "FirmwareUpdateSkin" (the information view and, on the component itself, the download progress).
// Message thread only.
class LUMFirmwareUpdate : public juce::Component,
                          public juce::Button::Listener,
                          public juce::ChangeBroadcaster,
                          public juce::MultiTimer
{
public:
    // major carries the beta bit as the device reports it. settings holds the firmware settings and the update
    // site (not owned, may be null); the support link opens through launcher (null: it opens nothing).
    LUMFirmwareUpdate(const skin::SkinManager* skin, juce::uint8 modelId, juce::uint32 major, juce::uint32 revision,
                      const juce::String& installedText, juce::PropertySet* settings,
                      app::Launcher* launcher = nullptr);
    ~LUMFirmwareUpdate() override;
    // Takes the firmware settings (skip the check, the download folder) from settings: the transfer tool keeps
    // them in its own file, apart from the update site.
    void ReadSettings(juce::PropertySet* settings);

    // Evaluates m_offer against the installed firmware; kFirmwareFinal also opens the final-version notice. The
    // whole offer is copied into out when it is not null.
    int ShowPrompt(online::FirmwareUpdateInfo* out);
    // The offered version and its display text.
    void GetLatest(juce::String& text, int& major, int& revision) const;

    // Starts downloading the offered firmware and watching it with timer 0 every 1000 ms; the component must
    // show (in the creator's popup) meanwhile: once hidden, the download is canceled. When it has ended, the
    // change listeners hear of it once; false without a firmware address or while a download runs.
    bool StartDownload(const juce::String& opaque = {});
    // A DownloadThread::Result, 0 until the download has ended.
    int GetDownloadResult() const { return m_downloadResult; }
    // The downloaded bytes, whole once the result is DownloadThread::kWritten.
    const juce::MemoryBlock* GetDownloadedData() const;

    void mouseDown(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;
    void timerCallback(int timerId) override;

    // True while the component or its information view shows on screen.
    bool IsShowingOnScreen() const;

    const online::InstalledFirmware& GetInstalled() const { return m_installed; }
    const juce::File& GetFirmwareFolder() const { return m_firmwareFolder; }
    // The creator reads no feed when set.
    bool SkipsCheck() const { return m_skipCheck; }
    // The maker's support page; empty when no update site is set.
    const juce::String& GetSupportUrl() const { return m_supportUrl; }

    online::FirmwareUpdateInfo m_offer;

    // The information view and its widgets, each null when the skin does not list it.
    juce::Component* GetInfoView() const { return m_infoView.get(); }
    LUMLabelComponent* GetInfoLabel() const { return m_infoLabel.get(); }
    LUMMultiLineLabelComponent* GetAdditionalInfoLabel() const { return m_additionalInfoLabel.get(); }
    LUMLabelComponent* GetLinkLabel() const { return m_linkLabel.get(); }
    LUMLabelComponent* GetInfoButtonLabel() const { return m_infoButtonLabel.get(); }
    juce::TextEditor* GetInfoNotes() const { return m_infoNotes.get(); }
    juce::ToggleButton* GetReleaseNotesToggle() const { return m_releaseNotesToggle.get(); }
    LUMDrawableButton* GetOkButton() const { return m_okButton.get(); }
    LUMDrawableButton* GetCancelButton() const { return m_cancelButton.get(); }
    // The download progress widgets.
    LUMLabelComponent* GetProgressLabel() const { return m_progressLabel.get(); }
    juce::ProgressBar* GetProgressBar() const { return m_progressBar.get(); }
    LUMDrawableButton* GetProgressCancelButton() const { return m_progressCancelButton.get(); }

protected:
    // Opens the information view as the self-deleting "Firmware Update" window.
    virtual void OpenFinalVersionNotice();

private:
    void InitializeSkinComponents(const skin::SkinManager* skin);
    void AddInfoWidget(const skin::SkinManager* skin, const juce::XmlElement& widget);
    void AddProgressWidget(const skin::SkinManager* skin, const juce::XmlElement& widget);
    void WatchDownload();
    void EndDownload();
    void ShowFinalVersionNotice();
    void EnableOk(bool enable);
    void EndInfoDialog(int result);

    online::InstalledFirmware m_installed;
    juce::String m_installedText;
    app::Launcher* m_launcher;
    juce::File m_firmwareFolder;
    bool m_skipCheck = false;
    juce::String m_supportUrl;
    int m_okPositionX = 0;
    int m_okCenterPositionX = 0;
    // The download's progress as the bar shows it, taken from the thread at each tick.
    double m_progress = 0.0;
    int m_downloadResult = 0;
    std::unique_ptr<juce::Component> m_infoView;
    std::unique_ptr<LUMLabelComponent> m_infoLabel;
    std::unique_ptr<LUMMultiLineLabelComponent> m_additionalInfoLabel;
    std::unique_ptr<LUMLabelComponent> m_linkLabel;
    std::unique_ptr<LUMLabelComponent> m_infoButtonLabel;
    std::unique_ptr<juce::TextEditor> m_infoNotes;
    std::unique_ptr<juce::ToggleButton> m_releaseNotesToggle;
    std::unique_ptr<LUMDrawableButton> m_okButton;
    std::unique_ptr<LUMDrawableButton> m_cancelButton;
    std::unique_ptr<LUMLabelComponent> m_progressLabel;
    std::unique_ptr<juce::ProgressBar> m_progressBar;
    std::unique_ptr<LUMDrawableButton> m_progressCancelButton;
    std::unique_ptr<online::LUMFirmwareUpdateDownloadThread> m_download;
};
}
