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
    // The readout's posts go to the listener (the owner's relay of them).
    OwnedReadout(juce::Component& host, ParamWidgetListener& listener) : m_host(host), m_listener(listener) {}

    // Replaces the readout (an open editor of the old one is cancelled); the new one is bound to the listener and
    // added to the host, visible unless it is edit-only.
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

    // The owner's accessible title: its name with the readout's text as the value text.
    void UpdateAccessibleTitle(LUMEffectParam& owner) const;

private:
    juce::Component& m_host;
    ParamWidgetListener& m_listener;
    std::unique_ptr<KestrelReadout> m_readout;
};
}
