#include "panels/paramrequests/ParamValueReplies.h"
#include "controls/knobs/KnobMaths.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "paramctrl/widgets/DropDownCtrl.h"

namespace panels
{
void ShowValueReply(LUMEffectParam& control, const comm::ParamValueEntry& entry)
{
    control.valueRequest.Clear();
    control.valueText = entry.text;
    if (auto* knob = dynamic_cast<LUMRotaryKnob*>(&control))
    {
        if (!knob->dragging)
        {
            knob->SetAngle(knob->minAngle + controls::ClampFraction(entry.value) * (knob->maxAngle - knob->minAngle));
            knob->repaint();
        }
        knob->SetValueText(entry.text);
    }
    // A slider stands at the normalised value, as a knob does: its integer value is the value as shown (0 for a
    // step at 0.5), not a position.
    else if (auto* slider = dynamic_cast<LUMSliderComponent*>(&control))
        slider->ShowValue(entry.value, entry.text);
    else if (auto* dropDown = dynamic_cast<paramctrl::KvDropDownCtrl*>(&control))
        dropDown->SetSelectedId(static_cast<juce::uint32>(entry.integerValue), false);
    else
        control.SetValue(static_cast<juce::uint16>(entry.integerValue), static_cast<juce::uint16>(entry.integerValue),
                         entry.text);
}
}
