#pragma once
#include <juce_core/juce_core.h>

namespace ircapture
{
// What the player reads when the capture window opens in an editor without the key the device enciphers its
// captures with: what cannot work, why, and what the player can do instead.
juce::String MissingCaptureKeyNotice();
// Why Test and Capture are switched off then, for their tooltips.
juce::String MissingCaptureKeyReason();
}
