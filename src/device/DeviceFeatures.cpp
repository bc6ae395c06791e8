/*
 * Turns down the six feature checks that explain themselves to the user: each passes its own
 * sentence to Refuse and returns the result, so the text and the false answer go together.
 */
#include "device/DeviceFeatures.h"

namespace device
{
namespace
{
// Overwrites whatever the caller's text held, and returns a constant false so that a check can be
// a single return statement.
bool Refuse(juce::String& text, const char* message)
{
    text = message;
    return false;
}
}

bool DeviceFeatures::IsLayoutLinkViewSupported(juce::String& text) const
{
    return Refuse(text, "Layout View Links are not supported by this firmware.");
}
bool DeviceFeatures::IsSceneManagerSupported(juce::String& text) const
{
    return Refuse(text, "Scene Manager is not supported.");
}
bool DeviceFeatures::IsSceneSwapSupported(juce::String& text) const
{
    return Refuse(text, "Scene Swap is not supported by this firmware.");
}
bool DeviceFeatures::IsPerformanceViewSupported(juce::String& text) const
{
    return Refuse(text, "Performance View is not supported by this firmware.");
}
bool DeviceFeatures::IsPresetBundleSupported(juce::String& text) const
{
    return Refuse(text, "Preset Bundle is not supported by this firmware.");
}
bool DeviceFeatures::IsSetlistsSupported(juce::String& text) const
{
    return Refuse(text, "Setlists/Songs is not supported by this firmware.");
}
}
