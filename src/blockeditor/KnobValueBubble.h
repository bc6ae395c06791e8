#pragma once
#include "controls/ParamBinding.h"
#include "paramctrl/widgets/ParamValueBubble.h"
#include <memory>

namespace skin
{
class SkinManager;
}

namespace blockeditor
{
// The bubble that shows a page knob's value while the mouse rests on the knob; it stays away for a moment
// after a knob's mouse release, so that a turn's end does not flash it. Message thread only.
class KnobValueBubble
{
public:
    // Makes the bubble from the skin's bubble section, hidden, as a child of parent; none without a skin style.
    void Create(const skin::SkinManager* skin, juce::Component& parent);
    paramctrl::ParamValueBubble* Get() const { return m_bubble.get(); }

    // The mouse entered or left a page control (null: none), at nowMs; the bubble answers a knob alone. A knob
    // without a block of its own belongs to defaultEffectId.
    void MouseEnter(LUMEffectParam* control, juce::Component& parent, juce::uint16 defaultEffectId, juce::uint32 nowMs);
    void MouseExit(LUMEffectParam* control);
    // The player let go of a control at nowMs.
    void Released(const LUMEffectParam& control, juce::uint32 nowMs);
    void Hide();
    // A parameter's value text answered by the device: the bubble shows it when its knob's it is.
    void TakeValueText(juce::uint16 effectId, juce::uint16 paramId, const juce::String& text);

private:
    std::unique_ptr<paramctrl::ParamValueBubble> m_bubble;
    juce::uint32 m_lastKnobMouseUpMs = 0;
};
}
