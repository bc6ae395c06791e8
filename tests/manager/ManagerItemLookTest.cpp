/*
 * Checks how list items get their text, colour mark, badge, stripe and columns, using hand-built
 * entries and records with no window, list or device. Most tests call MakeManagerItem with an
 * entry, a tab index and a ManagerItemLook, then compare the fields of the item it returns.
 * SetCabBadge, SetBankStripe and DecorateNamBrowserRow change an existing item in place, so their
 * tests also check what is taken away or left out. The look refers to colours and badges by
 * pointer, so the tests keep those in locals that live as long as the look; the icon set is held
 * by value. Tab 0 stands for presets, 1 for standard cabs, 2 for the other cabs and 3 for NAM
 * slots.
 */
#include "app/ColorAssignments.h"
#include "manager/ManagerItemLook.h"
#include "nam/NamSysEx.h"
#include <gtest/gtest.h>

namespace manageritems
{
using managerjobs::ManagerEntry;

// The defaults describe an entry with no known cab resolution (-1), no gear type and no model, so
// a test names only the properties it is about.
ManagerEntry Entry(const juce::String& name, int cabResolution = -1, const juce::String& gear = {},
                   bool hasModel = false)
{
    ManagerEntry entry;
    entry.numberText = "001 ";
    entry.name = name;
    // Fixed for every entry; the numbering test expects this 7 back as the item's number.
    entry.location = 7;
    entry.cabResolution = cabResolution;
    entry.gearType = gear;
    entry.hasModel = hasModel;
    return entry;
}

// The user's colours: one name per list kind, so that a name coloured for another kind shows none.
app::ColorAssignments Colours()
{
    app::ColorAssignments colours;
    // The first value is the list kind. The colour test reaches kind 0 from tab 0, kind 11 from
    // both cab tabs and kind 60 from tab 3.
    for (const auto& [kind, colour, name] :
         { std::tuple<juce::uint32, juce::uint32, const char*> { 0, 0xFF112233u, "Clean" },
           { 11, 0xFF445566u, "4x12 Green" },
           { 60, 0xFF778899u, "Plexi" } })
    {
        app::ColorSet set;
        set.id = kind;
        set.Add(colour, name);
        colours.sets.push_back(set);
    }
    return colours;
}

paramctrl::CabPickerSettings Badges()
{
    paramctrl::CabPickerSettings badges;
    const char* const letters[] = { "S", "V", "L" };
    const char* const texts[] = { "Standard", "Velvet", "Lumen" };
    // The array index is the cab resolution the badge stands for: resolution 1 picks "V" and
    // "Velvet". Reordering the letters or texts breaks the badge tests. Adding i to opaque black
    // gives each badge its own colour.
    for (size_t i = 0; i < 3; ++i)
        badges.badges[i] = { letters[i], juce::Colour(0xFF000000u + (juce::uint32) i), texts[i] };
    return badges;
}

TEST(ManagerItemLook, EveryTabNumbersNamesAndLimitsItsItems)
{
    for (int tab = 0; tab < 4; ++tab)
    {
        // The empty look has no colours, badges or icons, so what is checked here must hold
        // without any skin or user settings.
        const auto item = manager::MakeManagerItem(Entry("Crunch"), tab, {});
        EXPECT_EQ(item.numberText, "001 ") << tab;
        EXPECT_EQ(item.name, "Crunch") << tab;
        EXPECT_EQ(item.number, 7) << tab;
        EXPECT_TRUE(item.renamable && item.dragEnabled && item.hasEditLimits) << tab;
        EXPECT_EQ(item.maxNameLength, 31) << tab;
        // Printable ASCII runs from 0x20 to 0x7E, which is 126 - 32 + 1 = 95 characters, the space
        // included.
        EXPECT_EQ(item.allowedNameCharacters.length(), 95) << "every printable ASCII character";
        EXPECT_TRUE(item.hasNumberBox) << "the colour mark is always set, transparent without a colour";
        EXPECT_EQ(item.numberBoxColour.getARGB(), 0u) << tab;
    }
}

TEST(ManagerItemLook, NamesTakeTheColourOfTheirTabsKind)
{
    const auto colours = Colours();
    manager::ManagerItemLook look;
    // The look keeps the address, so the colours need a named local; the address of a temporary
    // would dangle by the time the items are made.
    look.colours = &colours;
    struct Case
    {
        int tab;
        const char* name;
        juce::uint32 colour;
    };
    // A colour of 0 means no match. "4x12 Green" is coloured under kind 11, so it shows 0xFF445566
    // on tabs 1 and 2 but nothing on tab 0, where only kind 0 is searched.
    const Case cases[] = {
        { 0, "Clean", 0xFF112233u },      { 0, "4x12 Green", 0 },      { 1, "4x12 Green", 0xFF445566u },
        { 2, "4x12 Green", 0xFF445566u }, { 3, "Plexi", 0xFF778899u }, { 3, "Clean", 0 },
    };
    for (const auto& c : cases)
    {
        const auto item = manager::MakeManagerItem(Entry(c.name), c.tab, look);
        EXPECT_EQ(item.numberBoxColour.getARGB(), c.colour) << c.tab << " " << c.name;
    }
}

// Only the standard cab tab shows a resolution badge, and only for a cab whose type is known.
TEST(ManagerItemLook, StandardCabsCarryTheirResolutionBadge)
{
    const auto badges = Badges();
    manager::ManagerItemLook look;
    look.cabBadges = &badges;
    struct Case
    {
        int tab;
        int resolution;
        const char* letter; // empty: no badge
        const char* description;
    };
    // The last two cases pass a known resolution on tabs 2 and 0, which shows that the tab alone
    // can rule the badge out; { 1, -1 } shows the same for the resolution.
    const Case cases[] = {
        { 1, 0, "S", "Standard" }, { 1, 1, "V", "Velvet" }, { 1, -1, "", "" }, { 2, 1, "", "" }, { 0, 1, "", "" },
    };
    for (const auto& c : cases)
    {
        const auto item = manager::MakeManagerItem(Entry("4x12 Green", c.resolution), c.tab, look);
        const bool badge = juce::String(c.letter).isNotEmpty();
        EXPECT_EQ(item.showBadge, badge) << c.tab << " " << c.resolution;
        EXPECT_EQ(item.badgeText, c.letter) << c.tab << " " << c.resolution;
        EXPECT_EQ(item.badgeDescription, c.description) << c.tab << " " << c.resolution;
        // Without a badge the value must be -1 even if the entry has a resolution: tab 2 with
        // resolution 1 gives -1, not 1.
        EXPECT_EQ(item.badgeValue, badge ? c.resolution : -1) << c.tab << " " << c.resolution;
    }
    EXPECT_FALSE(manager::MakeManagerItem(Entry("4x12 Green", 1), 1, {}).showBadge) << "no skin badges";
}

// A cell whose slot changed takes the badge of its new content, and none when it is empty: an old badge never stays.
TEST(ManagerItemLook, ABadgeFollowsTheResolutionAndClearsWithout)
{
    const auto badges = Badges();
    // The item starts with badge "S", so the calls below must overwrite and then clear fields that
    // are already filled; a fresh item would not show a leftover.
    auto item = manager::MakeManagerItem(Entry("4x12 Green", 0), 1, { nullptr, &badges, {} });
    manager::SetCabBadge(item, 1, &badges);
    EXPECT_TRUE(item.showBadge);
    EXPECT_EQ(item.badgeText, "V");
    EXPECT_EQ(item.badgeValue, 1);
    manager::SetCabBadge(item, -1, &badges);
    EXPECT_FALSE(item.showBadge);
    EXPECT_EQ(item.badgeText, "");
    EXPECT_EQ(item.badgeDescription, "");
    EXPECT_EQ(item.badgeValue, -1);
}

// FC Banks with 4 switches a bank stripes entries 1-4, 9-12, ...; size 0 (the view off) takes every stripe away.
TEST(ManagerItemLook, BankStripesMarkEveryOtherBank)
{
    const juce::Colour stripe(0xFF222A2Cu);
    struct Case
    {
        int bankSize;
        const char* striped; // by position, '1' striped
    };
    // A position is striped when position / bankSize is even. With size 4, position 3 gives 0
    // (striped), 4 gives 1 (plain) and 8 gives 2 (striped). The 18 positions end inside a bank, so
    // a partial last bank is covered too. Size 0 has to be handled apart, as it cannot be a
    // divisor.
    const Case cases[] = { { 4, "111100001111000011" }, { 1, "101010101010101010" }, { 0, "000000000000000000" } };
    for (const auto& c : cases)
    {
        const juce::String striped(c.striped);
        for (int position = 0; position < striped.length(); ++position)
        {
            SLC_ITEM item;
            // Position 1 shows why this call comes first: size 4 stripes it, and the next call
            // with size 1 or 0 has to remove that stripe again.
            manager::SetBankStripe(item, position, 4, stripe); // any earlier stripe is replaced
            manager::SetBankStripe(item, position, c.bankSize, stripe);
            const bool expected = striped[position] == '1';
            EXPECT_EQ(item.hasBackground, expected) << c.bankSize << " @" << position;
            // Clearing must also put the colour back to the default, not just drop the flag.
            EXPECT_EQ(item.backgroundColour, expected ? stripe : juce::Colour()) << c.bankSize << " @" << position;
        }
    }
}

TEST(ManagerItemLook, NamSlotsShowTheGearTypeAndItsIcons)
{
    manager::ManagerItemLook look;
    // Blank 4x4 images are enough, since the test looks at whether a slot has an icon, not at what
    // it shows.
    look.namIcons.amp = juce::Image(juce::Image::ARGB, 4, 4, true);
    look.namIcons.cab = juce::Image(juce::Image::ARGB, 4, 4, true);
    look.namIcons.pedal = juce::Image(juce::Image::ARGB, 4, 4, true);
    look.namIcons.iconSize = 22;
    look.namIcons.iconSpacing = 3;

    const auto model = manager::MakeManagerItem(Entry("Plexi", -1, "amp", true), 3, look);
    // An assertion that stops the test, because the lines below index into the columns.
    ASSERT_EQ(model.columns.size(), 2u);
    EXPECT_EQ(model.columns[0].text, "Amp Head") << "the gear type in the player's words, not its id";
    // One place per icon in the fixed order amp, cab, pedal; a place whose gear is absent holds
    // null, so the icons that are present keep their positions.
    ASSERT_EQ(model.columns[1].icons.size(), 3u);
    EXPECT_NE(model.columns[1].icons[0], nullptr) << "the amp slot";
    EXPECT_EQ(model.columns[1].iconSize, 22);

    // The gear type is still "amp" here; only hasModel differs, so it is that flag which blanks
    // the text and the icons.
    const auto empty = manager::MakeManagerItem(Entry("<EMPTY>", -1, "amp", false), 3, look);
    ASSERT_EQ(empty.columns.size(), 2u);
    EXPECT_EQ(empty.columns[0].text, "") << "an empty slot shows no gear type";
    for (const auto& icon : empty.columns[1].icons)
        EXPECT_EQ(icon, nullptr);

    EXPECT_TRUE(manager::MakeManagerItem(Entry("Crunch"), 0, look).columns.empty()) << "presets have no columns";
}

// A browser record of a NAM model of that gear type: kind 9 holds the model, kind 10 its SysEx.
std::unique_ptr<BROWSER_DATA> NamRecord(juce::uint32 kind, const juce::String& gearType)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    // Resets the whole struct before any field is set, since its bytes are copied or packed as
    // they stand below.
    LUM_NAM::ResetNamModel(*model);
    LUM_NAM::SetNamText(model->metadata.name, "Model");
    LUM_NAM::SetNamText(model->metadata.gearType, gearType);
    model->valid = 1;
    auto record = std::make_unique<BROWSER_DATA>();
    record->kind = kind;
    // A BrowserKindNam record holds the raw bytes of the struct, so its size must be exactly
    // sizeof(NAM_MODEL); any other kind passed in gets the packed SysEx form.
    if (kind == BrowserKindNam)
        record->data.replaceAll(model.get(), sizeof(LUM_NAM::NAM_MODEL));
    else
        LUM_NAM::PackNamModelBlock(*model, 0, 4, 16, record->data);
    return record;
}

