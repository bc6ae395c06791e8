#pragma once
#include "naminstall/NamModelInstaller.h"
#include "naminstallui/NamInstallerDialogs.h"
#include "naminstallui/PickerSlotChoice.h"
#include "t3kview/Tone3000View.h"
#include <functional>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace mainwindow
{
// The TONE3000 browser's host: installs its downloaded models into the device's NAM slots, chosen in a picker
// laid over the view, or loads one into the NAM scratch pad for an audition. Registers itself with the view and
// leaves it on destruction. With the editor's trace switched on (the environment variable
// "CORVANE_STARTUP_TRACE"), what the installer shows is announced on the standard output, prefixed "TONE3000: ".
// Message thread only.
class Tone3000Listener : public Tone3000View::Listener, private LUM_NAM::NamInstallerUi, private juce::ComponentListener
{
public:
    struct Links
    {
        // The device model's NAM side; null when the editor has none.
        LUM_NAM::NamDevice* device = nullptr;
        // Asks the player; never null.
        app::UiPrompts* prompts = nullptr;
        // The picker's look and the NAM gear icons.
        const skin::SkinManager* skin = nullptr;
        // The picker's; the system clock when null.
        const app::Clock* clock = nullptr;
        // The picker's display choices (numbering, banks, search); defaults when null.
        app::GlobalConfiguration* settings = nullptr;
        // After an audition model reached the scratch pad.
        std::function<void()> onScratchPadLoaded;
    };

    Tone3000Listener(Tone3000View& view, const Links& links);
    ~Tone3000Listener() override;

    void OnViewClosed(Tone3000View& view) override;
    // Starts the install; without a device that takes models, asks whether to save them as files instead.
    bool OnInstallModels(Tone3000View& view, const juce::StringArray& names,
                         const juce::Array<juce::MemoryBlock>& data) override;
    void OnAuditionModel(Tone3000View& view, const juce::String& name, const juce::MemoryBlock& data) override;

    PickerWindow& GetPicker() { return *m_picker; }
    LUM_NAM::NamModelInstaller& GetInstaller() { return *m_installer; }

private:
    // The installer's dialogs, announced.
    void ShowAlert(bool warning, const juce::String& title, const juce::String& message) override;
    bool AskOkCancel(const juce::String& title, const juce::String& message) override;
    void ShowProgress(const juce::String& text) override;
    void SetProgress(double progress) override;
    void componentVisibilityChanged(juce::Component& component) override;
    void Announce(const juce::String& line) const;

    Tone3000View& m_view;
    LUM_NAM::NamDevice* m_device;
    app::UiPrompts& m_prompts;
    std::unique_ptr<PickerWindow> m_picker;
    paramctrl::CellIconSet m_icons;
    std::unique_ptr<naminstallui::PickerSlotChoice> m_slotChoice;
    std::unique_ptr<naminstallui::NamInstallerDialogs> m_dialogs;
    // Last: it stops its worker and closes the picker before the parts it uses go.
    std::unique_ptr<LUM_NAM::NamModelInstaller> m_installer;
};

// The question when no connected device takes models: about the one model by name, or about their count.
juce::String NoNamDeviceQuestion(const juce::StringArray& names);
}
