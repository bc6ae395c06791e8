/*
 * The tests run the jobs that copy, paste, move and clear foot controller switches and layouts
 * against an emulated device, and check both the requests sent and the values left behind. Each
 * job talks through an EmulatorLink, which records its requests and can be told to drop replies,
 * request an exit or turn layout link view off. The emulator belongs to the fixture and outlasts
 * the links, so what one link pastes another can read back. Layouts run from 0 to 8 with 12
 * switches each, and a preset has switches 0 to 23.
 */
#include "JobsEmulatorLink.h"
#include "device/jobs/FootControllerJobs.h"
#include "device/jobs/FootControllerParams.h"
#include "device/jobs/JobRequests.h"
#include <gtest/gtest.h>

using namespace device;
using namespace device::jobs;
using jobstest::EmulatorLink;

namespace
{
// The command ids by which the tests pick requests out of those a link has sent.
constexpr uint32_t kSet = 9;
constexpr uint32_t kReset = 15;
constexpr uint32_t kGetInteger = 27;

uint32_t SwitchArg(uint32_t layout, uint32_t sw)
{
    // The layout goes into the upper 16 bits and the switch into the lower 16: layout 2, switch 5
    // gives 0x00020005.
    return (layout << 16) | sw;
}

// Fixture with a fresh emulator for each test. Its helpers reach the device in two ways: SetDevice
// and DeviceValue touch the emulator's state directly, while PlaceSwitch and ReadSwitch go through
// the jobs under test.
class FootControllerJobs : public ::testing::Test
{
protected:
    void SetDevice(int effectId, int paramId, float value)
    {
        device.WithState([&](emulator::DeviceState& state) {
            // Effect 199 is kept with the device itself and the others, such as 200, with the
            // working preset. DeviceValue has to make the same choice to find what was set here.
            auto& block = effectId == 199 ? state.deviceBlocks[199] : state.working.blocks[effectId];
            block.values[0][paramId] = value;
        });
    }

    float DeviceValue(int effectId, int paramId)
    {
        float value = 0;
        device.WithState([&](emulator::DeviceState& state) {
            auto& block = effectId == 199 ? state.deviceBlocks[199] : state.working.blocks[effectId];
            // find is used instead of the index operator so that asking for a parameter does not
            // create it. One that was never set reads as 0.
            const auto found = block.values[0].find(paramId);
            value = found == block.values[0].end() ? 0.0f : found->second;
        });
        return value;
    }

    // Fills every field from the name and base so that mixed-up fields show. Base 30 gives values
    // 30, 31 and 32, a last parameter of 30 and ring colour 39. The negative parameters check that
    // signs survive the trip, and the two link sets differ so that they cannot be confused.
    FcSwitchFunction SampleFunction(const juce::String& name, uint32_t base) const
    {
        FcSwitchFunction f;
        f.valid = true;
        f.values = { base, base + 1, base + 2 };
        f.name = name;
        f.parameters = { -3, -2, -1, 1, 2, static_cast<int32_t>(base) };
        f.ringColour = base + 9;
        f.layoutLinks = { 1, 2, 3, 4 };
        f.viewLinks = { 5, 6, 7, 8 };
        return f;
    }

    // Writes a switch with a known tap and hold function to layout switch (layout, sw).
    FcSwitchRecord PlaceSwitch(uint32_t layout, uint32_t sw, uint32_t base)
    {
        FcSwitchRecord record;
        record.tap = SampleFunction("Tap" + juce::String(base), base);
        // The offset of 20 keeps hold apart from tap: base 10 gives tap values 10 to 12 and hold
        // values 30 to 32.
        record.hold = SampleFunction("Hold" + juce::String(base), base + 20);
        record.hold.ringColour = 0; // holds have no ring colour
        record.presetOverride = static_cast<int32_t>(base % 7);
        FcSwitchList list;
        list.add(record);
        // The helper uses a link of its own, so its requests do not show up in the lists a test
        // inspects.
        EmulatorLink writer(device);
        FcPasteOutcome outcome;
        PasteLayoutSwitch(writer, SwitchArg(layout, sw), list, outcome);
        EXPECT_FALSE(outcome.CutShort());
        return record;
    }

    FcSwitchRecord ReadSwitch(uint32_t layout, uint32_t sw)
    {
        EmulatorLink reader(device);
        FcSwitchList list;
        CopyLayoutSwitch(reader, SwitchArg(layout, sw), list);
        EXPECT_EQ(list.size(), 1);
        // The expectation above does not end the function, so an empty list is answered with a
        // default record.
        return list.isEmpty() ? FcSwitchRecord {} : list[0];
    }

