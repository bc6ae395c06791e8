/*
 * Turns the device's tuner replies into the numbers and texts the panel shows, and tells which
 * parameter a reading is asked for by. A poller takes the query from QueryOf and marks the
 * reading's record as requested; Apply matches the reply by effect and parameter id, clears the
 * pending mark, stores a usable value and reports what changed. The parameter numbers in QueryOf
 * and in Apply's switch have to agree, or a reading would stay pending until it times out.
 */
#include "panels/tuner/TunerReadings.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/SysExFunction.h"
#include <cmath>

namespace panels::tuner
{
namespace
{
constexpr juce::uint16 kGlobalEffectId = kestrel::kEffectIdGlobal;
constexpr juce::uint16 kOffsetsSwitchParam = 8;
constexpr juce::uint16 kDisplayModeParamId = 7500;
constexpr juce::uint32 kFirstFirmwareWithDisplayMode = 10;
constexpr int kKestrelModel = comm::MODEL_KESTREL;
constexpr int kScaleEnd = 50;
constexpr int kInTuneCents = 2;

// The first three rows are indexed by display mode 0 to 2, their names padded to two characters;
// the last is the unpadded row for a device without a display mode. Columns count semitones up
// from A.
const char* const kNoteNames[4][12] = {
    { "A ", "Bb", "B ", "C ", "C#", "D ", "Eb", "E ", "F ", "F#", "G ", "Ab" },
    { "A ", "Bb", "B ", "C ", "Db", "D ", "Eb", "E ", "F ", "Gb", "G ", "Ab" },
    { "A ", "A#", "B ", "C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#" },
    { "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab" },
};
constexpr size_t kPlainRow = 3;

// A reading that names an index: finite and within the range of an int, else none.
std::optional<int> WholeReading(float value)
{
    // The limit stays below 2147483648, the first value past an int, because casting a float
    // outside int's range is undefined.
    if (!std::isfinite(value) || std::abs(value) >= 2.0e9f)
        return std::nullopt;
    return static_cast<int>(value);
}
}

DisplayModeParam DisplayModeParamOf(int modelId, juce::uint32 firmwareMajor)
{
    // Only the low six bits count: 0x4A is read as 10 and passes, 0x49 as 9 and does not.
    if (modelId != kKestrelModel || (firmwareMajor & 0x3Fu) < kFirstFirmwareWithDisplayMode)
        return {};
    return { true, kGlobalEffectId, kDisplayModeParamId };
}

juce::String NoteName(int noteIndex, bool displayModeKnown, juce::uint32 displayMode)
{
    // Both checks guard the table: a negative index would give a negative remainder, and a mode
    // above 2 would reach the plain row or run past it.
    if (noteIndex < 0 || (displayModeKnown && displayMode > 2))
        return {};
    const size_t row = displayModeKnown ? displayMode : kPlainRow;
    return kNoteNames[row][noteIndex % 12];
}

int ScalePosition(float cents)
{
    if (!std::isfinite(cents))
        return 0;
    // Limited before the cast, which drops the fraction: 73.2 gives 50, -2.9 gives -2.
    return static_cast<int>(juce::jlimit(static_cast<float>(-kScaleEnd), static_cast<float>(kScaleEnd), cents));
}

ArrowLights ArrowLightsAt(int scalePosition)
{
    // The position is already cut to whole cents, so both arrows stay lit until just under 3
    // cents: 2.9 arrives as 2, while 3.0 arrives as 3 and lights only sharp.
    if (scalePosition <= -kInTuneCents - 1)
        return { true, false };
    if (scalePosition >= kInTuneCents + 1)
        return { false, true };
    return { true, true };
}

TunerReadings::TunerReadings()
{
    Reset({});
}

void TunerReadings::Reset(const DisplayModeParam& displayMode)
{
    for (auto& record : m_records)
        record = effects::MirroredValue {};
    m_displayModeParam = displayMode;
    m_noteIndex = 0;
    m_frequency = 0.0;
    m_string = 0;
    m_cents = 0.0f;
    m_displayMode = 0;
    m_offsetsSwitch = 0;
}

std::optional<ReadingQuery> TunerReadings::QueryOf(Reading reading) const
{
    const auto tuner = kestrel::kEffectIdTuner;
    switch (reading)
    {
        case Reading::Note: return ReadingQuery { tuner, 1 };
        case Reading::Frequency: return ReadingQuery { tuner, 2 };
        case Reading::Cents: return ReadingQuery { tuner, 3 };
        case Reading::String: return ReadingQuery { tuner, 4 };
        case Reading::OffsetsSwitch: return ReadingQuery { kGlobalEffectId, kOffsetsSwitchParam };
        case Reading::DisplayMode:
            if (!m_displayModeParam.known)
                return std::nullopt;
            return ReadingQuery { m_displayModeParam.effectId, m_displayModeParam.parameterId };
    }
    return std::nullopt;
}

ReadingChanges TunerReadings::Apply(juce::uint16 effectId, juce::uint16 parameterId, float value, int integerValue)
{
    ReadingChanges changes;
    // Called before the value is checked, so that a NaN does not leave its reading pending until
    // the time-out.
    const auto answered = [this](Reading reading) { Record(reading).pending = false; };
    if (effectId == kestrel::kEffectIdTuner)
    {
        switch (parameterId)
        {
            case 1:
                answered(Reading::Note);
                if (const auto note = WholeReading(value))
                {
                    m_noteIndex = *note;
                    // The name is made with the mode last received. A new mode shows from the next
                    // note reply, since its own branch below only stores the number.
                    m_noteText = NoteName(m_noteIndex, m_displayModeParam.known, m_displayMode);
                    changes.note = true;
                }
                break;
            case 2:
                answered(Reading::Frequency);
                if (std::isfinite(value))
                {
                    m_frequency = value;
                    m_frequencyText = juce::String::formatted("%0.1f Hz", m_frequency);
                    changes.frequency = true;
                }
                break;
            case 3:
                answered(Reading::Cents);
                if (std::isfinite(value))
                {
                    // Taken before m_cents is overwritten. A step from 23.4 to 23.9 leaves the
                    // scale at 23; one to 24.1 moves it.
                    const int before = ScalePosition(m_cents);
                    m_cents = value;
                    // Signed and in words: "+23.4 cents", never a "C" that reads as the note.
                    m_centsText = juce::String::formatted("%+0.1f cents", static_cast<double>(m_cents));
                    changes.cents = true;
                    changes.scaleMoved = ScalePosition(m_cents) != before;
                }
                break;
            case 4:
                answered(Reading::String);
                if (const auto string = WholeReading(value))
                {
                    m_string = *string;
                    m_stringText = juce::String::formatted("%d String", m_string + 1);
                    changes.string = true;
                }
                break;
            default: break;
        }
    }
    else if (effectId == kGlobalEffectId && parameterId == kOffsetsSwitchParam)
    {
        answered(Reading::OffsetsSwitch);
        m_offsetsSwitch = integerValue;
        changes.offsets = true;
    }
    if (m_displayModeParam.known && effectId == m_displayModeParam.effectId
        && parameterId == m_displayModeParam.parameterId)
    {
        answered(Reading::DisplayMode);
        // A negative value wraps to a large unsigned one, above 2, for which NoteName gives an
        // empty text.
        m_displayMode = static_cast<juce::uint32>(integerValue);
    }
    return changes;
}
}
