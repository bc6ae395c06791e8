/*
 * Checks the decisions behind the export dialog without building it: the text and state of each
 * check box, the summary and preset lines, effect names and ids, the blocks read from a skin
 * section, and the removal of unticked items. Most of these are plain functions from values to a
 * result. DropUnticked is different, as it edits the bundle it is given, so ExportedBundle builds
 * a new one for each test.
 */
#include "bundleui/ExportRows.h"
#include <gtest/gtest.h>

namespace
{
// The order of the entries matters: the first one with a given bank and number is named in full,
// and later ones refer back to it. Bank 2, number 4 occurs at A1, A2 and B3, so A2 and B3 read
// "Same IR as A1". Moving the first entry down would change those texts.
bundle::BUNDLE_DATA ExportedBundle()
{
    bundle::BUNDLE_DATA bundle;
    const auto addCab = [&bundle](int cabId, int channel, int slot, int bank, int number, bool withData,
                                  int slotValue) {
        auto* cab = bundle.cabs.add(new bundle::BUNDLE_CAB_DATA());
        cab->cabId = cabId;
        cab->channel = channel;
        cab->slotIndex = slot;
        cab->bank = bank;
        cab->number = number;
        cab->slotValue = slotValue;
        cab->name = "IR " + juce::String(number);
        // One byte is enough, since the rows depend on whether there is data and not on what it
        // holds.
        if (withData)
            cab->data.append("x", 1);
    };
    addCab(62, 0, 0, 2, 4, true, 0);
    addCab(62, 0, 1, 2, 4, true, 1); // muted slot
    addCab(62, 1, 0, 0, 7, false, 0); // factory IR
    addCab(62, 1, 2, 2, 4, true, 0);
    addCab(62, 2, 0, 0, 8, false, 0); // a second factory IR
    addCab(195, 2, 1, bundle::kPivotCabBank, 3, false, 0);
    auto* nam = bundle.nams.add(new bundle::BUNDLE_NAM_DATA());
    nam->namId = 206;
    nam->channel = 1;
    nam->slot = 11;
    nam->name = "Plexi";
    nam->data.append("y", 1);
    return bundle;
}

TEST(ExportRows, EachRowIsTickedEnabledOrLockedByWhatTheBundleHolds)
{
    struct Case
    {
        int effectId, channel, slot;
        bool present;
        const char* text;
        bool ticked, enabled, locked;
    };
    // Numbers are stored from 0 and shown from 1: number 4 reads 0005 and NAM slot 11 reads 012.
    // Locked means that an entry exists but has no data to export, as at B1. A slot without an
    // entry, or a block outside the grid, is disabled but not locked. NAM rows have one box per
    // channel, so their label is a letter alone.
    const Case cases[] = {
        { 62, 0, 0, true, "A1: U1:0005: IR 4", true, true, false },
        { 62, 0, 1, true, "A2: Same IR as A1", false, true, false }, // companion 1 starts unticked
        { 62, 1, 2, true, "B3: Same IR as A1", true, true, false }, // the IR of A1 again, in another channel
        { 62, 2, 0, true, "C1: F1:0009: IR 8", false, false, true }, // an IR seen first here is named
        { 62, 1, 0, true, "B1: F1:0008: IR 7", false, false, true }, // no data: locked
        { 195, 2, 1, true, "C2: PivotCab: IR 3", false, false, true },
        { 62, 3, 3, true, "D4: ", false, false, false }, // no entry for the slot
        { 62, 0, 0, false, "A1: ", false, false, false }, // block not in the grid
        { 206, 1, 0, true, "B: 012: Plexi", true, true, false },
        { 206, 0, 0, true, "A: ", false, false, false },
    };
    const auto bundle = ExportedBundle();
    for (const auto& c : cases)
    {
        const auto state = bundleui::DecideExportRow(bundle, c.effectId, c.channel, c.slot, c.present);
        EXPECT_EQ(state.text, c.text) << c.effectId << " " << c.channel << " " << c.slot;
        EXPECT_EQ(state.ticked, c.ticked) << c.text;
        EXPECT_EQ(state.enabled, c.enabled) << c.text;
        EXPECT_EQ(state.locked, c.locked) << c.text;
    }
}

TEST(ExportRows, SummaryAndPresetLineCountAndNumber)
{
    // The singular goes with exactly 1; zero takes the plural, and the two counts are worded
    // independently.
    EXPECT_EQ(bundleui::ExportSummary(0, 0), "To Export: Preset with 0 IRs, 0 NAM models");
    EXPECT_EQ(bundleui::ExportSummary(1, 1), "To Export: Preset with 1 IR, 1 NAM model");
    EXPECT_EQ(bundleui::ExportSummary(2, 3), "To Export: Preset with 2 IRs, 3 NAM models");
    // The number shown is offset + location, and the size of the list sets its width: 1 + 11 gives
    // 012 among 512 presets and 0012 among 1024, while 1 + 98 gives 99 among 99. A count of 0
    // still gives three digits.
    const struct
    {
        int offset, location, presets;
        const char* line;
    } lines[] = {
        { 1, 11, 512, "012 - Crunch" },   { 0, 0, 512, "000 - Crunch" }, { 1, 11, 0, "012 - Crunch" },
        { 1, 11, 1024, "0012 - Crunch" }, { 1, 98, 99, "99 - Crunch" },
    };
    for (const auto& l : lines)
        EXPECT_EQ(bundleui::PresetNameLine(l.offset, l.location, l.presets, "Crunch"), l.line)
            << "numbered as the editor numbers a list of " << l.presets << " presets";
}

TEST(ExportRows, EffectIdNamesFollowTheTable)
{
    // An unknown name gives 0xFFFFFFFF and not 0, because 0 is a real entry, ID_NULL. Case counts,
    // so "id_cab1" is unknown.
    const std::pair<const char*, juce::uint32> names[] = {
        { "ID_NULL", 0 },           { "ID_CAB1", 62 },          { "ID_CAB4", 65 },        { "ID_IRPLAYER1", 195 },
        { "ID_IRPLAYER4", 198 },    { "ID_NAMPLAYER1", 206 },   { "ID_NAMPLAYER4", 209 }, { "ID_SHUNT", 1024 },
        { "ID_NOPE", 0xFFFFFFFFu }, { "id_cab1", 0xFFFFFFFFu },
    };
    for (const auto& [name, id] : names)
        EXPECT_EQ(bundleui::EffectIdOfName(name), id) << name;
    EXPECT_EQ(bundleui::EffectNameOfId(63), "ID_CAB2");
}

// The blocks come from the section's "Block" elements; an unknown effect name gives a block never present.
TEST(ExportRows, BlocksComeFromTheSkinSection)
{
    // The Widget between the two blocks has to be skipped, which makes "Odd" the second result. It
    // leaves out the channel count, row height and spacing to show their defaults.
    const auto section = juce::parseXML(R"(<S><Block text="Cab 1" bounds="36,160,394,480" effectId="ID_CAB1"
        channelCount="4" slotCount="4" rowHeight="24" channelSpacing="10"/><Widget name="x"/>
        <Block text="Odd" bounds="1,2,3,4" effectId="ID_NOPE" slotCount="1"/></S>)");
    ASSERT_NE(section, nullptr);
    // The 26 is the row height for blocks that give none; the first block's own 24 wins over it.
    const auto blocks = bundleui::ReadExportBlocks(*section, 26);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].title, "Cab 1");
    EXPECT_EQ(blocks[0].effectId, 62u);
    EXPECT_EQ(blocks[0].channels, 4);
    EXPECT_EQ(blocks[0].slots, 4);
    EXPECT_EQ(blocks[0].rowHeight, 24);
    EXPECT_EQ(blocks[0].channelSpacing, 10);
    EXPECT_EQ(blocks[0].bounds, juce::Rectangle<int>(36, 160, 394, 480));
    EXPECT_EQ(blocks[1].effectId, 0xFFFFFFFFu);
    EXPECT_EQ(blocks[1].channels, 0) << "absent counts are 0";
    EXPECT_EQ(blocks[1].rowHeight, 26) << "the check box's height + 2 by default";
    EXPECT_EQ(blocks[1].channelSpacing, 0);
}

TEST(ExportRows, UntickedItemsAreLeftOut)
{
    auto bundle = ExportedBundle();
    // The callback answers whether a slot is ticked, and true keeps the item. It is asked about
    // NAM models as well, so the model of effect 206 goes, together with five of the six cabs.
    bundleui::DropUnticked(
        bundle, [](int effectId, int channel, int slot) { return effectId == 62 && channel == 0 && slot == 1; });
    ASSERT_EQ(bundle.cabs.size(), 1);
    EXPECT_EQ(bundle.cabs[0]->slotIndex, 1);
    EXPECT_TRUE(bundle.nams.isEmpty());
}
}
