/*
 * Checks the level meter from its XML properties through the dB conversion to the rectangles it
 * fills and the areas it repaints. ValueToLevel returns a dB reading and also stores the level,
 * which GetLevel, Fills and the repaints then use, so it or SetLevel has to run first. For VU
 * types it also moves the zone marks to suit the range. The repaint tests attach a recorder to a
 * visible meter and inspect what one more reading invalidates.
 */
#include "controls/LUMMeter.h"
#include "support/RepaintRecorder.h"
#include <gtest/gtest.h>

using controls::MeterProps;

TEST(MeterProps, Read)
{
    MeterProps p;
    // Without an element the properties keep their defaults.
    controls::ReadMeterProps(nullptr, p);
    EXPECT_EQ(p.type, controls::MeterNone);
    const auto xml = juce::parseXML(juce::String(
        "<Widget bounds=\"1 2 8 100\" clipAt=\"0.9\" preclipAt=\"0.7\" fillColorOn=\"ff00ff00\""
        " fillColorOff=\"ff003300\" fillColorOnClip=\"ffff0000\" mode=\"Horizontal\" type=\"VU_internal\"/>"));
    controls::ReadMeterProps(xml.get(), p);
    EXPECT_EQ(p.bounds, juce::Rectangle<int>(1, 2, 8, 100));
    EXPECT_FLOAT_EQ(p.clipMark, 0.9f);
    EXPECT_FLOAT_EQ(p.preClipMark, 0.7f);
    EXPECT_EQ(p.onPreClipColor, juce::Colour(0xff00ff00));
    EXPECT_EQ(p.offPreClipColor, juce::Colour(0xff003300));
    EXPECT_EQ(p.onClipColor, juce::Colour(0xffff0000));
    // The XML leaves this colour out, so it stays at zero.
    EXPECT_EQ(p.offClipColor.getARGB(), 0u);
    EXPECT_TRUE(p.horizontal);
    EXPECT_EQ(p.type, controls::MeterVuInternal);
}

TEST(Meter, GainScale)
{
    MeterProps p;
    p.type = controls::MeterGain;
    auto meter = controls::CreateMeter(p);
    struct Case
    {
        float value;
        float db;
        float level;
    };
    // A gain of 1 is 0 dB, the top of the range. Zero has no finite dB value and is held at -60,
    // and a gain of 10 would be +20 dB and is held at 0.
    for (const auto& c : { Case { 1.0f, 0.0f, 1.0f }, Case { 0.0f, -60.0f, 0.0f }, Case { 10.0f, 0.0f, 1.0f } })
    {
        EXPECT_NEAR(meter->ValueToLevel(c.value, -60.0f, 0.0f), c.db, 1e-4f) << c.value;
        // Reads the level stored by the call just above, so the two checks must stay in this
        // order.
        EXPECT_NEAR(meter->GetLevel(), c.level, 1e-6f) << c.value;
    }
    EXPECT_EQ(meter->ValueToLevel(1.0f, 0.0f, 0.0f), 0.0f) << "a zero range divides nothing";
    EXPECT_EQ(meter->GetLevel(), 0.0f);
}

TEST(Meter, VuMarks)
{
    MeterProps p;
    p.type = controls::MeterVuInternal;
    auto internal = controls::CreateMeter(p);
    internal->ValueToLevel(1.0f, -80.0f, 16.0f);
    // On a range of 96 dB starting at -80, 0 dB lies at 80 / 96 and +12 dB at 92 / 96.
    EXPECT_FLOAT_EQ(internal->GetProps().preClipMark, 80.0f / 96.0f);
    EXPECT_FLOAT_EQ(internal->GetProps().clipMark, 92.0f / 96.0f);

    p.type = controls::MeterVu;
    p.preClipMark = 0.3f;
    p.clipMark = 1.5f;
    auto vu = controls::CreateMeter(p);
    EXPECT_FLOAT_EQ(vu->GetProps().clipMark, 1.0f) << "the clip mark is limited";
    // For this type only the clip mark follows the range: 0 dB lies at 40 / 50 = 0.8, while the
    // configured pre-clip mark stays.
    vu->ValueToLevel(1.0f, -40.0f, 10.0f);
    EXPECT_FLOAT_EQ(vu->GetProps().preClipMark, 0.3f);
    EXPECT_FLOAT_EQ(vu->GetProps().clipMark, 0.8f);

    p.type = controls::MeterNone;
    auto none = controls::CreateMeter(p);
    none->SetLevel(0.5f);
    // A meter without a type converts nothing: it returns 0 and also clears the 0.5 set before.
    EXPECT_EQ(none->ValueToLevel(1.0f, -60.0f, 0.0f), 0.0f);
    EXPECT_EQ(none->GetLevel(), 0.0f);
}

