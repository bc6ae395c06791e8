#pragma once
#include <juce_core/juce_core.h>

namespace blockeditor::globalscale
{
// The Global block's custom scale shifts: one parameter per note of every scale.
constexpr juce::uint16 kFirstShiftParam = 902;
constexpr juce::uint16 kLastShiftParam = 1285;
// The selected custom scale, counted from 0.
constexpr juce::uint16 kCustomScaleParam = 96;
// The scales page's menu arrow.
constexpr juce::uint16 kScaleMenuParam = 65522;
constexpr const char* kScaleExtension = ".glblscale";

constexpr bool IsShiftParam(juce::uint16 paramId)
{
    return paramId >= kFirstShiftParam && paramId <= kLastShiftParam;
}

// The connected device as a scale file records it.
struct ScaleFileDevice
{
    int modelId = 0;
    int major = 0;
    int minor = 0;
};

// The document's text as JUCE's XML writer gives it with its standard options.
juce::String WriteScaleDocument(const juce::StringArray& values, const ScaleFileDevice& device);

enum class ScaleWriteResult
{
    Written,
    ValuesUnknown, // a shift the device has not reported yet: nothing is written
    WriteFailed // the old file, if any, is kept
};
// Writes the shift texts to file through a temporary file; an empty text counts as unknown.
ScaleWriteResult WriteScaleFile(const juce::File& file, const juce::StringArray& values, const ScaleFileDevice& device);

enum class ScaleReadError
{
    None,
    CannotOpen,
    BadVersion
};
// The "param" values of a scale document in document order.
ScaleReadError ReadScaleDocument(const juce::XmlElement* root, juce::StringArray& values);
// Reads a file through the guarded XML parser.
ScaleReadError ReadScaleFile(const juce::File& file, juce::StringArray& values);
juce::String ScaleReadErrorText(ScaleReadError error);

// A value text as C's atoi reads it: optional sign, then digits; none gives 0.
int LeadingInteger(const juce::String& text);

// "global-scale-NN" for the scale index counted from 0.
juce::String DefaultScaleFileName(int scaleIndex);
// The chosen file, with the extension appended when it lacks it.
juce::File WithScaleExtension(const juce::File& file);
}
