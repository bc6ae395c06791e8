#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
enum MeterType : int32_t
{
    MeterNone = 0,
    MeterGain = 1,
    MeterVu = 2,
    MeterVuInternal = 3
};

// A bar meter's skin record: bounds, direction, the on/off colours of three zones, zone marks and dB conversion.
struct MeterProps
{
    juce::Rectangle<int> bounds;
    bool horizontal = false;
    juce::Colour onColor, offColor;
    juce::Colour onPreClipColor, offPreClipColor;
    juce::Colour onClipColor, offClipColor;
    float preClipMark = 0.0f;
    float clipMark = 0.0f;
    int32_t type = MeterNone;
};

void ReadMeterProps(const juce::XmlElement* widget, MeterProps& props);
}
