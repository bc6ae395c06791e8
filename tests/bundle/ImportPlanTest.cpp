/*
 * Turns bundles into import rows and checks where the entries end up. PrepareImport edits the
 * bundle itself, dropping and moving entries, and returns the rows that describe it: the preset
 * first, then the cabs, then the NAM models. Bundle and rows belong together from then on, because
 * the picking calls take both, writing places into the bundle and marks into the rows. MakeBundle
 * and Kestrel supply the entries and the device facts, so no device or bundle file is needed.
 */
#include "bundle/ImportPlan.h"
#include <gtest/gtest.h>

using namespace bundle;

namespace
{
// The brace lists below fill this by position: { 6, 3, 0, "f", "F.syx", true } is bank 6, number
// 3, slot index 0. The three leading ints would swap without a compile error if their order
// changed.
struct CabSpec
{
    int bank, number, slotIndex;
    const char* name;
    const char* file;
    bool fullResolution;
};

juce::MemoryBlock CabImage(bool fullResolution)
{
    // Both images are complete F0 to F7 messages and differ in the sixth byte alone, 0x5A or 0x7A,
    // so that byte decides the kind.
    const juce::uint8 dump[] = { 0xF0, 0x00, 0x6E, 0x2B, 0x10, static_cast<juce::uint8>(fullResolution ? 0x5A : 0x7A),
                                 0x00, 0xF7 };
    return { dump, sizeof(dump) };
}

BUNDLE_DATA MakeBundle(std::initializer_list<CabSpec> cabs, std::initializer_list<int> namSlots = {})
{
    BUNDLE_DATA bundle;
    bundle.location = 42;
    for (const auto& wanted : cabs)
    {
        auto* cab = bundle.cabs.add(new BUNDLE_CAB_DATA());
        cab->bank = wanted.bank;
        cab->number = wanted.number;
        cab->slotIndex = wanted.slotIndex;
        cab->name = wanted.name;
        cab->file = wanted.file;
        cab->data = CabImage(wanted.fullResolution);
    }
    // Models share the name "model" but get their own files, nam0.syx, nam1.syx and so on; with
    // one file they would be entries of the same member instead of separate rows.
    int n = 0;
    for (const auto slot : namSlots)
    {
        auto* nam = bundle.nams.add(new BUNDLE_NAM_DATA());
        nam->slot = slot;
        nam->name = "model";
        nam->file = "nam" + juce::String(n++) + ".syx";
    }
    return bundle;
}

// Bank 6 is listed for full resolution alone, while isWritableBank accepts 2 and 3. With 256 NAM
// slots the valid ones run from 0 to 255.
ImportDeviceFacts Kestrel()
{
    ImportDeviceFacts facts;
    facts.slotIndexLimit = SlotIndexLimitOf(true, 16);
    facts.userBanks = { 2, 3 };
    facts.fullResolutionBanks = { 6 };
    facts.isWritableBank = [](int bank) { return bank == 2 || bank == 3; };
    facts.namSupported = true;
    facts.namSlotCount = 256;
    return facts;
}

// Writes one "bank:number" for each cab entry in bundle order, not for each row, so entries that
// share a row show the same place twice.
juce::String Locations(const BUNDLE_DATA& bundle)
{
    juce::StringArray parts;
    for (const auto* cab : bundle.cabs)
        parts.add(juce::String(cab->bank) + ":" + juce::String(cab->number));
    return parts.joinIntoString(" ");
}
}

TEST(ImportPlan, FullResolutionKindByHeaderOrRawMarker)
{
    EXPECT_TRUE(IsFullResolutionCab(CabImage(true)));
    EXPECT_FALSE(IsFullResolutionCab(CabImage(false)));
    // With no message header the kind is read from the four bytes at offset 64, so 68 bytes is the
    // shortest raw image that can carry the marker. The 67-byte image at the end has to give false
    // without a read past its end.
    juce::MemoryBlock raw(68, true);
    EXPECT_FALSE(IsFullResolutionCab(raw));
    raw[66] = 1; // 0x00010000 little-endian at byte 64
    EXPECT_TRUE(IsFullResolutionCab(raw));
    EXPECT_FALSE(IsFullResolutionCab(juce::MemoryBlock(67, true)));
}

