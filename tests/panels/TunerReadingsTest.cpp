/*
 * Checks the tuner's readings as plain values, without window, engine or device. Values go in
 * through Apply as effect, parameter, float and integer; the returned flags say which parts
 * changed, and the getters give the texts and the scale position that the labels and arrows use.
 * Reset tells the readings which parameter holds the display mode, if the model and firmware have
 * one. The last test compares the bytes of the messages that switch the tuner on and off.
 */
#include "panels/tuner/TunerReadings.h"
#include "panels/tuner/TunerSwitch.h"
#include <gtest/gtest.h>
#include <limits>

using namespace panels::tuner;

namespace
{
constexpr juce::uint16 kTuner = 35;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Reset has to come first: it makes effect 1, parameter 7500 the display mode's parameter, as
// model 16 has it from firmware 10, and Apply then answers it with the mode.
TunerReadings WithDisplayMode(juce::uint32 mode)
{
    TunerReadings readings;
    readings.Reset(DisplayModeParamOf(16, 10));
    readings.Apply(1, 7500, static_cast<float>(mode), static_cast<int>(mode));
    return readings;
}
}

TEST(TunerReadings, NoteRepliesNameTheNoteInTheDeviceNotation)
{
    struct Case
    {
        const char* what;
        bool modeKnown;
        juce::uint32 mode;
        float note;
        const char* text;
    };
    // Notes wrap at 12 and lose their fraction: 14 becomes 2, which is B, and 11.9 becomes 11,
    // which is G#. With a display mode a one-letter name is padded with a space. An unknown mode
    // or a negative note gives an empty text, but still reports a change.
    const Case cases[] = {
        { "sharps, wrapped past the octave", true, 2, 14.0f, "B " },
        { "plain names without a display mode", false, 0, 14.0f, "B" },
        { "flats", true, 1, 4.0f, "Db" },
        { "mixed", true, 0, 4.0f, "C#" },
        { "sharps", true, 2, 11.9f, "G#" },
        { "a display mode the table lacks", true, 3, 0.0f, "" },
        { "a negative note", true, 0, -1.0f, "" },
        { "a negative note, plain", false, 0, -13.0f, "" },
    };
    for (const auto& c : cases)
    {
        auto readings = c.modeKnown ? WithDisplayMode(c.mode) : TunerReadings {};
        const auto changes = readings.Apply(kTuner, 1, c.note, 0);
        EXPECT_TRUE(changes.note) << c.what;
        EXPECT_EQ(readings.GetNoteText(), juce::String(c.text)) << c.what;
    }
}

TEST(TunerReadings, ValuesAreFormattedAsTheLabelsShowThem)
{
    TunerReadings readings;
    readings.Apply(kTuner, 2, 82.407f, 0);
    readings.Apply(kTuner, 3, -12.34f, 0);
    readings.Apply(kTuner, 4, 0.0f, 0);
    EXPECT_EQ(readings.GetFrequencyText(), "82.4 Hz");
    EXPECT_EQ(readings.GetCentsText(), "-12.3 cents");
    EXPECT_EQ(readings.GetStringText(), "1 String");
}

TEST(TunerReadings, CentsPlaceTheIndicatorAndLightTheArrows)
{
    struct Case
    {
        float cents;
        int position;
        bool flat;
        bool sharp;
    };
    // The position is the cents cut toward zero and held within 50 either way: -2.9 gives -2 and
    // 75 gives 50. Both arrows light from -2 to 2; from 3 on, only the arrow of that side does.
    const Case cases[] = {
        { 1.9f, 1, true, true },  { 2.6f, 2, true, true },    { -2.9f, -2, true, true },    { -3.0f, -3, true, false },
        { 3.0f, 3, false, true }, { 75.0f, 50, false, true }, { -75.0f, -50, true, false },
    };
    for (const auto& c : cases)
    {
        TunerReadings readings;
        readings.Apply(kTuner, 3, c.cents, 0);
        EXPECT_EQ(readings.GetScalePosition(), c.position) << c.cents;
        const auto lights = ArrowLightsAt(readings.GetScalePosition());
        EXPECT_EQ(lights.flat, c.flat) << c.cents;
        EXPECT_EQ(lights.sharp, c.sharp) << c.cents;
    }
}

TEST(TunerReadings, OnlyAChangeOfTheWholeCentsMovesTheScale)
{
    TunerReadings readings;
    // The scale starts at 0, so 1.9 moves it to 1; 1.2 is also 1 and moves nothing; 2.6 moves it
    // to 2.
    EXPECT_TRUE(readings.Apply(kTuner, 3, 1.9f, 0).scaleMoved);
    EXPECT_FALSE(readings.Apply(kTuner, 3, 1.2f, 0).scaleMoved);
    EXPECT_TRUE(readings.Apply(kTuner, 3, 2.6f, 0).scaleMoved);
}

