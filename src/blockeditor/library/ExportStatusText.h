#pragma once
#include <juce_core/juce_core.h>

namespace blockeditor::library
{
// The message for the status word of a ToneMatch export reply; 0 is the success text.
juce::String ToneMatchExportText(juce::uint32 status);
}