// Placeholder IRs go by slot index and exact name; the limit follows the identified device.
TEST(ImportPlan, PlaceholderIrsArePrunedBySlotIndex)
{
    struct Case
    {
        bool identified;
        int model, slotIndex;
        const char* name;
        bool kept;
    };
    // The slots bracket the limit: for model 16 slot 3 stays and slot 4 goes, for model 8 slot 1
    // stays and slot 2 goes. An unidentified device or an unknown model leaves no valid slot, so
    // even slot 0 goes, and so does -1. Lower-case "empty" is an ordinary name and stays at slot
    // 9.
    const Case cases[] = {
        { true, 16, 5, "<EMPTY>", false }, { true, 16, 3, "<EMPTY>", true },  { true, 16, 4, "EMPTY", false },
        { true, 16, 9, "empty", true },    { true, 8, 2, "<EMPTY>", false },  { true, 8, 1, "<EMPTY>", true },
        { false, 16, 0, "EMPTY", false },  { true, 99, 0, "<EMPTY>", false }, { true, 16, -1, "<EMPTY>", false },
    };
    for (const auto& c : cases)
    {
        auto bundle = MakeBundle({ { 2, 0, c.slotIndex, c.name, "a.syx", false } });
        auto facts = Kestrel();
        facts.slotIndexLimit = SlotIndexLimitOf(c.identified, c.model);
        const auto rows = PrepareImport(bundle, facts);
        EXPECT_EQ(bundle.cabs.size(), c.kept ? 1 : 0) << c.model << " " << c.slotIndex << " " << c.name;
        EXPECT_EQ(rows.size(), c.kept ? 2 : 1);
    }
}

// Entries sharing a member share a row, only when the names match exactly; a bank the device cannot write
// moves every row, one location per row, counted apart for each kind.
TEST(ImportPlan, RowsGroupByExactMemberAndRelocateOnePlacePerRow)
{
    struct Case
    {
        BUNDLE_DATA bundle;
        int rows;
        const char* locations;
    };
    // In the second case bank 0 is not writable, so all rows move. The two "A.syx" entries form
    // one row and both get 2:0, "B.syx" takes the next place 2:1, and the full-resolution row
    // counts apart from 6:0. With the preset that makes 4 rows. In the first case both banks are
    // writable and nothing moves.
    Case cases[] = {
        { MakeBundle({ { 2, 7, 0, "a", "A.syx", false }, { 3, 9, 1, "b", "a.syx", false } }), 3, "2:7 3:9" },
        { MakeBundle({ { 2, 7, 0, "a", "A.syx", false },
                       { 6, 3, 0, "f", "F.syx", true },
                       { 2, 7, 1, "a", "A.syx", false },
                       { 0, 12, 2, "b", "B.syx", false } }),
          4, "2:0 6:0 2:0 2:1" },
        { MakeBundle({ { 4, 1, 0, "a", "A.syx", false }, { 4, 2, 1, "b", "a.syx", false } }), 3, "2:0 2:1" },
    };
    for (auto& c : cases)
    {
        const auto rows = PrepareImport(c.bundle, Kestrel());
        ASSERT_EQ(rows.size(), c.rows) << c.locations;
        EXPECT_EQ(Locations(c.bundle), c.locations);
        // Moving a row does not pick it: a new place is just a proposal until a destination is
        // set.
        EXPECT_EQ(CountPicked(rows), 0);
    }

    auto shared = MakeBundle(
        { { 0, 1, 0, "a", "A.syx", false }, { 0, 1, 1, "a", "A.syx", false }, { 0, 1, 2, "a", "A.syx", false } });
    auto rows = PrepareImport(shared, Kestrel());
    ASSERT_EQ(rows.size(), 2);
    // sameFile holds the indexes in cabs of the row's further entries, without its first one, 0.
    // SetDestination has to reach all three, or the preset's slots would point at different
    // places.
    EXPECT_EQ(rows[1].sameFile, juce::Array<int>({ 1, 2 }));
    SetDestination(shared, rows, 1, CabDestination(3, 5));
    EXPECT_EQ(Locations(shared), "3:5 3:5 3:5");
    for (const auto* cab : shared.cabs)
        EXPECT_TRUE(cab->selected);
}

TEST(ImportPlan, NamModelsFitTheDevicesSlots)
{
    // 300 and 256 both lie past the last slot, 255, and fall back to 0, while 12 is kept. Two
    // models may therefore share slot 0 after preparing.
    auto bundle = MakeBundle({}, { 300, 12, 256 });
    auto rows = PrepareImport(bundle, Kestrel());
    ASSERT_EQ(bundle.nams.size(), 3);
    EXPECT_EQ(bundle.nams[0]->slot, 0);
    EXPECT_EQ(bundle.nams[1]->slot, 12);
    EXPECT_EQ(bundle.nams[2]->slot, 0);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(IsNamRow(rows[3]));

    auto withoutNam = MakeBundle({ { 2, 0, 0, "a", "a.syx", false } }, { 1 });
    auto facts = Kestrel();
    facts.namSupported = false;
    rows = PrepareImport(withoutNam, facts);
    EXPECT_EQ(withoutNam.nams.size(), 0);
    EXPECT_EQ(rows.size(), 2);
}

