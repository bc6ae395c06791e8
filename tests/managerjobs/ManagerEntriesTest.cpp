/*
 * Checks how names and model data read from the device become the rows shown on the manager's
 * tabs. Small builders produce the raw input, and BuildPresetEntries, BuildCabEntries and
 * BuildNamEntries turn it into entries whose number text, location, resolution and gear type are
 * compared. The last tests cover the cleaning of gear type bytes and the list of jump targets for
 * the user cab banks.
 */
#include "managerjobs/ManagerEntries.h"
#include <gtest/gtest.h>

using namespace managerjobs;

namespace
{
// The blanks around each name are there for the trimming check.
juce::StringArray Names(int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add(" Preset " + juce::String(i) + " ");
    return names;
}

// Slot 1 is an empty slot and slot 2 has a type that is -1 when read as signed; the other slots
// are ordinary cabs of type 1.
CabBankNames Bank(juce::uint32 bank, int count)
{
    CabBankNames names { bank, {}, {} };
    for (int i = 0; i < count; ++i)
    {
        names.names.add(i == 1 ? "<EMPTY>" : "Cab " + juce::String(i));
        names.types.add(i == 2 ? 0xFFFFFFFFu : 1u);
    }
    return names;
}

device::NamModelInfo Model(const char* name, const char* gearType)
{
    device::NamModelInfo model;
    model.SetName(name);
    // The gear type text starts at byte 128 of the metadata. It is copied without its terminating
    // null, so its end relies on the bytes that follow or on the field's length.
    std::memcpy(model.metadata.data() + 128, gearType, std::strlen(gearType));
    return model;
}
}

TEST(ManagerEntries, NumberTextsPerTab)
{
    struct Case
    {
        const char* what;
        std::vector<ManagerEntry> entries;
        size_t index;
        const char* numberText;
        int location;
    };
    // A cab's location is bank * 1024 + slot, so the first slot of bank 3 is 3 * 1024 = 3072. The
    // preset offset changes the number text but not the location, and NAM slots are numbered from
    // 1 while their locations start at 0.
    const Case cases[] = {
        { "first of 512 presets", BuildPresetEntries(Names(512), 0), 0, "000 ", 0 },
        { "last of 512 presets", BuildPresetEntries(Names(512), 0), 511, "511 ", 511 },
        { "1024 presets", BuildPresetEntries(Names(1024), 0), 1023, "1023 ", 1023 },
        { "offset of 1", BuildPresetEntries(Names(512), 1), 0, "001 ", 0 },
        { "first user cab", BuildCabEntries({ Bank(2, 1024) }, false), 0, "U1.0001  ", 2048 },
        { "second user bank", BuildCabEntries({ Bank(2, 1024), Bank(3, 1024) }, false), 1024, "U2.0001  ", 3072 },
        { "only Lumen bank", BuildCabEntries({ Bank(6, 1024) }, true), 0, "UFR.0001  ", 6144 },
        { "second Lumen bank", BuildCabEntries({ Bank(6, 1024), Bank(7, 1024) }, true), 1024, "UFR2.0001  ", 7168 },
        { "last NAM slot",
          BuildNamEntries(juce::Array<device::NamModelInfo>(std::vector<device::NamModelInfo>(256).data(), 256)), 255,
          "256 ", 255 },
    };
    for (const auto& c : cases)
    {
        // Stops the test before an index past the end is used below.
        ASSERT_LT(c.index, c.entries.size()) << c.what;
        EXPECT_EQ(c.entries[c.index].numberText, c.numberText) << c.what;
        EXPECT_EQ(c.entries[c.index].location, c.location) << c.what;
    }
    EXPECT_EQ(BuildPresetEntries(Names(3), 0)[2].name, "Preset 2") << "names are trimmed";
}

TEST(ManagerEntries, OnlyNamedUserCabsWithAKnownTypeCarryTheirResolution)
{
    const auto user = BuildCabEntries({ Bank(2, 3) }, false);
    EXPECT_EQ(user[0].cabResolution, 1);
    EXPECT_EQ(user[1].cabResolution, -1) << "an empty slot";
    EXPECT_EQ(user[2].cabResolution, -1) << "a negative type";
    // The type here is 1, the same as in the first user cab, so it is the second argument that
    // suppresses the resolution.
    EXPECT_EQ(BuildCabEntries({ Bank(6, 1) }, true)[0].cabResolution, -1) << "the Lumen tab has no badge";
}

TEST(ManagerEntries, NamSlotsShowTheirGearTypeOnlyWithAModel)
{
    juce::Array<device::NamModelInfo> models;
    models.add(Model("Plexi", "amp"));
    // The metadata says "amp", but a slot with the placeholder name counts as having no model, and
    // the stale text must not show.
    models.add(Model("<EMPTY>", "amp"));
    models.add(Model("", ""));
    const auto entries = BuildNamEntries(models);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].gearType, "amp");
    EXPECT_TRUE(entries[0].hasModel);
    for (size_t i : { size_t(1), size_t(2) })
    {
        EXPECT_FALSE(entries[i].hasModel);
        EXPECT_TRUE(entries[i].gearType.isEmpty());
    }
}

TEST(ManagerEntries, GearTypesFromTheDeviceAreMadeValidText)
{
    // A lone lead byte or a sequence cut short becomes U+FFFD, complete UTF-8 passes through, and
    // outer blanks go. The last row is 36 bytes long and is cut at 32.
    const struct
    {
        const char* bytes;
        const char* shown;
    } cases[] = {
        { "\xec", "\xef\xbf\xbd" },
        { " amp\xc3", "amp\xef\xbf\xbd" },
        { "\xc3\xa9tage ", "\xc3\xa9tage" },
        { "0123456789abcdef0123456789abcdef-cut", "0123456789abcdef0123456789abcdef" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamGearType(Model("Plexi", c.bytes)), juce::String::fromUTF8(c.shown)) << c.bytes;
}

TEST(ManagerEntries, JumpChoicesFollowTheUserBanks)
{
    // The sizes fit four choices per bank plus one closing entry for the last slot: 4 + 1 = 5 and
    // 4 + 4 + 1 = 9. Without banks there is no closing entry either.
    EXPECT_EQ(CabJumpEntries(1).size(), 5u);
    EXPECT_EQ(CabJumpEntries(1).back().label, "U1.1024");
    const auto two = CabJumpEntries(2);
    ASSERT_EQ(two.size(), 9u);
    EXPECT_EQ(two[4].label, "U2.0001");
    EXPECT_EQ(two[4].index, 1024);
    EXPECT_EQ(two.back().index, 2047);
    EXPECT_TRUE(CabJumpEntries(0).empty());
}
