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
// modifier's mapping from its source to its target's range, for other blocks a shape that follows the block's
// level and change count, so the graph moves as it is edited.
std::vector<float> CurvePoints(int blockType, int curve, uint32_t changeCount, const DisplayValueOf& valueOf);
}
