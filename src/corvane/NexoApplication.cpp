/*
 * Supplies the application's name and version, keeps it to one instance and manages its tooltip
 * window. initialiseApp reads the player's choice from the container's settings, so these must be
 * loaded before it runs. The tooltip window is made on demand and takes whatever look was lent
 * last.
 */
#include "corvane/NexoApplication.h"
#include "app/CommandLineOptions.h"
#include "app/KvGlobalConfiguration.h"

NexoApplication::NexoApplication(app::SingletonContainer* container, app::UiPrompts& prompts)
    : m_container(container), m_prompts(prompts)
{
}

NexoApplication::~NexoApplication() = default;

const juce::String NexoApplication::getApplicationName()
{
    return "Corvane";
}

const juce::String NexoApplication::getApplicationVersion()
{
    return "1.15.03";
}

bool NexoApplication::AllowsMoreThanOneInstance() const
{
    // A missing container or settings store counts as not allowed, so the instance gate then
    // applies.
    const auto* settings = m_container != nullptr ? m_container->m_settings : nullptr;
    return settings != nullptr && settings->m_allowMoreThanOne;
}

bool NexoApplication::initialiseApp()
{
    if (!AllowsMoreThanOneInstance())
    {
        const auto* settings = m_container != nullptr ? m_container->m_settings : nullptr;
        // The gate works per folder, so one is needed even without a settings store; the current
        // user's location then serves.
        const auto folder = settings != nullptr ? settings->SettingsFolder()
                                                : app::SettingsLocations::ForCurrentUser().SettingsFolder();
        // Kept in a member so that the gate lives on after this method. The callback captures
        // this, which the gate must not outlive.
        m_instanceGate = std::make_unique<app::InstanceGate>(
            folder, app::CommandLineArguments().joinIntoString(" "),
            [this](const juce::String& commandLine) { anotherInstanceStarted(commandLine); });
        // Returning false ends this start before the framework's own step below.
        if (m_instanceGate->AnotherHoldsIt())
            return false;
    }
    // The GUI application's own step, which is private, adds only the macOS main menu.
    return juce::JUCEApplicationBase::initialiseApp();
}

void NexoApplication::anotherInstanceStarted(const juce::String&)
{
    const auto name = getApplicationName();
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, name,
                          "Another instance of " + name
                              + " was trying to start.\nOnly one instance can execute at a time.");
}

void NexoApplication::UpdateTooltipWindow(bool show)
{
    // Asking to show twice keeps the existing window; hiding deletes it, and the next show makes a
    // new one.
    if (show)
        EnsureTooltipWindow();
    else
        m_tooltipWindow.reset();
}

void NexoApplication::EnsureTooltipWindow()
{
    if (m_tooltipWindow == nullptr)
    {
        // With a null parent the tips appear in a desktop window of their own, not inside a
        // component.
        m_tooltipWindow = std::make_unique<juce::TooltipWindow>(nullptr, 1250);
        // The weak reference gives null once the lent look is deleted, and the window then falls
        // back to the default look.
        m_tooltipWindow->setLookAndFeel(m_tooltipLook.get());
    }
}

void NexoApplication::LendTooltipLook(juce::LookAndFeel* look)
{
    m_tooltipLook = look;
    if (m_tooltipWindow != nullptr)
        m_tooltipWindow->setLookAndFeel(look);
}
