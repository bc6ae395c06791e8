#pragma once
#include "controls/readout/KestrelReadout.h"
#include <memory>

namespace controls
{
// The value readout of a knob or slider: the owner's edit operations and its unit, range and editable changes
// reach it through here. Every operation does nothing without a readout.
class OwnedReadout
{
public:
    OwnedReadout(juce::Component& host, juce::ChangeListener& listener) : m_host(host), m_listener(listener) {}

    // Replaces the readout (an open editor of the old one is cancelled); the new one is listened to and added
    // to the host, visible unless it is edit-only.
    void Reset(std::unique_ptr<KestrelReadout> readout);
    KestrelReadout* get() const { return m_readout.get(); }

    void CancelEdit();
    bool IsEditing() const;
    float Number() const;
    juce::String Text() const;
    void SetText(const juce::String& text);
    // Opens the in-place editor; an edit-only readout is first made visible when asked.
    void OpenEditor(bool showEditOnly);

    void UnitChanged(const juce::String& unit);
    void RangeChanged(const LUMEffectParam& owner);
    void EditableChanged(uint8_t editable);
    void ApplyScale(double scale, bool apply);

    // The readout's change code when the change comes from it and its owner passes it on (1 and 10).
    bool RelayedCode(const juce::ChangeBroadcaster* source, uint32_t& code) const;
    // The owner's accessible title: its name with the readout's text as the value text.
    void UpdateAccessibleTitle(LUMEffectParam& owner) const;

private:
    juce::Component& m_host;
    juce::ChangeListener& m_listener;
    std::unique_ptr<KestrelReadout> m_readout;
};
}
