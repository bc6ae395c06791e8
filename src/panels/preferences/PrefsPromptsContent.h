#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMCheckBox.h"
#include "panels/preferences/PreferencesCategory.h"
#include "panels/preferences/PreferencesLinks.h"
#include <array>

namespace panels::preferences
{
// One check box of the Options page: its skin name, its text's language id and the setting it holds.
struct PromptBox
{
    const char* name;
    juce::uint32 textId;
    bool app::NexoGlobalConfiguration::*setting;
};
constexpr int kPromptBoxCount = 15;
// The boxes in the page's order.
extern const std::array<PromptBox, kPromptBoxCount> kPromptBoxes;

// The Options page: a column of check boxes, each bound to one on/off setting (prompts, tooltips, start-up
// reads and defaults). A tick is stored at once; "Show tooltips" also switches the tooltips at once.
class PrefsPromptsContent : public PreferencesCategory, public juce::Button::Listener, public juce::ChangeListener
{
public:
    PrefsPromptsContent(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links);
    ~PrefsPromptsContent() override;

    void UpdateControls() override;
    void EnableControls(bool enabled) override;
    void ApplyScale(bool apply) override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    // What a status word of the device model does to the boxes.
    void HandleDeviceStatus(juce::uint32 status);

    // The box of that skin name, or null when the skin has none.
    LUMCheckBox* FindBox(const juce::String& name) const;
    int CountBoxes() const;

private:
    PreferencesLinks m_links;
    std::array<std::unique_ptr<LUMCheckBox>, kPromptBoxCount> m_boxes;
    std::unique_ptr<LUMLabelComponent> m_generalNotes, m_exportNotes;
};
}
