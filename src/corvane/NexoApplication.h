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

protected:
    // Creates the tooltip window (1250 ms delay) once.
    void EnsureTooltipWindow();

    app::SingletonContainer* m_container;
    app::UiPrompts& m_prompts;
    std::unique_ptr<juce::TooltipWindow> m_tooltipWindow;
};
