#pragma once
#include <vector>

namespace emulator
{
// The shapes a band of an equalizer or filter takes.
enum class BandShape
{
    Bell,
    LowShelf,
    HighShelf,
    LowPass,
    HighPass,
    BandPass,
    Notch,
    Tilt
};

struct Band
{
    BandShape shape = BandShape::Bell;
    double frequency = 1000.0; // centre or corner, Hz
    double q = 0.7; // a bell's or notch's narrowness, a pass filter's resonance
    double gainDb = 0.0; // a bell's, shelf's or tilt's gain
    int order = 2; // the slope of a pass filter: 6 dB per octave per order
};

// The frequency of graph point i (of kCurvePoints) on a log scale from 20 Hz to 20 kHz.
double PointFrequency(int i);

// A band's gain in dB at a frequency.
double BandGainDb(const Band& band, double frequency);

// The summed response of the bands in dB at each graph point, plus an offset, as levels with 24 dB to the edge.
std::vector<float> ResponseLevels(const std::vector<Band>& bands, double offsetDb = 0.0);
}
