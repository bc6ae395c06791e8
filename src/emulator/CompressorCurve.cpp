#include "emulator/BlockCurves.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr double kTransferFloorDb = -60.0;

// The knee's width in dB by its name: a hard knee bends at the threshold, softer ones round the bend.
double KneeWidthDb(const juce::String& knee)
{
    if (knee == "Medium")
        return 6.0;
    if (knee == "Soft")
        return 12.0;
    if (knee == "Softer")
        return 18.0;
    return 0.0;
}

// The output level of an input level: unchanged below the threshold, above it rising by 1 / ratio dB per dB, the
// bend spread over the knee.
double CompressedDb(double input, double threshold, double ratio, double knee)
{
    const double slope = 1.0 / std::max(ratio, 1.0);
    const double over = input - threshold;
    if (2.0 * over <= -knee)
        return input;
    if (2.0 * over >= knee)
        return threshold + over * slope;
    const double into = over + knee / 2.0;
    return input + (slope - 1.0) * into * into / (2.0 * knee);
}
}

std::vector<float> CompressorCurve(int curve, const CurveInputs& inputs)
{
    if (curve != 0)
        return MiddleLine();
    std::vector<float> points(kCurvePoints);
    const double threshold = inputs.value("COMP_THRESH"), ratio = inputs.value("COMP_RATIO");
    const double knee = KneeWidthDb(inputs.choice("COMP_KNEE")), level = inputs.value("COMP_LEVEL");
    for (int i = 0; i < kCurvePoints; ++i)
    {
        const double input = kTransferFloorDb * (1.0 - static_cast<double>(i) / (kCurvePoints - 1));
        const double output = CompressedDb(input, threshold, ratio, knee) + level;
        points[static_cast<size_t>(i)] =
            static_cast<float>(std::clamp(1.0 - 2.0 * output / kTransferFloorDb, -1.0, 1.0));
    }
    return points;
}
}