    // Compares field by field, so that a failure names the one that differs.
    static void ExpectSameFunction(const FcSwitchFunction& a, const FcSwitchFunction& b)
    {
        EXPECT_EQ(a.valid, b.valid);
        EXPECT_EQ(a.values, b.values);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.parameters, b.parameters);
        EXPECT_EQ(a.ringColour, b.ringColour);
        EXPECT_EQ(a.layoutLinks, b.layoutLinks);
        EXPECT_EQ(a.viewLinks, b.viewLinks);
    }

    emulator::KestrelEmulator device;
};
}

TEST_F(FootControllerJobs, LayoutTwoSwitchFiveReadsItsParameters)
{
    // These ids belong to layout 2, switch 5: 29 is 2 * 12 + 5, the tap's first value, and 1001 is
    // the same value of the hold. The override, 989, lies in effect 200 and not in 199.
    SetDevice(199, 29, 11.0f);
    SetDevice(199, 1001, 12.0f);
    SetDevice(200, 989, 5.0f);
    EmulatorLink link(device);
    FcSwitchList list;
    CopyLayoutSwitch(link, SwitchArg(2, 5), list);

    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].tap.values[0], 11u);
    EXPECT_EQ(list[0].hold.values[0], 12u);
    EXPECT_EQ(list[0].presetOverride, 5);
    ASSERT_FALSE(link.sent.empty());
    // The order is part of the check: the tap's first value is requested first and the preset
    // override last.
    EXPECT_EQ(link.sent.front().arg1, 199u);
    EXPECT_EQ(link.sent.front().arg2, 29u);
    EXPECT_EQ(link.sent.back().arg1, 200u);
    EXPECT_EQ(link.sent.back().arg2, 989u);
    const auto reads = link.ParamsOf(kGetInteger);
    EXPECT_NE(std::find(reads.begin(), reads.end(), 1001u), reads.end());
}

TEST_F(FootControllerJobs, SwitchParametersFollowTheDeviceTables)
{
    // Layout parameters are laid out by the index layout * 12 + switch, which is 29 for (2, 5) and
    // 107 for the last switch, (8, 11). Single values of one kind lie 108 apart, one for each
    // switch of the nine layouts, so 29 is followed by 137 and 245. Names take 11 ids a switch,
    // 2241 + 11 * 29 = 2560, and the six parameters take 6, 324 + 6 * 29 = 498. Preset switches
    // follow the same pattern in steps of 24. Tap and hold share one ring colour id.
    const struct
    {
        FunctionParams params;
        std::array<uint32_t, 3> values;
        uint32_t name, six, ringColour;
        std::array<uint32_t, 4> layoutLinks, viewLinks;
    } cases[] = {
        { LayoutSwitchParams(2, 5, true),
          { 29, 137, 245 },
          2560,
          498,
          4647,
          { 4759, 4867, 4975, 5083 },
          { 5682, 5790, 5898, 6006 } },
        { LayoutSwitchParams(2, 5, false),
          { 1001, 1109, 1217 },
          3748,
          1470,
          4647,
          { 5191, 5299, 5407, 5515 },
          { 6114, 6222, 6330, 6438 } },
        { LayoutSwitchParams(8, 11, true),
          { 107, 215, 323 },
          3418,
          966,
          4725,
          { 4837, 4945, 5053, 5161 },
          { 5760, 5868, 5976, 6084 } },
        { PresetSwitchParams(23, true),
          { 23, 47, 71 },
          685,
          210,
          1092,
          { 1116, 1140, 1164, 1188 },
          { 1356, 1380, 1404, 1428 } },
        { PresetSwitchParams(23, false),
          { 239, 263, 287 },
          949,
          426,
          1092,
          { 1212, 1236, 1260, 1284 },
          { 1452, 1476, 1500, 1524 } },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.params.values, c.values);
        EXPECT_EQ(c.params.firstNameChar, c.name);
        EXPECT_EQ(c.params.firstSixValue, c.six);
        EXPECT_EQ(c.params.ringColourParam, c.ringColour);
        EXPECT_EQ(c.params.layoutLinks, c.layoutLinks);
        EXPECT_EQ(c.params.viewLinks, c.viewLinks);
    }
    EXPECT_EQ(OverrideParam(2, 5), 989u);
    // Layout names take 32 ids each from 1944 on, so layout 3 starts at 1944 + 3 * 32 = 2040.
    EXPECT_EQ(LayoutNameParam(3), 2040u);
}

