#pragma once
#include "app/IdTextTable.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "panels/preferences/PreferencesCategory.h"
#include "panels/preferences/PreferencesLinks.h"

namespace panels::preferences
{
// The Cabinet Import page: how imported impulse responses are processed, what format the user cab takes and
// which channels of a stereo .wav are used; three menus, each stored at once.
class PrefsCabImport : public PreferencesCategory, public juce::Button::Listener
{
public:
    PrefsCabImport(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links);
    ~PrefsCabImport() override;

    void UpdateControls() override;
    void EnableControls(bool enabled) override;
    void ApplyScale(bool apply) override;
    void buttonClicked(juce::Button* button) override;

    LUMDrawableButton* FindButton(const juce::String& name) const;

private:
    struct Choice
    {
        LUMDrawableButton* button;
        const app::IdTextEntry* table;
        int app::NexoGlobalConfiguration::*setting;
    };
    std::vector<Choice> Choices() const;

    PreferencesLinks m_links;
    juce::OwnedArray<LUMLabelComponent> m_labels;
    std::unique_ptr<LUMDrawableButton> m_irProcessing, m_irOutput, m_wavImport;
};
}
