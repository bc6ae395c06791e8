/*
 * Drives a meter control through levels, colours and its marker line. A helper builds the control
 * from a fixed layout, and the tests then read back the bar's level and properties, the readout's
 * text or rendered pixels.
 */
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "paramctrl/widgets/MeterMaths.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
// The dB range belongs to the control and not to the record, so it is set after creation and
// before a test calls SetLevel.
std::unique_ptr<KvMeterCtrl> Meter(int type, float minDb, float maxDb)
{
    MeterKindProps record;
    record.bounds = { 0, 0, 40, 300 };
    record.readout.bounds = { 0, 0, 40, 16 };
    record.meter.bounds = { 10, 38, 12, 230 };
    record.meter.type = type;
    record.meter.onColor = juce::Colour(0xFF00FF00);
    record.meter.offColor = juce::Colour(0xFF003300);
    auto meter = CreateMeterCtrl(record);
    meter->minDb = minDb;
    meter->maxDb = maxDb;
    return meter;
}
}

TEST(MeterCtrl, LevelsAndTexts)
{
    struct Case
    {
        int type;
        float minDb, maxDb, value;
        float level;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A gain of 0.1 is -20 dB, halfway from -40 to 0, hence 0.5. Zero and NaN fall to the minimum,
    // and a range of no width gives level 0 instead of a division by zero. MeterNone takes the
    // value itself, held to at most 1, and shows the caller's text.
    const Case cases[] = {
        { controls::MeterGain, -40.0f, 0.0f, 0.1f, 0.5f, "-20.0 dB" },
        { controls::MeterGain, -40.0f, 0.0f, 0.0f, 0.0f, "-40.0 dB" },
        { controls::MeterGain, -40.0f, 0.0f, nan, 0.0f, "-40.0 dB" },
        { controls::MeterGain, 0.0f, 0.0f, 0.5f, 0.0f, "0.0 dB" },
        { controls::MeterNone, 0.0f, 0.0f, 1.7f, 1.0f, "given" },
        { controls::MeterNone, 0.0f, 0.0f, nan, 0.0f, "given" },
    };
    for (const auto& c : cases)
    {
        auto meter = Meter(c.type, c.minDb, c.maxDb);
        meter->SetLevel("given", c.value);
        EXPECT_FLOAT_EQ(meter->GetMeter()->GetLevel(), c.level) << c.type << " " << c.value;
        EXPECT_EQ(meter->GetReadout()->GetText(), c.text) << c.type << " " << c.value;
    }
}

TEST(MeterCtrl, VuClipZoneAtZeroDb)
{
    auto meter = Meter(controls::MeterVu, -40.0f, 20.0f);
    meter->SetLevel({}, 1.0f);
    // 0 dB lies 40 dB above the minimum of a 60 dB range.
    EXPECT_FLOAT_EQ(meter->GetMeter()->GetProps().clipMark, 40.0f / 60.0f);
    meter->Configure(1.0f);
    EXPECT_FLOAT_EQ(meter->GetMeter()->GetProps().clipMark, 40.0f / 60.0f) << "kept when the colours are rebuilt";
}

TEST(MeterCtrl, ContrastDimsOnlyTheOnColours)
{
    // The factor is clamped, then scaled by 255 and rounded, so 0.5 gives 128 and 3.0 gives 255.
    const std::pair<float, int> alphas[] = { { 0.5f, 128 }, { 0.75f, 191 }, { 1.0f, 255 }, { 0.0f, 0 }, { 3.0f, 255 } };
    for (const auto& [factor, alpha] : alphas)
        EXPECT_EQ(MeterFillAlpha(factor), alpha) << factor;
    auto meter = Meter(controls::MeterGain, -40.0f, 0.0f);
    meter->Configure(0.5f);
    EXPECT_EQ(meter->GetMeter()->GetProps().onColor.getAlpha(), 128);
    EXPECT_EQ(meter->GetMeter()->GetProps().offColor.getAlpha(), 255);
}

TEST(MeterCtrl, MarkerLine)
{
    // Rows count downwards from the bar's top: 38 + 230 * (1 - 0.5) = 153. A level of 0.001 is
    // under a quarter of a pixel high and would land on row 268, just below the bar, so it is held
    // at 267.
    EXPECT_EQ(MarkerRow({ 10, 38, 12, 230 }, 0.5f), 153);
    EXPECT_EQ(MarkerRow({ 10, 38, 12, 230 }, 0.001f), 38 + 230 - 1) << "at least a pixel above the bottom";

    auto meter = Meter(controls::MeterGain, -40.0f, 0.0f);
    meter->SetRange(true, juce::Colour(0xFFFF0000));
    meter->markerLevel = 0.5f;
    // The bar starts at column 10, so column 0 shows the marker line alone, and the transparent
    // row above it fixes the line's upper edge.
    const auto image = meter->createComponentSnapshot(meter->getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(0, 153).getPixelARGB().getInARGBMaskOrder(), 0xFFFF0000u) << "15 pixels left of the bar";
    EXPECT_EQ(image.getPixelAt(0, 152).getAlpha(), 0);
}
