/*
 * Computes the tuner's readings from the read count alone, with no stored state, so the same count
 * gives the same values.
 */
#include "emulator/TunerReadings.h"
#include <array>
#include <cmath>

namespace emulator
{
namespace
{
struct OpenString
{
    int note; // from A = 0
    double frequency; // in tune, Hz
};

// Standard tuning, string 1 (high E) to string 6 (low E).
constexpr std::array<OpenString, 6> kStrings {
    { { 7, 329.63 }, { 2, 246.94 }, { 10, 196.00 }, { 5, 146.83 }, { 0, 110.00 }, { 7, 82.41 } }
};
// Reads spent on one string before the next is played.
constexpr uint32_t kReadsPerString = 600;

// Two sine waves of different speed keep the drift within 46 cents either way.
double DriftCents(uint32_t readCount)
{
    const double t = static_cast<double>(readCount);
    return 40.0 * std::sin(t * 0.03) + 6.0 * std::sin(t * 0.11);
}
}

bool IsTunerReading(int effectId, int paramId)
{
    return effectId == kTunerEffectId && paramId >= kTunerNoteParam && paramId <= kTunerStringParam;
}

float TunerReading(int paramId, uint32_t readCount)
{
    // Reads 0 to 599 play string 0, read 600 moves to string 1, and read 3600 starts over.
    const auto stringIndex = static_cast<size_t>((readCount / kReadsPerString) % kStrings.size());
    const auto& played = kStrings[stringIndex];
    const double cents = DriftCents(readCount);
    switch (paramId)
    {
        case kTunerNoteParam: return static_cast<float>(played.note);
        // 1200 cents make an octave: 110 Hz at +40 cents reads about 112.57 Hz.
        case kTunerFrequencyParam: return static_cast<float>(played.frequency * std::pow(2.0, cents / 1200.0));
        case kTunerCentsParam: return static_cast<float>(cents);
        case kTunerStringParam: return static_cast<float>(stringIndex);
        default: return 0.0f;
    }
}
}
