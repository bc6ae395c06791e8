#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "online/UpdateOffer.h"
#include "skin/SkinManager.h"
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace onlineui
{
// The settings of the software update component.
constexpr const char* kInstallerFolderKey = "AUTO_UPDATE_DIR";
constexpr const char* kSkipCheckKey = "AUTO_UPDATE_SKIP_CHECK";

// Shows a software offer to the user: the info view (headline, notes, OK and Cancel) in the "Software Update"
// dialog, built from the skin section "AutoUpdateSkin". Message thread only.
class LUMAutoUpdate : public juce::Component, public juce::Button::Listener
{
public:
    using PROPERTIES = online::UpdateOffer;

    // Answers of ShowUpdatePrompt.
    enum Answer
    {
        kNothingShown = 0,
        kAccepted = 1,
        kDeclinedOrNotice = 2,
        kInstallManually = 3
    };

    // appName names the running application in an end-of-life notice. settings holds the installer folder and
    // the skip-check toggle's state (not owned, may be null).
    LUMAutoUpdate(const skin::SkinManager* skin, juce::uint32 appId, const online::VersionTriple& version,
                  const juce::String& appName, juce::PropertySet* settings = nullptr);
    ~LUMAutoUpdate() override;

    // Shows m_props when it is newer than the running version (asking through m_onShowPrompt when set, else the
    // dialog), or as an end-of-life notice; see Answer. This platform installs no offer itself: an accepted
    // offer is answered kInstallManually.
    int ShowUpdatePrompt();
    // The info view in a modal "Software Update" dialog; true when it ended with OK.
    virtual bool ShowInfoDialog();

    void buttonClicked(juce::Button* button) override;

    // Null without the skin section.
    juce::Component* GetInfoView() const { return m_infoView.get(); }
    // True while the component or its info view shows on screen.
    bool IsShowingOnScreen() const;

    // The folder offered for saving an installer ("AUTO_UPDATE_DIR").
    const juce::File& GetInstallerFolder() const { return m_installerFolder; }
    // "AUTO_UPDATE_SKIP_CHECK" as stored: this skin shows no toggle for it and the start-up check follows
    // "CHECK_FOR_UPDATE".
    bool SkipsCheck() const { return m_skipCheck; }

    PROPERTIES m_props;
    // Replaces the dialog for a newer offer; answers whether the user accepted.
    std::function<bool()> m_onShowPrompt;

    // The widgets, each null when the skin does not list it.
    LUMLabelComponent* GetInfoLabel() const { return m_infoLabel.get(); }
    LUMLabelComponent* GetInfoButtonLabel() const { return m_infoButtonLabel.get(); }
    juce::TextEditor* GetInfoNotes() const { return m_infoNotes.get(); }
    LUMDrawableButton* GetOkButton() const { return m_okButton.get(); }
    LUMDrawableButton* GetCancelButton() const { return m_cancelButton.get(); }

private:
    void InitializeSkinComponents(const skin::SkinManager* skin);
    void LoadSettings();
    void ShowTexts(const juce::String& notes, const juce::String& headline, const juce::String& instruction, int okX,
                   bool cancelVisible);
    void EndInfoDialog(int result);

    juce::uint32 m_appId;
    online::VersionTriple m_version;
    juce::String m_appName;
    juce::PropertySet* m_settings;
    juce::File m_installerFolder;
    bool m_skipCheck = false;
    int m_okPositionX = 0;
    int m_okCenterPositionX = 0;
    std::unique_ptr<juce::Component> m_infoView;
    std::unique_ptr<LUMLabelComponent> m_infoLabel;
    std::unique_ptr<LUMLabelComponent> m_infoButtonLabel;
    std::unique_ptr<juce::TextEditor> m_infoNotes;
    std::unique_ptr<LUMDrawableButton> m_okButton;
    std::unique_ptr<LUMDrawableButton> m_cancelButton;
};
}
