#include "emulator/BlockCurves.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
// Where a share (0 to 1) of the way through lands under a shape, bent by alpha (-100 to 100 %): the power of
// the curve is 3 at 0 %, 1 (straight) at -100 % and 9 at 100 %.
double Shaped(const juce::String& shape, double share, double alpha)
{
    const double bend = 3.0 * std::pow(3.0, alpha / 100.0);
    if (shape == "Exponential")
        return std::pow(share, bend);
    if (shape == "Logarithmic")
        return 1.0 - std::pow(1.0 - share, bend);
    if (shape == "Triangle")
        return 1.0 - std::abs(2.0 * share - 1.0);
    return share;
}
}

std::vector<float> MegatapCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    std::vector<float> points(kCurvePoints, -1.0f);
    const int taps = 4 << static_cast<int>(std::lround(inputs.value("MEGATAP_NUMTAPS")));
    const auto timeShape = inputs.choice("MEGATAP_TIMESHAPE"), ampShape = inputs.choice("MEGATAP_AMPSHAPE");
    const double timeAlpha = inputs.value("MEGATAP_TIMEALPHA"), ampAlpha = inputs.value("MEGATAP_AMPALPHA");
    // The taps fill the predelay plus the time; the graph spans the longest that can be set.
    const double predelay = inputs.value("MEGATAP_PREDELAY"), time = inputs.value("MEGATAP_TIME");
    const double span = 4500.0;
    for (int tap = 0; tap < taps; ++tap)
    {
        const double share = taps > 1 ? static_cast<double>(tap) / (taps - 1) : 0.0;
        const double at = (predelay + time * Shaped(timeShape, share, timeAlpha)) / span;
        // Levels fall from the first tap to the last unless the shape turns them over.
        const double level = 1.0 - 0.9 * Shaped(ampShape, share, ampAlpha);
        const auto point = static_cast<size_t>(
            std::clamp(std::lround(at * (kCurvePoints - 1)), 0L, static_cast<long>(kCurvePoints - 1)));
        points[point] = std::max(points[point], static_cast<float>(2.0 * std::clamp(level, 0.0, 1.0) - 1.0));
    }
    return points;
}
}
