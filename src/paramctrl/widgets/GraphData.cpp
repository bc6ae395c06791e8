/*
 * Copies curve samples into storage the curve owns and maps a level to a sample index.
 */
#include "paramctrl/widgets/GraphData.h"

#include <cmath>

namespace paramctrl
{
void StoreCurveValues(GraphCurve& curve, const float* values, int count)
{
    if (values == nullptr || count == 0)
    {
        curve.values.free();
        curve.count = 0;
        return;
    }
    if (count < 0)
        return;
    if (count != curve.count || curve.values == nullptr)
        curve.values.calloc((size_t) count);
    for (int i = 0; i < count; ++i)
        curve.values[i] = std::isfinite(values[i]) ? values[i] : 0.0f;
    curve.count = count;
}

int MarkerIndexForLevel(float level, int n)
{
    const float limited = std::isnan(level) ? 0.0f : juce::jlimit(0.0f, 1.0f, level);
    const int m = (int) ((float) n * limited + 0.5f);
    // Level 1 rounds up to n, so it is held to the last sample: with n = 5, 0.5 gives 3 and 1.0
    // gives 4.
    return m < n ? m : n - 1;
}
}