TEST(ImportPlan, DestinationsGoToTheirEntries)
{
    auto bundle = MakeBundle({ { 2, 0, 0, "a", "a.syx", false } }, { 3 });
    auto rows = PrepareImport(bundle, Kestrel());
    // What the number means depends on the row: a preset location for row 0, a NAM slot for row 2.
    // The cab in row 1 is not touched, which is why no cab is selected and two rows count as
    // picked.
    SetDestination(bundle, rows, 0, 17);
    EXPECT_EQ(bundle.location, 17);
    EXPECT_TRUE(bundle.importPreset);
    SetDestination(bundle, rows, 2, 40);
    EXPECT_EQ(bundle.nams[0]->slot, 40);
    EXPECT_TRUE(AnyNamSelected(bundle));
    EXPECT_FALSE(AnyCabSelected(bundle));
    SetDestination(bundle, rows, 3, 1); // beyond the rows: nothing
    EXPECT_EQ(CountPicked(rows), 2);
}

TEST(ImportPlan, AutoPickTakesEmptyPlaces)
{
    // Preset names are trimmed before the comparison, so " <EMPTY> " at index 2 matches. The
    // brackets are required here, unlike for placeholder IRs, where plain "EMPTY" counts too.
    EXPECT_EQ(FirstEmptyPreset({ "a", "b", " <EMPTY> ", "<EMPTY>" }), 2);
    EXPECT_EQ(FirstEmptyPreset({ "a", "EMPTY" }), -1);

    struct Case
    {
        std::vector<int> emptyInBank2, emptyInBank3;
        juce::Array<juce::uint32> banks;
        const char* locations;
        int picked;
    };
    // The counts include the full-resolution row, picked in each case. With { 7 } and { 4 } the
    // second IR moves on to bank 3; when bank 2 alone is offered it finds nothing, stays at 9:9
    // and leaves 2 rows picked.
    const Case cases[] = {
        { { 7, 12 }, { 0 }, { 2, 3 }, "2:7 2:12", 3 },
        { { 7 }, { 4 }, { 2, 3 }, "2:7 3:4", 3 },
        { { 7 }, { 4 }, { 2 }, "2:7 9:9", 2 },
        { {}, {}, {}, "9:9 9:9", 1 },
    };
    for (const auto& c : cases)
    {
        auto bundle = MakeBundle(
            { { 2, 0, 0, "a", "a.syx", false }, { 2, 0, 1, "b", "b.syx", false }, { 6, 0, 0, "f", "f.syx", true } });
        auto rows = PrepareImport(bundle, Kestrel());
        // 9:9 is a place that none of the cases offers, so a standard IR still showing it was not
        // picked.
        for (auto* cab : bundle.cabs)
            if (!IsFullResolutionCab(cab->data))
                cab->bank = cab->number = 9;
        // Answers with the first empty slot at or after `from`, or -1 when the bank has none left.
        // With { 7, 12 } a search from 8 gives 12, so two rows do not land on one slot.
        const auto firstEmpty = [&c](juce::uint32 bank, int from) {
            const auto& empty = bank == 2 ? c.emptyInBank2 : c.emptyInBank3;
            for (const auto slot : empty)
                if (slot >= from)
                    return slot;
            return -1;
        };
        AutoPickCabs(bundle, rows, false, c.banks, firstEmpty);
        // Each call handles one kind of IR and has to leave the places of the other kind alone.
        // This one has a single slot to give, 0.
        AutoPickCabs(bundle, rows, true, { 6 }, [](juce::uint32, int from) { return from == 0 ? 0 : -1; });
        EXPECT_EQ(Locations(bundle), juce::String(c.locations) + " 6:0");
        EXPECT_EQ(CountPicked(rows), c.picked) << c.locations;
    }

    auto nams = MakeBundle({}, { 0, 0, 0 });
    auto rows = PrepareImport(nams, Kestrel());
    // Slot 1 cannot be read, slot 3 holds a model: both count as occupied.
    AutoPickNams(nams, rows, 5, [](int slot) { return slot == 0 || slot == 2; });
    // Of the five slots just 0 and 2 are free, so the first two models take them and the third, in
    // row 3, stays unpicked.
    EXPECT_EQ(nams.nams[0]->slot, 0);
    EXPECT_EQ(nams.nams[1]->slot, 2);
    EXPECT_FALSE(rows[3].picked) << "no free slot left";
}

TEST(ImportPlan, UseCurrentPicksEveryRowWhereItIs)
{
    // Bank 2 is writable and slot 5 exists, so preparing moves nothing and the places picked below
    // are the bundle's own.
    auto bundle = MakeBundle({ { 2, 3, 0, "a", "a.syx", false } }, { 5 });
    auto rows = PrepareImport(bundle, Kestrel());
    UseCurrentLocations(bundle, rows);
    EXPECT_EQ(CountPicked(rows), rows.size());
    EXPECT_TRUE(bundle.importPreset);
    EXPECT_EQ(bundle.location, 42);
    EXPECT_EQ(Locations(bundle), "2:3");
    EXPECT_TRUE(AnyCabSelected(bundle));
    EXPECT_TRUE(AnyNamSelected(bundle));
}
