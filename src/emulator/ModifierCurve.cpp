#include "emulator/BlockCurves.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
// Nothing below Start, all above End, half at Mid, bent by Slope, spread between Min and Max, then scaled and
// offset; drawn as levels from the bottom (-1) to the top (1) of the graph.
std::vector<float> ModifierCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    std::vector<float> points(kCurvePoints);
    const auto share = [&](const char* name) { return std::clamp(inputs.value(name) / 100.0, 0.0, 1.0); };
    const double start = share("MOD_STARTPT"), mid = share("MOD_MIDPT"), end = share("MOD_ENDPT");
    const double low = share("MOD_MIN"), high = share("MOD_MAX");
    const double bend = std::pow(2.0, -inputs.value("MOD_SLOPE") / 5.0);
    const double scale = inputs.value("MOD_SCALE") / 100.0, offset = inputs.value("MOD_OFFSET") / 100.0;
    const auto along = [](double x, double from, double to) { return to > from ? (x - from) / (to - from) : 1.0; };
    for (int i = 0; i < kCurvePoints; ++i)
    {
        const double x = static_cast<double>(i) / (kCurvePoints - 1);
        double t = 0.0;
        if (x >= end)
            t = 1.0;
        else if (x > start)
            t = x < mid ? 0.5 * along(x, start, mid) : 0.5 + 0.5 * along(x, mid, end);
        const double mapped = low + (high - low) * std::pow(std::clamp(t, 0.0, 1.0), bend);
        const double y = std::clamp(mapped * scale + offset, 0.0, 1.0);
        points[static_cast<size_t>(i)] = static_cast<float>(2.0 * y - 1.0);
    }
    return points;
}
}
