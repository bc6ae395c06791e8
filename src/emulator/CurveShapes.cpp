#include "emulator/CurveShapes.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kModifierType = 3;
constexpr int kParametricEqType = 9;
constexpr int kEqBands = 5;
constexpr double kEdgeDb = 24.0;
constexpr double kPi = 3.14159265358979323846;

// The frequency of point i on a log scale from 20 Hz to 20 kHz.
double PointFrequency(int i)
{
    return 20.0 * std::pow(1000.0, static_cast<double>(i) / (kCurvePoints - 1));
}

// A peaking band's gain in dB at a frequency: a bell over log frequency whose width narrows as Q grows.
double BandGain(double frequency, double centre, double q, double gainDb)
{
    const double octaves = std::log2(frequency / std::max(centre, 1.0));
    const double width = 1.0 / std::max(q, 0.1);
    return gainDb * std::exp(-(octaves * octaves) / (2.0 * width * width));
}

// A 12 dB per octave slope below a low cut or above a high cut.
double CutGain(double frequency, double corner, bool lowCut)
{
    if (corner <= 0.0)
        return 0.0;
    const double octaves = std::log2(frequency / corner);
    return lowCut ? std::min(0.0, 12.0 * octaves) : std::min(0.0, -12.0 * octaves);
}

// The response of the tone controls a block's parameter names show; empty when it has none.
std::vector<float> ToneResponse(const DisplayValueOf& valueOf, const juce::StringArray& names)
{
    struct Band
    {
        juce::String frequency, gain, q;
    };
    std::vector<Band> bands;
    juce::StringArray lowCuts, highCuts;
    for (const auto& name : names)
    {
        if (name.endsWith("LOWCUT"))
            lowCuts.add(name);
        else if (name.endsWith("HICUT") || name.endsWith("HIGHCUT"))
            highCuts.add(name);
        const int at = name.lastIndexOf("FREQ");
        const auto number = at >= 0 ? name.substring(at + 4) : juce::String();
        if (number.isEmpty() || !number.containsOnly("0123456789"))
            continue;
        const auto prefix = name.substring(0, at);
        const auto gain = prefix + "GAIN" + number;
        if (names.contains(gain))
            bands.push_back(
                { name, gain, names.contains(prefix + "Q" + number) ? prefix + "Q" + number : juce::String() });
    }
    if (bands.empty() && lowCuts.isEmpty() && highCuts.isEmpty())
        return {};
    std::vector<float> points(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
    {
        const double f = PointFrequency(i);
        double db = 0.0;
        for (const auto& band : bands)
            db += BandGain(f, valueOf(band.frequency), band.q.isEmpty() ? 0.7 : valueOf(band.q), valueOf(band.gain));
        for (const auto& name : lowCuts)
            db += CutGain(f, valueOf(name), true);
        for (const auto& name : highCuts)
            db += CutGain(f, valueOf(name), false);
        points[static_cast<size_t>(i)] = static_cast<float>(std::clamp(db / kEdgeDb, -1.0, 1.0));
    }
    return points;
}

std::vector<float> EqResponse(const DisplayValueOf& valueOf)
{
    std::vector<float> points(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
    {
        double db = 0.0;
        for (int band = 1; band <= kEqBands; ++band)
        {
            const auto n = juce::String(band);
            db += BandGain(PointFrequency(i), valueOf("PEQ_FREQ" + n), valueOf("PEQ_Q" + n), valueOf("PEQ_GAIN" + n));
        }
        points[static_cast<size_t>(i)] = static_cast<float>(std::clamp(db / kEdgeDb, -1.0, 1.0));
    }
    return points;
}

// A modifier's mapping from its source (0 to 1 across the graph) to the share of the target's range it sets:
// nothing below Start, all above End, half at Mid, bent by Slope, spread between Min and Max, then scaled and
// offset; drawn as levels from the bottom (-1) to the top (1) of the graph.
std::vector<float> ModifierMapping(const DisplayValueOf& valueOf)
{
    const auto share = [&](const char* name) { return std::clamp(valueOf(name) / 100.0, 0.0, 1.0); };
    const double start = share("MOD_STARTPT"), mid = share("MOD_MIDPT"), end = share("MOD_ENDPT");
    const double low = share("MOD_MIN"), high = share("MOD_MAX");
    const double bend = std::pow(2.0, -valueOf("MOD_SLOPE") / 5.0);
    const double scale = valueOf("MOD_SCALE") / 100.0, offset = valueOf("MOD_OFFSET") / 100.0;
    const auto along = [](double x, double from, double to) { return to > from ? (x - from) / (to - from) : 1.0; };
    std::vector<float> points(kCurvePoints);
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

std::vector<float> CurvePoints(int blockType, int curve, uint32_t changeCount, const DisplayValueOf& valueOf,
                               const juce::StringArray& parameterNames)
{
    if (blockType == kParametricEqType && curve == 0)
        return EqResponse(valueOf);
    if (blockType == kModifierType && curve == 0)
        return ModifierMapping(valueOf);
    if (curve == 0)
        if (auto tone = ToneResponse(valueOf, parameterNames); !tone.empty())
            return tone;
    std::vector<float> points(kCurvePoints);
    const double phase = 0.37 * static_cast<double>(changeCount) + 0.9 * curve;
    for (int i = 0; i < kCurvePoints; ++i)
    {
        const double x = static_cast<double>(i) / (kCurvePoints - 1);
        points[static_cast<size_t>(i)] = static_cast<float>(0.6 * std::sin(2.0 * kPi * x + phase) * (1.0 - 0.5 * x));
    }
    return points;
}
}