TEST(Meter, HorizontalFills)
{
    MeterProps p;
    p.horizontal = true;
    p.clipMark = 0.8f;
    p.onColor = juce::Colours::green;
    p.onPreClipColor = juce::Colours::yellow;
    p.onClipColor = juce::Colours::red;
    auto meter = controls::CreateMeter(p);
    meter->SetLevel(0.9f);
    const auto fills = meter->Fills(100, 10);
    // Three zones in their off colours come first, then up to three in their on colours. Level 0.9
    // ends the bar at 90, so the clip part covers 80 to 90. The lit areas overlap, so their order
    // in the list matters.
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[2].area, juce::Rectangle<int>(80, 0, 20, 10));
    EXPECT_EQ(fills[3].area, juce::Rectangle<int>(0, 0, 90, 10));
    EXPECT_EQ(fills[4].area, juce::Rectangle<int>(0, 0, 90, 10));
    EXPECT_EQ(fills[5].area, juce::Rectangle<int>(80, 0, 10, 10));
    EXPECT_EQ(fills[5].colour, juce::Colours::red);
}

TEST(Meter, VerticalFillsFromBottom)
{
    MeterProps p;
    p.preClipMark = 0.5f;
    p.clipMark = 0.9f;
    auto meter = controls::CreateMeter(p);
    meter->SetLevel(0.75f);
    const auto fills = meter->Fills(8, 100);
    // The level 0.75 stays below the clip mark at 0.9, so there is no lit clip area and one entry
    // fewer. y grows downwards, so the level's top is at 100 - 75 = 25.
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[3].area, juce::Rectangle<int>(0, 25, 8, 75)) << "on colour from the top of the level down";
    EXPECT_EQ(fills[4].area, juce::Rectangle<int>(0, 25, 8, 25)) << "pre-clip zone up to the level";
}

// A new level repaints the stretch of bar between where the old level ended it and where the new one does, and
// nothing when both end it on the same pixel: a reading that changes nothing on the screen costs no paint.
TEST(Meter, ANewLevelRepaintsOnlyThePixelsItChanges)
{
    struct Case
    {
        const char* what;
        bool horizontal;
        float from, to;
        // For the rising vertical case the bar's top moves from y 75 to y 25, which gives a strip
        // at 25 that is 50 high. Levels 0.501 and 0.504 both round to 50 pixels, so that list is
        // empty.
        std::vector<juce::Rectangle<int>> repainted;
    };
    // A bar 100 pixels long and 8 wide; a level ends it at level x 100, rounded.
    const Case cases[] = {
        { "vertical, rising", false, 0.25f, 0.75f, { { 0, 25, 8, 50 } } },
        { "vertical, falling", false, 0.75f, 0.25f, { { 0, 25, 8, 50 } } },
        { "vertical, within one pixel", false, 0.501f, 0.504f, {} },
        { "vertical, to empty", false, 0.1f, 0.0f, { { 0, 90, 8, 10 } } },
        { "horizontal, rising", true, 0.2f, 0.3f, { { 20, 0, 10, 8 } } },
        { "horizontal, within one pixel", true, 0.3f, 0.302f, {} },
        { "horizontal, to full", true, 0.9f, 1.0f, { { 90, 0, 10, 8 } } },
    };
    for (const auto& c : cases)
    {
        MeterProps p;
        p.horizontal = c.horizontal;
        p.preClipMark = 0.5f;
        p.clipMark = 0.8f;
        p.bounds = c.horizontal ? juce::Rectangle<int>(0, 0, 100, 8) : juce::Rectangle<int>(0, 0, 8, 100);
        auto meter = controls::CreateMeter(p);
        // JUCE ignores repaint requests for a component that is not visible, so without this there
        // would be nothing to record.
        meter->setVisible(true);
        // The starting level is set before the recorder is attached, so its own repaint is not
        // counted.
        meter->SetLevel(c.from);
        const auto& recorder = testsupport::RepaintRecorder::On(*meter);
        meter->SetLevel(c.to);
        EXPECT_EQ(recorder.wholeRepaints, 0) << c.what;
        EXPECT_EQ(recorder.areas, c.repainted) << c.what;
    }
}

// The dB conversion moves the zone marks when its range places them elsewhere: the zones recolour, so the whole
// bar repaints even where the level ends it on the same pixel.
TEST(Meter, MovedZoneMarksRepaintTheWholeBar)
{
    MeterProps p;
    p.type = controls::MeterVu;
    p.bounds = { 0, 0, 8, 100 };
    auto meter = controls::CreateMeter(p);
    meter->setVisible(true);
    // Settles the level and puts the clip mark at 40 / 50 = 0.8 before recording starts, so the
    // identical reading that follows has nothing to change.
    meter->ValueToLevel(0.0f, -40.0f, 10.0f);
    auto* recorder = &testsupport::RepaintRecorder::On(*meter);
    meter->ValueToLevel(0.0f, -40.0f, 10.0f);
    EXPECT_EQ(recorder->repaints, 0) << "the same reading over the same range";
    recorder = &testsupport::RepaintRecorder::On(*meter);
    // The new range puts 0 dB at 20 / 30, so the clip mark drops from 0.8 to about 0.67.
    meter->ValueToLevel(0.0f, -20.0f, 10.0f);
    EXPECT_EQ(recorder->wholeRepaints, 1) << "the clip mark moved";
}