TEST(TunerReadings, NonFiniteReadingsAnswerTheRequestButChangeNothing)
{
    for (const float bad : { kNaN, kInfinity, -kInfinity })
    {
        TunerReadings readings;
        readings.Apply(kTuner, 1, 7.0f, 0);
        readings.Apply(kTuner, 3, 5.0f, 0);
        readings.Apply(kTuner, 4, 2.0f, 0);
        for (juce::uint16 param = 1; param <= 4; ++param)
        {
            // Parameters 1 to 4 match the first four Reading values in order, hence the minus one.
            // The reading is marked as requested first, so that the cleared flag proves the bad
            // value counted as an answer; left pending, it would not be asked again until its
            // time-out.
            readings.Record(static_cast<Reading>(param - 1)).MarkRequested(100);
            const auto changes = readings.Apply(kTuner, param, bad, 0);
            EXPECT_FALSE(readings.Record(static_cast<Reading>(param - 1)).pending) << bad;
            EXPECT_FALSE(changes.note || changes.frequency || changes.cents || changes.string) << bad;
        }
        EXPECT_EQ(readings.GetNoteText(), "E") << bad;
        EXPECT_EQ(readings.GetScalePosition(), 5) << bad;
        EXPECT_EQ(readings.GetStringText(), "3 String") << bad;
    }
}

TEST(TunerReadings, IndexReadingsBeyondAnyIntegerAreIgnored)
{
    TunerReadings readings;
    readings.Apply(kTuner, 1, 7.0f, 0);
    readings.Apply(kTuner, 4, 2.0f, 0);
    // 3.0e9 is finite but above 2147483647, the largest 32-bit int, and C++ leaves that conversion
    // undefined. A test for NaN and infinity alone would let it through.
    EXPECT_FALSE(readings.Apply(kTuner, 1, 3.0e9f, 0).note);
    EXPECT_FALSE(readings.Apply(kTuner, 4, -3.0e9f, 0).string);
    EXPECT_EQ(readings.GetNoteText(), "E");
    EXPECT_EQ(readings.GetStringText(), "3 String");
}

TEST(TunerReadings, OffsetsSwitchShowsTheNoticeUntilItReadsZero)
{
    TunerReadings readings;
    EXPECT_TRUE(readings.Apply(1, 8, 1.0f, 1).offsets);
    EXPECT_TRUE(readings.AreOffsetsActive());
    readings.Apply(1, 8, 0.0f, 0);
    EXPECT_FALSE(readings.AreOffsetsActive());
}

TEST(TunerReadings, DisplayModeIsAskedOnlyFromFirmwareTen)
{
    struct Case
    {
        int model;
        juce::uint32 major;
        bool known;
    };
    // Bit 0x40 of the major version doesn't count: 10 | 0x40 is 74 and passes as 10, while 9 |
    // 0x40 is 73 and still fails as 9. Model 17 has no display mode even at 12.
    const Case cases[] = {
        { 16, 9, false }, { 16, 10, true }, { 16, 10 | 0x40, true }, { 16, 9 | 0x40, false }, { 17, 12, false }
    };
    for (const auto& c : cases)
    {
        TunerReadings readings;
        readings.Reset(DisplayModeParamOf(c.model, c.major));
        const auto query = readings.QueryOf(Reading::DisplayMode);
        EXPECT_EQ(query.has_value(), c.known) << c.model << " " << c.major;
        if (query)
        {
            EXPECT_EQ(query->effectId, 1);
            EXPECT_EQ(query->parameterId, 7500);
        }
    }
    // Without any Reset, the other readings can already be asked for.
    TunerReadings readings;
    ASSERT_TRUE(readings.QueryOf(Reading::OffsetsSwitch).has_value());
    EXPECT_EQ(readings.QueryOf(Reading::OffsetsSwitch)->parameterId, 8);
    EXPECT_EQ(readings.QueryOf(Reading::String)->effectId, kTuner);
}

TEST(TunerSwitch, GoldenBytes)
{
    // Copies the bytes out, since the raw pointer is good only as long as the message it came
    // from.
    const auto bytes = [](const juce::MidiMessage& message) {
        return std::vector<juce::uint8>(message.getRawData(), message.getRawData() + message.getRawDataSize());
    };
    EXPECT_EQ(bytes(TunerSwitchMessage(16, kTunerOnCode)),
              (std::vector<juce::uint8> { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x12, 0x1E, 0x29, 0xF7 }));
    EXPECT_EQ(bytes(TunerSwitchMessage(16, kTunerOffCode)),
              (std::vector<juce::uint8> { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x12, 0x08, 0x3F, 0xF7 }));
}
