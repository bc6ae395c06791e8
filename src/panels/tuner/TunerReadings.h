#pragma once
#include "effects/MirroredValue.h"
#include <array>
#include <optional>

namespace panels::tuner
{
// The tuner's readings: four of the tuner block, the global offsets switch and the note-name notation.
enum class Reading
{
    Note,
    Frequency,
    Cents,
    String,
    OffsetsSwitch,
    DisplayMode
};
constexpr int kReadingCount = static_cast<int>(Reading::DisplayMode) + 1;

// Where a reading is asked for with command 25.
struct ReadingQuery
{
    juce::uint16 effectId = 0;
    juce::uint16 parameterId = 0;
};

// Where the device keeps its note-name notation, when it offers one (the Kestrel from firmware 10).
struct DisplayModeParam
{
    bool known = false;
    juce::uint16 effectId = 0;
    juce::uint16 parameterId = 0;
};

// The display-mode parameter of a device: model 16 with firmware major 10 or above (the beta bit aside).
DisplayModeParam DisplayModeParamOf(int modelId, juce::uint32 firmwareMajor);

// The note name of a note index from A (0): two characters in the notation of the display mode (0 sharps
// and flats, 1 flats, 2 sharps) when the device has one, else the plain name; empty for a negative index or a
// display mode above 2.
juce::String NoteName(int noteIndex, bool displayModeKnown, juce::uint32 displayMode);

// The indicator's place on the scale: the whole cents towards zero, within -50 to 50.
int ScalePosition(float cents);

// Which arrows light at a scale position: both within 2 cents, else only the side the pitch is on.
struct ArrowLights
{
    bool flat = true;
    bool sharp = true;
};
ArrowLights ArrowLightsAt(int scalePosition);

// What one reply changed in what the tuner shows.
struct ReadingChanges
{
    bool note = false;
    bool frequency = false;
    bool cents = false;
    bool scaleMoved = false; // the whole cents changed: the scale and the arrows repaint
    bool string = false;
    bool offsets = false;
};

// The tuner's six polled readings and what they make the panel show. A reading is asked for again once its
// reply has come or its request has timed out. Message thread only.
class TunerReadings
{
public:
    TunerReadings();

    // Back to the opening state: every value 0, nothing pending, the display-mode parameter as given.
    void Reset(const DisplayModeParam& displayMode);

    // The query of a reading; none for the display mode while the device has none.
    std::optional<ReadingQuery> QueryOf(Reading reading) const;
    effects::MirroredValue& Record(Reading reading)
    {
        jassert(static_cast<size_t>(reading) < m_records.size());
        return m_records[static_cast<size_t>(reading)];
    }

    // A command-25 reply. Readings that are not finite numbers (or lie beyond any index) only answer the request.
    ReadingChanges Apply(juce::uint16 effectId, juce::uint16 parameterId, float value, int integerValue);

    const juce::String& GetNoteText() const { return m_noteText; }
    const juce::String& GetFrequencyText() const { return m_frequencyText; }
    const juce::String& GetCentsText() const { return m_centsText; }
    const juce::String& GetStringText() const { return m_stringText; }
    bool AreOffsetsActive() const { return m_offsetsSwitch != 0; }
    int GetScalePosition() const { return ScalePosition(m_cents); }
    float GetCents() const { return m_cents; }
    double GetFrequency() const { return m_frequency; }
    int GetNoteIndex() const { return m_noteIndex; }
    int GetString() const { return m_string; }
    juce::uint32 GetDisplayMode() const { return m_displayMode; }
    const DisplayModeParam& GetDisplayModeParam() const { return m_displayModeParam; }

private:
    std::array<effects::MirroredValue, kReadingCount> m_records;
    DisplayModeParam m_displayModeParam;
    int m_noteIndex = 0;
    double m_frequency = 0.0;
    int m_string = 0;
    float m_cents = 0.0f;
    juce::uint32 m_displayMode = 0;
    juce::int32 m_offsetsSwitch = 0;
    juce::String m_noteText, m_frequencyText, m_centsText, m_stringText;
};
}
