#pragma once
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/style/OnOffStyle.h"
#include "paramctrl/records/KnobSliderRecords.h"
#include "paramctrl/widgets/KnobArcGeometry.h"

namespace paramctrl
{
// The block editor's knob: the library knob plus a value arc and the modifier mark.
class KvRotaryKnob : public LUMRotaryKnob
{
public:
    KvRotaryKnob() = default;

    void paint(juce::Graphics& g) override;
    void SetRotationRange(float degrees) override;
    void SetAngle(float radians) override;

    void SetArcOrigin(float radians);
    void SetArcOpacity(float opacity);
    float GetArcOrigin() const { return arcOriginAngle; }
    float GetArcOpacity() const { return arcOpacity; }
    float GetArcStart() const { return arcStartAngle; }
    float GetArcEnd() const { return arcEndAngle; }
    float GetValueArcEnd() const { return valueArcEndAngle; }

    controls::OnOffStyle modifierStyle;
    juce::Rectangle<float> arcBounds;
    juce::Colour arcValueColor;
    juce::Colour arcTrackColor;
    float arcWidth = 0.0f;
    int arcDirection = 0;

private:
    float arcOpacity = 1.0f;
    float arcStartAngle = -kDefaultArcEnd;
    float arcEndAngle = kDefaultArcEnd;
    float arcOriginAngle = -kDefaultArcEnd;
    float valueArcEndAngle = 0.0f;
};

// A knob of the kind's look named parameterName, or null when the record was never loaded.
std::unique_ptr<KvRotaryKnob> CreateRotaryKnobCtrl(const KnobKindProps& kind, const juce::String& parameterName,
                                                   bool withGlobalMix, juce::uint16 secondaryParameterId);
}
