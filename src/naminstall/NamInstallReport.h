#pragma once
#include <juce_core/juce_core.h>

namespace LUM_NAM
{
// One capture of an install and the NAM slot (1-based, as the player counts) it was meant for.
struct NamInstallTarget
{
    juce::String name;
    int slot = 0;
};

// What the player reads when an install stops before its end: which captures are in which slots, which slots
// keep what they had and why, and what to do next. lostConnection: the Kestrel is known to be gone; otherwise it
// is only known that it did not take the capture (refused it or did not answer).
juce::String CutShortInstallText(const juce::Array<NamInstallTarget>& installed,
                                 const juce::Array<NamInstallTarget>& notInstalled, bool lostConnection);
}
