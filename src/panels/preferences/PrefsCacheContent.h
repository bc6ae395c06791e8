#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "panels/preferences/PreferencesCategory.h"
#include "panels/preferences/PreferencesLinks.h"
#include "panels/preferences/PreferencesStatus.h"
#include "panels/preferences/RefreshBubble.h"
#include <array>

namespace panels::preferences
{
// The Refresh page: reads the preset names, the cab names or the block definitions from the device again.
// Its buttons are disabled while the device is identified, initialised or read, and a bubble tells when one
// of its refreshes has ended.
class PrefsCacheContent : public PreferencesCategory, public juce::ChangeListener, public ParamWidgetListener
{
public:
    PrefsCacheContent(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links);
    ~PrefsCacheContent() override;

    void UpdateControls() override;
    void EnableControls(bool enabled) override;
    void ApplyScale(bool apply) override;
    // The device model's status words.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The refresh buttons: a click refreshes.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}

    // What a status word of the device model does to the page.
    void HandleDeviceStatus(juce::uint32 status);
    // A click on one of the buttons: starts its operation when the device model allows it now.
    void Refresh(RefreshButton which);

    LUMPaintedButton* GetButton(RefreshButton which) const;
    juce::Component* FindWidget(const juce::String& name) const;
    const RefreshBubble& GetBubble() const { return m_bubble; }
    // The bubble's look as the skin set it.
    const juce::Font& GetBubbleFont() const { return m_bubbleFont; }
    int GetBubbleTimeMs() const { return m_bubbleTimeMs; }

private:
    void ReadBubbleLook(const juce::XmlElement& widget);
    void ShowBubble(juce::uint32 textId, RefreshButton at);

    PreferencesLinks m_links;
    juce::Font m_bubbleFont;
    float m_bubbleBaseHeight = 12.0f;
    juce::Colour m_bubbleTextColour { 0xFF000000 };
    juce::Colour m_bubbleBackground { 0xFFFFFFFF };
    int m_bubbleTimeMs = 2000;
    RefreshBubble m_bubble;
    juce::OwnedArray<LUMLabelComponent> m_labels;
    std::array<LUMLabelComponent*, 3> m_notes {}; // preset names, cab names, block definitions
    std::unique_ptr<LUMPaintedButton> m_presetNames, m_cabNames, m_blockDefs;
};
}
