#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace emulator
{
// An LFO's level (-1 to 1) at a point of its cycle (any number of cycles; the fraction counts), by the name of its
// shape: Sine, Triangle, Square, Sawtooth or Saw Up, Saw Down, Random (steps), Log and Exp (curved rises). Duty
// (0 to 1) is the share of the cycle a square spends high and a triangle or sine spends rising.
double LfoLevel(const juce::String& shape, double cycles, double duty);

// The LFO's levels at the graph's points over the two seconds its graph spans, starting at its phase (degrees).
// A rate that would run more than twelve cycles shows twelve, so that every cycle keeps its shape over the points.
std::vector<double> LfoLevels(const juce::String& shape, double rateHz, double phaseDegrees, double duty);
}
