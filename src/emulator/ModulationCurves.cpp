/*
 * Draws the graphs of the controllers, phaser and tremolo blocks as points from -1 to 1. Each
 * public function picks a graph by its index and answers MiddleLine for an index it does not draw.
 * LFO graphs take their wave from LfoLevels and scale it by the depth; envelopes are built here
 * segment by segment. All drawn graphs leave through AsLevels, which clamps them.
 */
#include "emulator/BlockCurves.h"
#include "emulator/LfoWave.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
// The clamp keeps a depth or level above 100 % from drawing outside the graph.
std::vector<float> AsLevels(const std::vector<double>& values)
{
    std::vector<float> points(values.size());
    std::transform(values.begin(), values.end(), points.begin(),
                   [](double value) { return static_cast<float>(std::clamp(value, -1.0, 1.0)); });
    return points;
}

// A segment's progress (0 to 1) bent by the envelope's type.
double EnvelopeBend(const juce::String& type, double t)
{
    // The bends start at 0 and end at 1, so neighbouring segments meet. Halfway along, Exponential
    // gives about 0.18, Logarithmic about 0.74 and S-Curve 0.5.
    if (type == "Exponential")
        return (std::exp(3.0 * t) - 1.0) / (std::exp(3.0) - 1.0);
    if (type == "Logarithmic")
        return std::log1p(9.0 * t) / std::log(10.0);
    if (type == "S-Curve")
        return t * t * (3.0 - 2.0 * t);
    return t;
}

// An ADSR's envelope: attack to its level, decay to its sustain, held for a quarter of the graph, then released;
// its times share the rest of the graph in proportion. Drawn from the bottom (-1) to the top (1).
std::vector<float> EnvelopeCurve(const CurveInputs& inputs, const juce::String& prefix)
{
    // At least 1 for each time, so that no segment has zero width and the divisions by segment
    // widths below stay defined.
    const double attack = std::max(inputs.value(prefix + "ATTACK"), 1.0);
    const double decay = std::max(inputs.value(prefix + "DECAY"), 1.0);
    const double release = std::max(inputs.value(prefix + "RELEASE"), 1.0);
    const double peak = inputs.value(prefix + "LEVEL") / 100.0;
    // Sustain is a share of the peak, not of the full height: a level of 80 % with a sustain of 50
    // % holds at 0.4, drawn at -0.2.
    const double sustain = peak * inputs.value(prefix + "SUSTAIN") / 100.0;
    // This name has an underscore after the prefix and the others have none, so the prefix must be
    // passed without one.
    const auto type = inputs.choice(prefix + "_TYPE");
    constexpr double kHeld = 0.25;
    // With times of 100, 200 and 300, a unit is 0.75 / 600 = 0.00125 of the width: attack ends at
    // 0.125, decay at 0.375, the hold at 0.625, and release fills the rest.
    const double perMs = (1.0 - kHeld) / (attack + decay + release);
    const double attackEnd = attack * perMs, decayEnd = attackEnd + decay * perMs, holdEnd = decayEnd + kHeld;
    std::vector<double> levels(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
    {
        // Divided by one less than the number of points, so the last point lands exactly on 1,
        // where the release reaches zero.
        const double x = static_cast<double>(i) / (kCurvePoints - 1);
        double level = 0.0;
        if (x < attackEnd)
            level = peak * EnvelopeBend(type, x / attackEnd);
        else if (x < decayEnd)
            level = peak + (sustain - peak) * EnvelopeBend(type, (x - attackEnd) / (decayEnd - attackEnd));
        else if (x < holdEnd)
            level = sustain;
        else
            level = sustain * (1.0 - EnvelopeBend(type, std::min(1.0, (x - holdEnd) / (1.0 - holdEnd))));
        levels[static_cast<size_t>(i)] = 2.0 * level - 1.0;
    }
    return AsLevels(levels);
}

std::vector<float> ControllerLfoCurve(const CurveInputs& inputs, const juce::String& prefix)
{
    auto levels = LfoLevels(inputs.choice(prefix + "TYPE"), inputs.value(prefix + "FREQ"),
                            inputs.value(prefix + "PHASE"), inputs.value(prefix + "DUTY") / 100.0);
    const double depth = inputs.value(prefix + "DEPTH") / 100.0;
    for (auto& level : levels)
        level *= depth;
    return AsLevels(levels);
}
}

std::vector<float> ControllersCurve(int curve, const CurveInputs& inputs)
{
    // The indices alternate between LFO and envelope: 0 and 1 belong to the first pair, 2 and 3 to
    // the second.
    switch (curve)
    {
        case 0: return ControllerLfoCurve(inputs, "CONTROLLERS_LFO1");
        case 1: return EnvelopeCurve(inputs, "CONTROLLERS_ADSR1");
        case 2: return ControllerLfoCurve(inputs, "CONTROLLERS_LFO2");
        case 3: return EnvelopeCurve(inputs, "CONTROLLERS_ADSR2");
        default: return MiddleLine();
    }
}

std::vector<float> PhaserCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    auto shape = inputs.choice("PHASER_LFOTYPE");
    const auto mode = inputs.choice("PHASER_MODE");
    // The barberpole settings replace the chosen LFO shape with a saw, so this must come before
    // the wave is made.
    if (mode == "Barberpole Up" || inputs.choice("PHASER_TYPE") == "Barberpole")
        shape = "Saw Up";
    else if (mode == "Barberpole Down")
        shape = "Saw Down";
    // The phaser reads no duty setting, so the wave gets an even 0.5.
    auto levels = LfoLevels(shape, inputs.value("PHASER_RATE"), inputs.value("PHASER_LFOPHASE"), 0.5);
    const double depth = inputs.value("PHASER_DEPTH") / 100.0;
    for (auto& level : levels)
        level *= depth;
    return AsLevels(levels);
}

std::vector<float> TremoloCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    auto levels = LfoLevels(inputs.choice("TREMOLO_LFOTYPE"), inputs.value("TREMOLO_RATE"),
                            inputs.value("TREMOLO_PHASE"), inputs.value("TREMOLO_DUTY") / 100.0);
    // At a depth of 50 %, a wave level of -1 becomes 0 for a tremolo and -0.5 for a panner; a
    // level of 1 becomes 1 and 0.5.
    const double depth = inputs.value("TREMOLO_DEPTH") / 100.0;
    const bool pans = inputs.choice("TREMOLO_TYPE") == "Panner";
    for (auto& level : levels)
    {
        // Panning swings the position about the middle; a tremolo dips the gain from the top by its depth.
        level = pans ? depth * level : 1.0 - depth * (1.0 - level);
    }
    return AsLevels(levels);
}
}
