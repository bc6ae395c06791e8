#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace emulator
{
// The centre of each band of a graphic EQ type (named as in the block's type list), from the first band up: the
// frequencies its curve draws the bands at. A type it does not know has the ten octave bands, 31 Hz to 16 kHz.
std::vector<double> GraphicEqBandCentres(const juce::String& type);

// The centre of each of the ten octave bands of an output's EQ, 31 Hz to 16 kHz.
std::vector<double> OctaveBandCentres();

// A band's centre as a player reads it on the band's control: "31 Hz", "250 Hz", "1 kHz", "2.2 kHz", "16 kHz".
juce::String BandCentreLabel(double hertz);
}
