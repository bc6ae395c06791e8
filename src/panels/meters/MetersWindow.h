#pragma once
#include "panels/meters/MetersPanel.h"

namespace panels::meters
{
// The top-level "I/O Meters" window around the meters panel; built once, shown and hidden, never deleted
// while the program runs. Message thread only.
class MetersWindow : public juce::DocumentWindow
{
public:
    MetersWindow(const juce::String& programName, const appui::PanelServices& services,
                 app::NexoGlobalConfiguration* settings);
    ~MetersWindow() override;

    // "I/O Meters": shows the hidden window (polling at once, the groups from the settings, where it was
    // last closed or centred), or closes the showing one.
    void Toggle(juce::uint8 deviceModel);
    void Show(juce::uint8 deviceModel);
    // Stores the window's place and hides it.
    void closeButtonPressed() override;
    bool keyPressed(const juce::KeyPress& key) override;

    MetersPanel& GetPanel() { return m_panel; }

private:
    // The window's content: holds the panel at its own size.
    class PanelComponent : public juce::Component
    {
    };

    app::NexoGlobalConfiguration* m_settings;
    PanelComponent m_holder;
    MetersPanel m_panel;
};
}
