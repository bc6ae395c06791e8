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

    // The mark drawn behind the slider (a transparent colour draws none); repaints only when it changes.
    void SetHighlightColour(juce::Colour colour);
    juce::Colour GetHighlightColour() const { return m_highlight; }

    controls::OnOffStyle modifierStyle;

private:
    juce::Colour m_highlight { juce::Colours::transparentBlack };
};

// A slider of the kind's look named parameterName, or null when the record was never loaded.
std::unique_ptr<KvSliderComponent> CreateSliderCtrl(const SliderKindProps& kind, const juce::String& parameterName);
}
