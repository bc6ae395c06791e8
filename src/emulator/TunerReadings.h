#pragma once
#include <cstdint>

namespace emulator
{
// The tuner's effect id and its four readings, answered to command 25 while the tuner runs.
constexpr int kTunerEffectId = 35;
constexpr int kTunerNoteParam = 1;
constexpr int kTunerFrequencyParam = 2;
constexpr int kTunerCentsParam = 3;
constexpr int kTunerStringParam = 4;

// The payloads of the tuner switch (function 0x12): the editor turns the tuner on with one and off with
// the other; any other byte leaves the tuner as it is.
constexpr uint8_t kTunerOnCode = 0x1E;
constexpr uint8_t kTunerOffCode = 0x08;

// Whether (effect, parameter) is one of the tuner's readings.
bool IsTunerReading(int effectId, int paramId);

// The reading at the given read while the tuner runs: a guitar string played slightly out of tune whose
// pitch drifts slowly through the flat and sharp side, moving to the next string now and then. The note is
// the index of the note name from A (0) to Ab (11), the string 0 (high E) to 5 (low E), the frequency in
// Hz and the deviation in cents.
float TunerReading(int paramId, uint32_t readCount);
}
