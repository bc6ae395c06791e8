#pragma once
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/style/OnOffStyle.h"
#include "paramctrl/records/KnobSliderRecords.h"

namespace paramctrl
{
// The block editor's fader: the library slider plus the modifier mark.
class KvSliderComponent : public LUMSliderComponent
{
public:
    void paint(juce::Graphics& g) override;

    controls::OnOffStyle modifierStyle;
};

// A slider of the kind's look named parameterName, or null when the record was never loaded.
std::unique_ptr<KvSliderComponent> CreateSliderCtrl(const SliderKindProps& kind, const juce::String& parameterName);
}
