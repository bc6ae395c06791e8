#pragma once
#include <juce_core/juce_core.h>
#include <functional>
#include <vector>

namespace emulator
{
// How many points a graph curve has.
constexpr int kCurvePoints = 128;

// What a curve reads of its block, by parameter name: the display value (a choice's index) and a choice's text.
struct CurveInputs
{
    std::function<double(const juce::String& name)> value;
    std::function<juce::String(const juce::String& name)> choice;
};

// The points of one of a block's graph curves, each a level of -1 to 1 around the graph's middle line, computed
// from the block's values alone (BlockCurves.h lists what each block draws). A curve a block does not draw, and one
// that shows what the device recorded or heard (a loop, a spectrum, a tone match's captures: the emulated device
// records nothing), lies on the middle line.
std::vector<float> CurvePoints(int blockType, int curve, const CurveInputs& inputs);

// A curve that lies on the middle line: nothing to draw.
std::vector<float> MiddleLine();
}
