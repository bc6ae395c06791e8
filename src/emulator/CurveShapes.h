#pragma once
#include "emulator/EffectCatalogue.h"
#include <functional>
#include <vector>

namespace emulator
{
// How many points a graph curve has.
constexpr int kCurvePoints = 128;

// A block's display value of a parameter by name (the catalogue's default when the block holds none).
using DisplayValueOf = std::function<double(const juce::String& name)>;

// The points of one of a block's graph curves, each a level of -1 to 1 around the graph's middle line: the
// Parametric EQ's frequency response from its five bands (gain over 20 Hz to 20 kHz, 24 dB to the edge), a
// modifier's mapping from its source to its target's range; for a block with tone controls among its parameter
// names (EQ bands "<x>FREQ<n>" with "<x>GAIN<n>" and "<x>Q<n>", a low cut, a high cut) the response they shape;
// for other blocks a shape that follows the block's change count, so the graph moves as it is edited.
std::vector<float> CurvePoints(int blockType, int curve, uint32_t changeCount, const DisplayValueOf& valueOf,
                               const juce::StringArray& parameterNames = {});
}
