#pragma once
#include "app/SingletonContainer.h"
#include "app/UiPrompts.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

// The application object of this device generation: name, version, the single-instance rule and the
// tooltip window. The derived application supplies start-up and shut-down.
class NexoApplication : public juce::JUCEApplication
{
public:
    NexoApplication(app::SingletonContainer* container, app::UiPrompts& prompts);
    ~NexoApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

    // Appends the insert-block items to menu and returns it; with null, returns a new menu the caller owns.
    virtual juce::PopupMenu* CreateInsertBlockMenu(juce::PopupMenu* menu) = 0;
    // The block library menu, or null when there is no block library.
    virtual std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() = 0;

protected:
    // Adds the item that inserts effectId (id (effectId << 16) + 2000) and keeps its icon in iconHolder.
    virtual void AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                                   const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder) = 0;

    // Creates the tooltip window (1250 ms delay) once.
    void EnsureTooltipWindow();
    // Shows tooltips through the application's tooltip window, or deletes it.
    void UpdateTooltipWindow(bool show);
    // The look the tooltip window takes, now and when made again; null gives it the application's look.
    void LendTooltipLook(juce::LookAndFeel* look);

    app::SingletonContainer* m_container;
    app::UiPrompts& m_prompts;
    std::unique_ptr<juce::TooltipWindow> m_tooltipWindow;
    juce::WeakReference<juce::LookAndFeel> m_tooltipLook;
};