TEST_F(FootControllerJobs, PastedSwitchReadsBackIdentically)
{
    // Base 30 also gives a preset override of 30 % 7 = 2, which has to come back with both
    // functions.
    const auto written = PlaceSwitch(4, 7, 30);
    const auto read = ReadSwitch(4, 7);
    ExpectSameFunction(read.tap, written.tap);
    ExpectSameFunction(read.hold, written.hold);
    EXPECT_EQ(read.presetOverride, written.presetOverride);
}

TEST_F(FootControllerJobs, ShortTapNameIsPaddedWithZeros)
{
    // Puts an 'A' at position 7 of the name of layout 1, switch 2, whose ids start at 2241 + 132 +
    // 22 = 2395. "Boost" has only five characters, so the old one disappears only if the paste
    // also writes the rest of the field.
    SetDevice(199, 2241 + 132 * 1 + 11 * 2 + 7, 65.0f);
    FcSwitchList list;
    FcSwitchRecord record;
    record.tap = SampleFunction("Boost", 1);
    list.add(record);
    EmulatorLink link(device);
    FcPasteOutcome outcome;
    PasteLayoutSwitch(link, SwitchArg(1, 2), list, outcome);
    EXPECT_FALSE(outcome.CutShort());

    std::vector<float> written;
    // The name occupies the 11 ids from 2395 to 2405. Each character travels as a float in the
    // third argument.
    for (const auto& s : link.sent)
        if (s.arg1 == 199 && s.arg2 >= 2395 && s.arg2 < 2406)
            written.push_back(comm::WordToFloat(s.arg3));
    EXPECT_EQ(written, (std::vector<float> { 'B', 'o', 'o', 's', 't', 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(DeviceValue(199, 2395 + 7), 0.0f) << "the old character is overwritten";
}

TEST_F(FootControllerJobs, ViewLinksOnlyWithLayoutLinkView)
{
    for (const bool linkView : { true, false })
    {
        FcSwitchList list;
        FcSwitchRecord record;
        record.tap = SampleFunction("A", 1);
        list.add(record);
        EmulatorLink link(device);
        link.layoutLinkView = linkView;
        FcPasteOutcome outcome;
        PasteLayoutSwitch(link, SwitchArg(0, 0), list, outcome);
        EXPECT_FALSE(outcome.CutShort());
        const auto tap = LayoutSwitchParams(0, 0, true);
        const auto writes = link.ParamsOf(kSet);
        // Counts the writes that hit one of the four given ids, so 4 stands for a full set of
        // links and 0 for none.
        const auto count = [&](const std::array<uint32_t, 4>& ids) {
            return std::count_if(writes.begin(), writes.end(),
                                 [&](uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
        };
        EXPECT_EQ(count(tap.layoutLinks), 4);
        EXPECT_EQ(count(tap.viewLinks), linkView ? 4 : 0);
    }
}

TEST_F(FootControllerJobs, MoveCopyAndSwapOfTwoSwitches)
{
    const auto a = PlaceSwitch(6, 3, 10);
    const auto b = PlaceSwitch(6, 9, 50);
    EmulatorLink swap(device);
    // The argument packs four bytes: layout, source switch, destination switch and operation,
    // where 1 moves, 2 copies and 3 swaps. Swapping 3 and 9 on layout 6 is 0x06030903.
    MoveCopySwapSwitch(swap, (6u << 24) | (3u << 16) | (9u << 8) | 3u);
    ExpectSameFunction(ReadSwitch(6, 3).tap, b.tap);
    ExpectSameFunction(ReadSwitch(6, 9).tap, a.tap);
    EXPECT_EQ(ReadSwitch(6, 3).presetOverride, b.presetOverride);

    EmulatorLink copySelf(device);
    // Source and destination are the same switch here, and the copy must leave its content as it
    // was.
    MoveCopySwapSwitch(copySelf, (6u << 24) | (3u << 16) | (3u << 8) | 2u);
    ExpectSameFunction(ReadSwitch(6, 3).hold, b.hold);

    EmulatorLink move(device);
    // After the swap switch 9 holds what was placed on 3, so the move takes that function to
    // switch 1.
    MoveCopySwapSwitch(move, (6u << 24) | (9u << 16) | (1u << 8) | 1u);
    ExpectSameFunction(ReadSwitch(6, 1).tap, a.tap);
    const auto moved = ReadSwitch(6, 9);
    // A move leaves its source cleared: zero values, no name, and -1 as the preset override.
    EXPECT_EQ(moved.tap.values, (std::array<uint32_t, 3> {}));
    EXPECT_EQ(moved.tap.name, "");
    EXPECT_EQ(moved.presetOverride, -1);

    EmulatorLink beyond(device);
    // Layout 9 is one past the last, so the job returns before it sends a request.
    MoveCopySwapSwitch(beyond, 0x9000000u | 2u);
    EXPECT_TRUE(beyond.sent.empty());
}

TEST_F(FootControllerJobs, ExitRequestsStopReadsAndClears)
{
    EmulatorLink link(device);
    // With 0 the exit request is already pending when the first job starts.
    link.exitAfterCommands = 0;
    FcSwitchFunction f;
    // The old 9 shows that the read clears the function before it gives up.
    f.values[0] = 9;
    ReadLayoutSwitchFunction(link, 1, 1, true, f);
    EXPECT_TRUE(f.valid) << "a read that starts after the exit request is marked valid";
    EXPECT_EQ(f.values[0], 0u);

    // A value other than -1 has to be there first, or the last check would not prove that the
    // clear wrote one.
    SetDevice(200, static_cast<int>(OverrideParam(1, 1)), 4.0f);
    ClearLayoutSwitch(link, 1, 1);
    // Even with an exit pending the preset override is still sent, while the resets of the tap and
    // hold functions are not.
    ASSERT_EQ(link.sent.size(), 1u) << "only the ring value";
    EXPECT_EQ(link.sent[0].arg2, OverrideParam(1, 1));
    EXPECT_EQ(DeviceValue(200, static_cast<int>(OverrideParam(1, 1))), -1.0f);
}

TEST_F(FootControllerJobs, ClearingPresetSwitchSendsItsParametersInOrder)
{
    for (const bool linkView : { false, true })
    {
        EmulatorLink link(device);
        link.layoutLinkView = linkView;
        ClearPresetSwitches(link, 23);
        // Switch 23 is the last of a preset. The tap comes first with its three values, 11 name
        // characters and six parameters, then the ring colour, and then the hold in the same
        // order.
        std::vector<uint32_t> expected { 23, 47, 71 };
        for (uint32_t p = 685; p <= 695; ++p)
            expected.push_back(p);
        for (uint32_t p = 210; p <= 215; ++p)
            expected.push_back(p);
        // The ring colour, 1092, appears once because tap and hold share it.
        expected.insert(expected.end(), { 1092, 239, 263, 287 });
        for (uint32_t p = 949; p <= 959; ++p)
            expected.push_back(p);
        for (uint32_t p = 426; p <= 431; ++p)
            expected.push_back(p);
        for (uint32_t j = 0; j < 4; ++j)
        {
            // Links come last and alternate between tap and hold: 1116 and 1212, then 1140 and
            // 1236, and so on. With layout link view each pair is followed by the matching pair of
            // view links, 1356 and 1452 at first.
            expected.insert(expected.end(), { 1116 + 24 * j, 1212 + 24 * j });
            if (linkView)
                expected.insert(expected.end(), { 1356 + 24 * j, 1452 + 24 * j });
        }
        EXPECT_EQ(link.ParamsOf(kReset), expected);
        // Progress counts switches from 1, so index 23 is reported as 24.
        EXPECT_EQ(link.progress, juce::StringArray("Clearing switch 24..."));
    }
    EmulatorLink beyond(device);
    ClearPresetSwitches(beyond, 24);
    EXPECT_TRUE(beyond.sent.empty());
}

TEST_F(FootControllerJobs, PresetSwitchesCopyAndPaste)
{
    EmulatorLink setup(device);
    FcSwitchList source;
    for (uint32_t i = 0; i < 3; ++i)
    {
        FcSwitchRecord record;
        record.tap = SampleFunction("Sw" + juce::String(i), 10 * i + 1);
        record.hold = SampleFunction("H" + juce::String(i), 10 * i + 2);
        source.add(record);
    }
    FcPasteOutcome outcome;
    // Three records starting at switch 22 would need a switch 24, so only the first two find a
    // place and the third is dropped without wrapping round to switch 0.
    PastePresetSwitches(setup, 22, source, outcome);
    EXPECT_EQ(outcome.stored, (juce::Array<int> { 22, 23 })) << "the paste stops at the last switch";
    // The text is reported once for the whole paste, not once for each record.
    EXPECT_EQ(setup.progress, juce::StringArray("Pasting switch..."));

    EmulatorLink reader(device);
    FcSwitchList copied;
    // kAllItems returns a record for every switch, used or not, so the position in the list is the
    // switch number.
    CopyPresetSwitches(reader, kAllItems, copied);
    ASSERT_EQ(copied.size(), 24);
    EXPECT_EQ(copied[22].tap.name, "Sw0");
    EXPECT_EQ(copied[23].hold.values, source[1].hold.values);
    EXPECT_EQ(copied[23].tap.parameters, source[1].tap.parameters);
    EXPECT_EQ(copied[23].tap.ringColour, source[1].tap.ringColour);
    EXPECT_EQ(copied[0].tap.name, "") << "the third record had no switch left";
    EXPECT_EQ(copied[0].presetOverride, -1);
}

// A per-preset paste stops at the first switch whose writes the device does not take: it names that switch, the
// ones stored before it and those it left as they were, and writes nothing to them.
TEST_F(FootControllerJobs, PresetSwitchPasteStopsAtTheFirstSwitchNotTaken)
{
    FcSwitchList source;
    for (uint32_t i = 0; i < 4; ++i)
    {
        FcSwitchRecord record;
        record.tap = SampleFunction("Sw" + juce::String(i), 10 * i + 1);
        record.hold = SampleFunction("H" + juce::String(i), 10 * i + 2);
        source.add(record);
    }
    EmulatorLink link(device);
    // The reply to the hold's first value is withheld, so switch 6 fails although its tap is
    // accepted.
    const auto refused = PresetSwitchParams(6, false).values[0];
    link.dropReply = [refused](const jobstest::Sent& sent) { return sent.arg2 == refused; };
    FcPasteOutcome outcome;
    // Four records from switch 5 on aim at 5 to 8: 5 is stored, 6 stops the paste, and 7 and 8 are
    // left alone.
    PastePresetSwitches(link, 5, source, outcome);
    EXPECT_EQ(outcome.stored, (juce::Array<int> { 5 }));
    EXPECT_EQ(outcome.stoppedAt, 6);
    EXPECT_EQ(outcome.notWritten, (juce::Array<int> { 7, 8 }));
    for (const auto& sent : link.sent)
        for (const uint32_t sw : { 7u, 8u })
            for (const bool tap : { true, false })
                EXPECT_NE(sent.arg2, PresetSwitchParams(sw, tap).values[0]) << "switch " << sw + 1 << " was written";
}

// A layout whose name cannot be read keeps its place, marked invalid, so that later layouts do not shift.
TEST_F(FootControllerJobs, LayoutCopyMarksUnreadableNames)
{
    EmulatorLink link(device);
    // Drops the reply to the name request of layout index 4, whose first character has the id 1944
    // + 4 * 32 = 2072.
    link.dropReply = [](const jobstest::Sent& s) { return s.commandId == 26 && s.arg2 == LayoutNameParam(4); };
    FcLayoutList layouts;
    CopyLayouts(link, kAllItems, layouts);
    ASSERT_EQ(layouts.size(), 9);
    EXPECT_TRUE(layouts[3].valid);
    EXPECT_FALSE(layouts[4].valid);
    EXPECT_TRUE(layouts[5].valid);
    EXPECT_EQ(link.progress[0], "Copying layout...");
}

// A layout one of whose switch functions cannot be read is as unread as one without its name: pasted, it would be
// written in part. The tap of switch 1 and the hold of switch 12 on layout 5, one at a time.
TEST_F(FootControllerJobs, LayoutCopyMarksUnreadableSwitchFunctions)
{
    for (const bool tap : { true, false })
    {
        // On layout index 4 the tap of switch 0 has the id 4 * 12 = 48, and the hold of switch 11
        // has 972 + 4 * 12 + 11 = 1031.
        const auto unread = LayoutSwitchParams(4, tap ? 0 : 11, tap).values[0];
        EmulatorLink link(device);
        link.dropReply = [unread](const jobstest::Sent& s) { return s.commandId == kGetInteger && s.arg2 == unread; };
        FcLayoutList layouts;
        CopyLayouts(link, kAllItems, layouts);
        ASSERT_EQ(layouts.size(), 9);
        EXPECT_FALSE(layouts[4].valid) << (tap ? "tap" : "hold");
        EXPECT_TRUE(layouts[3].valid && layouts[5].valid) << (tap ? "tap" : "hold");
    }
}

TEST_F(FootControllerJobs, LayoutPasteFillsConsecutiveLayouts)
{
    // Records go to consecutive layouts from the argument on, and those that would pass layout 8
    // are dropped: nine records from 3 on fill 3 to 8 and leave three over. An argument that names
    // no layout, 9 or kAllItems, starts at layout 0.
    const struct
    {
        uint32_t argument;
        int records;
        std::vector<uint32_t> destinations;
    } cases[] = {
        { 3, 9, { 3, 4, 5, 6, 7, 8 } },
        { 9, 2, { 0, 1 } },
        { kAllItems, 1, { 0 } },
    };
    for (const auto& c : cases)
    {
        FcLayoutList layouts;
        for (int k = 0; k < c.records; ++k)
        {
            FcLayoutRecord record;
            record.valid = true;
            record.name = "Lay" + juce::String(k);
            layouts.add(record);
        }
        EmulatorLink link(device);
        FcPasteOutcome outcome;
        PasteLayouts(link, c.argument, layouts, outcome);
        std::vector<uint32_t> named;
        for (const auto id : link.ParamsOf(kSet))
            if (id >= 1944 && id < 1944 + 32 * 9 && (id - 1944) % 32 == 0)
                named.push_back((id - 1944) / 32);
        EXPECT_EQ(named, c.destinations) << c.argument;
    }
    EmulatorLink reader(device);
    FcLayoutList back;
    // The later cases wrote only layouts 0 and 1, so layout 8 still holds the record of the first
    // case: layout 3 got "Lay0" and layout 8 "Lay5". A plain layout number copies just that one.
    CopyLayouts(reader, 8, back);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].name, "Lay5") << "layout 8 got the sixth record of the first paste";
}

TEST_F(FootControllerJobs, LayoutNameIsWrittenAsThirtyTwoCharacters)
{
    FcLayoutList layouts;
    FcLayoutRecord record;
    record.valid = true;
    record.name = "Gig 1";
    layouts.add(record);
    EmulatorLink link(device);
    FcPasteOutcome outcome;
    PasteLayouts(link, 2, layouts, outcome);
    std::vector<float> codes;
    // Picks the writes to the name field of layout 2, ids 2008 to 2039, in the order they were
    // sent.
    for (const auto& s : link.sent)
        if (s.arg1 == 199 && s.arg2 >= LayoutNameParam(2) && s.arg2 < LayoutNameParam(2) + 32)
            codes.push_back(comm::WordToFloat(s.arg3));
    std::vector<float> expected { 'G', 'i', 'g', ' ', '1' };
    // The unused 27 places are expected as zeros, so that no part of a longer old name stays
    // behind.
    expected.resize(32, 0.0f);
    EXPECT_EQ(codes, expected);
}

TEST_F(FootControllerJobs, LayoutClearResetsNameSwitchesAndLinks)
{
    PlaceSwitch(5, 0, 3);
    for (const bool linkView : { false, true })
    {
        EmulatorLink link(device);
        link.layoutLinkView = linkView;
        ClearLayouts(link, 5);
        const auto writes = link.ParamsOf(kSet);
        // 5653 is where the view link ids start: layout 2, switch 5 has 5682, which is 29 further
        // on.
        const auto viewWrites = std::count_if(writes.begin(), writes.end(), [](uint32_t id) { return id >= 5653; });
        EXPECT_EQ(viewWrites, linkView ? 12 * 16 : 0);
        // 32 name characters and 41 parameters for each of 12 switches make 32 + 492 = 524 resets,
        // with or without layout link view. Links are not among them, unlike in the clear of a
        // preset switch.
        EXPECT_EQ(link.ParamsOf(kReset).size(), 32u + 12u * (3 + 11 + 6 + 1 + 3 + 11 + 6));
    }
    const auto cleared = ReadSwitch(5, 0);
    EXPECT_EQ(cleared.tap.name, "");
    EXPECT_EQ(cleared.presetOverride, -1);
    EXPECT_EQ(cleared.tap.layoutLinks, (std::array<int32_t, 4> {}));
    EmulatorLink beyond(device);
    // Layouts end at 8, so 9 must not send a request.
    ClearLayouts(beyond, 9);
    EXPECT_TRUE(beyond.sent.empty());
}
