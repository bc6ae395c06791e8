#include "emulator/LfoWave.h"
#include "emulator/CurveShapes.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr double kShownSeconds = 2.0;
constexpr double kMostCyclesShown = 12.0;

// The position within the cycle, bent so that the first half of the cycle takes duty of it.
double DutyWarped(double position, double duty)
{
    const double d = std::clamp(duty, 0.05, 0.95);
    return position < d ? 0.5 * position / d : 0.5 + 0.5 * (position - d) / (1.0 - d);
}

// The same pseudo-random level for the same step of the same cycle count, every time.
double StepLevel(long step)
{
    const auto hashed = static_cast<uint32_t>(step) * 2654435761u;
    return static_cast<double>(hashed >> 8) / static_cast<double>(1u << 23) - 1.0;
}
}

double LfoLevel(const juce::String& shape, double cycles, double duty)
{
    const double position = cycles - std::floor(cycles);
    const double warped = DutyWarped(position, duty);
    if (shape == "Triangle")
        return warped < 0.5 ? 4.0 * warped - 1.0 : 3.0 - 4.0 * warped;
    if (shape == "Square")
        return position < std::clamp(duty, 0.0, 1.0) ? 1.0 : -1.0;
    if (shape == "Sawtooth" || shape == "Saw Up")
        return 2.0 * position - 1.0;
    if (shape == "Saw Down")
        return 1.0 - 2.0 * position;
    if (shape == "Random")
        return StepLevel(static_cast<long>(std::floor(cycles * 4.0)));
    if (shape == "Log")
        return 2.0 * std::log1p(9.0 * position) / std::log(10.0) - 1.0;
    if (shape == "Exp")
        return 2.0 * (std::pow(10.0, position) - 1.0) / 9.0 - 1.0;
    return std::sin(2.0 * juce::MathConstants<double>::pi * warped);
}

std::vector<double> LfoLevels(const juce::String& shape, double rateHz, double phaseDegrees, double duty)
{
    const double cycles = std::min(std::max(rateHz, 0.0) * kShownSeconds, kMostCyclesShown);
    std::vector<double> levels(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
        levels[static_cast<size_t>(i)] =
            LfoLevel(shape, phaseDegrees / 360.0 + cycles * static_cast<double>(i) / (kCurvePoints - 1), duty);
    return levels;
}
}
