#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMCheckBox.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/graph/LUMProgressBar.h"
#include "filebrowser/BrowserWorkerThread.h"
#include "skin/LUMResizableComponent.h"
#include "skin/SkinManager.h"
#include <map>

namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
class UiPrompts;
}

namespace filebrowser
{
// What the scan dialog works with; any may be null.
struct ChooserLinks
{
    const skin::SkinManager* skin = nullptr;
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    app::UiPrompts* prompts = nullptr;
};

// The folder scan overlay: a panel over the whole window that takes a folder (Browse) or the paths it is given,
// scans them on its worker while it counts what was found, and on OK leaves the records for the browser list.
// Built hidden by the main content from the skin section "BrowserDialog". Message thread only.
class BrowserChooserDlg : public juce::Component,
                          public skin::LUMResizableComponent,
                          public juce::ChangeBroadcaster,
                          public juce::Button::Listener,
                          private ParamWidgetListener,
                          private juce::Timer
{
public:
    enum ScanState
    {
        ScanIdle = 0,
        ScanAccepted = 2,
        ScanCancelled = 3
    };

    explicit BrowserChooserDlg(const ChooserLinks& links);
    ~BrowserChooserDlg() override;

    // Shows the dialog for a scan of the type; with paths the scan starts at once, without it waits for Browse.
    // A scan still running leaves the dialog as it is.
    void StartScan(juce::uint8 deviceModel, int scanType, const juce::StringArray& paths, bool recursive,
                   bool keepList);
    // Closes the dialog as cancelled; a running scan ends at its next file and its records are dropped.
    void CancelScan();
    ScanState GetScanState() const { return m_scanState; }
    bool KeepsList() const { return m_keepList; }
    bool IsRecursive() const { return m_recursive; }
    bool IsScanning() const { return m_worker.isThreadRunning() || isTimerRunning(); }
    // Hands the finished scan's records over, in the order found.
    std::vector<std::unique_ptr<BROWSER_DATA>> TakeResults();
    // A widget by its skin name, or null.
    juce::Component* FindWidget(const juce::String& name) const;
    juce::String GetProgressText() const;
    juce::String GetCountText() const;

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void buttonClicked(juce::Button* button) override;

private:
    // Close, Cancel and Browse act on their click.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}
    void LoadSkin();
    void ChooserTexts(int scanType, juce::String& title, juce::String& description) const;
    void StartFolderScan(const juce::StringArray& paths);
    void Browse();
    void CancelOrStop();
    void Close(ScanState state);
    void EnableControls(bool browse, bool cancel, bool close, bool checks);
    void ShowCount();
    void timerCallback() override;

    ChooserLinks m_links;
    juce::Colour m_backgroundColour { 0x7F000000 };
    juce::Colour m_panelColour { 0xFF2C2C2C };
    juce::Rectangle<int> m_panelBounds { 389, 348, 502, 235 };
    float m_panelCornerSize = 6.0f;

    BrowserWorkerThread m_worker;
    std::vector<std::unique_ptr<BROWSER_DATA>> m_results;
    juce::uint8 m_deviceModel = 16;
    int m_scanType = ScanPresets;
    bool m_stoppedByUser = false;
    bool m_recursive = true;
    bool m_bankFiles = true;
    bool m_keepList = false;
    ScanState m_scanState = ScanIdle;

    std::unique_ptr<LUMLabelComponent> m_title, m_description, m_directory, m_progressLabel;
    std::unique_ptr<LUMPaintedButton> m_browse, m_cancel, m_close;
    std::unique_ptr<LUMCheckBox> m_checkRecursive, m_checkBankFiles;
    LUMProgressBar m_progress;
    juce::String m_progressText;
    std::map<juce::String, juce::Component*> m_widgets;
};
}