// The browser's rows of NAM files carry the device list's NAM columns; rows of other files carry none, and a file
// whose model cannot be read shows no gear type and no icons.
TEST(ManagerItemLook, BrowserRowsOfNamFilesShowTheirGearTypeAndIcons)
{
    paramctrl::CellIconSet icons;
    icons.amp = juce::Image(juce::Image::ARGB, 4, 4, true);
    icons.cab = juce::Image(juce::Image::ARGB, 4, 4, true);
    icons.pedal = juce::Image(juce::Image::ARGB, 4, 4, true);
    icons.other = juce::Image(juce::Image::ARGB, 12, 4, true);
    icons.iconSize = 22;
    icons.iconSpacing = 3;
    struct Case
    {
        std::unique_ptr<BROWSER_DATA> record;
        size_t columns;
        const char* gearType;
        // True where an icon is expected; the length is also the expected number of icon places.
        std::vector<bool> slots;
    };
    // The kind says NAM but the data stays empty, so there is no model to read: both columns must
    // still be there, with blank text and three null icons.
    auto unreadable = std::make_unique<BROWSER_DATA>();
    unreadable->kind = BrowserKindNam;
    auto preset = std::make_unique<BROWSER_DATA>();
    preset->kind = BrowserKindPresetSyx;
    auto cab = std::make_unique<BROWSER_DATA>();
    cab->kind = BrowserKindCabSyx;
    // A plain array, because the records are move-only and a vector's initializer list would have
    // to copy them. "amp_cab" fills the first two of three places. "studio_rack" is not one of the
    // known gear types: its id is shown as "Studio rack", with a single icon in place of the
    // three.
    Case cases[] = {
        { NamRecord(BrowserKindNam, "pedal"), 2, "Pedal", { false, false, true } },
        { NamRecord(BrowserKindNamSyx, "amp_cab"), 2, "Amp+Cab", { true, true, false } },
        { NamRecord(BrowserKindNam, "amp_pedal_cab"), 2, "Full-Rig", { true, true, true } },
        { NamRecord(BrowserKindNam, "studio_rack"), 2, "Studio rack", { true } },
        { std::move(unreadable), 2, "", { false, false, false } },
        { std::move(preset), 0, "", {} },
        { std::move(cab), 0, "", {} },
    };
    for (auto& c : cases)
    {
        // A new row for each case, so no columns carry over from the case before.
        SLC_ITEM row;
        manager::DecorateNamBrowserRow(*c.record, row, icons);
        ASSERT_EQ(row.columns.size(), c.columns) << "kind " << c.record->kind << " " << c.gearType;
        // Rows of other kinds have no columns, so the indexing below would run past the end.
        if (c.columns == 0)
            continue;
        EXPECT_EQ(row.columns[0].text, c.gearType) << "the text column comes first";
        ASSERT_EQ(row.columns[1].icons.size(), c.slots.size()) << c.gearType;
        for (size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_EQ(row.columns[1].icons[i] != nullptr, c.slots[i]) << c.gearType << " slot " << i;
        EXPECT_EQ(row.columns[1].iconSize, 22);
    }
}

TEST(ManagerItemLook, SelectionMessageCountsTheSelectedCells)
{
    // Only a count of 1 takes the singular, and 0 has a wording of its own instead of "0 items
    // selected".
    const std::pair<int, const char*> cases[] = {
        { 0, "Nothing selected" }, { 1, "1 item selected" }, { 2, "2 items selected" }, { 512, "512 items selected" }
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(manager::SelectionMessage(count), text) << count;
}
}
