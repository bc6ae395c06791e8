#pragma once
#include "app/InstanceGate.h"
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
    // Keeps the editor to one instance per settings folder when the player allows only one
    // (ALLOW_MORE_THAN_ONE off): a later instance tells the running one and ends before initialise.
    bool initialiseApp() override;
    // The framework's own check, asked for inside its start-up, is passed by: initialiseApp has made it
    // already. The framework's check locks one file for every user of the machine and, on Linux, never tells
    // the running instance.
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

    // Appends the insert-block items to menu and returns it; with null, returns a new menu the caller owns.
    virtual juce::PopupMenu* CreateInsertBlockMenu(juce::PopupMenu* menu) = 0;
    // The block library menu, or null when there is no block library.
    virtual std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() = 0;

protected:
    // Adds the item that inserts effectId (id (effectId << 16) + app::cmd::kInsertBlock) and keeps its icon in iconHolder.
    virtual void AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                                   const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder) = 0;

    // Creates the tooltip window (1250 ms delay) once.
    void EnsureTooltipWindow();
    // Shows tooltips through the application's tooltip window, or deletes it.
    void UpdateTooltipWindow(bool show);
    // The look the tooltip window takes, now and when made again; null gives it the application's look.
    void LendTooltipLook(juce::LookAndFeel* look);

    // The player's choice (ALLOW_MORE_THAN_ONE); false without a settings store.
    bool AllowsMoreThanOneInstance() const;

    app::SingletonContainer* m_container;
    // The editor's dialogs; the derived application owns them.
    app::UiPrompts& m_prompts;
    // Held while this instance runs as the only one.
    std::unique_ptr<app::InstanceGate> m_instanceGate;
    std::unique_ptr<juce::TooltipWindow> m_tooltipWindow;
    juce::WeakReference<juce::LookAndFeel> m_tooltipLook;
};
