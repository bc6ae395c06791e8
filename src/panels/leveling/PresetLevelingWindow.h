#pragma once
#include "panels/leveling/LevelingPanel.h"

namespace panels::leveling
{
// The top-level "Preset Leveling" window around the leveling panel; built once, hidden and empty until
// shown, never deleted while the program runs. Message thread only.
class PresetLevelingWindow : public juce::DocumentWindow
{
public:
    PresetLevelingWindow(const juce::String& programName, const LevelingLinks& links);
    ~PresetLevelingWindow() override;

    // "Preset Leveling": fills and shows the hidden window, or closes the showing one.
    void Toggle(juce::uint8 deviceModel);
    void Show(juce::uint8 deviceModel);
    // Stores the window's place, empties the panel and hides the window.
    void closeButtonPressed() override;
    // Escape and Command-L close; Command-1 to Command-8 select the scenes.
    bool keyPressed(const juce::KeyPress& key) override;

    LevelingPanel& GetPanel() { return m_panel; }

private:
    // The window's content: holds the panel at its own size.
    class PanelComponent : public juce::Component
    {
    };

    app::NexoGlobalConfiguration* m_settings;
    juce::ApplicationCommandTarget* m_commandTarget;
    PanelComponent m_holder;
    LevelingPanel m_panel;
};
}
