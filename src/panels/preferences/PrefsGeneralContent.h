#pragma once
#include "app/IdTextTable.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "panels/preferences/PreferencesCategory.h"
#include "panels/preferences/PreferencesLinks.h"

namespace panels::preferences
{
// The General page: the MIDI ports (reopened at once through "Midi Open") with marks that show whether they
// are open, and the menus of the knob mode, the ring brightness, the mouse wheel and the refresh rate.
class PrefsGeneralContent : public PreferencesCategory, public juce::Button::Listener, public ParamWidgetListener
{
public:
    PrefsGeneralContent(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links);
    ~PrefsGeneralContent() override;

    void UpdateControls() override;
    void EnableControls(bool enabled) override;
    void ApplyScale(bool apply) override;
    void buttonClicked(juce::Button* button) override;
    // The Reset button: a click resets the ports.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}

    virtual void ChooseInputPort();
    virtual void ChooseOutputPort();
    // Both ports back to the settings' defaults, reopened.
    void ResetPorts();
    // Each mark shows exactly while its port is open; both hidden without the engine.
    void ShowPortMarks();

    // The page's widget of that skin name, or null.
    juce::Component* FindWidget(const juce::String& name) const;

private:
    // One of the four menus: its button, its table, the setting it stores and the code it announces (0: none).
    struct Choice
    {
        LUMDrawableButton* button;
        const app::IdTextEntry* table;
        int app::NexoGlobalConfiguration::*setting;
        int changedCode;
    };

    void ChoosePort(bool input);
    void Choose(const Choice& choice);
    std::vector<Choice> Choices() const;
    app::UiPrompts& Prompts() const;

    PreferencesLinks m_links;
    juce::OwnedArray<LUMLabelComponent> m_labels;
    std::unique_ptr<LUMDrawableButton> m_midiIn, m_midiOut, m_midiInCheck, m_midiOutCheck;
    std::unique_ptr<LUMDrawableButton> m_knobControl, m_knobRing, m_mouseWheel, m_parameterRefresh;
    std::unique_ptr<LUMPaintedButton> m_resetPorts;
};
}
