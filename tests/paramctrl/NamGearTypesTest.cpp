/*
 * Covers the rules that turn a NAM model's free-form type text into a model type, a caption, icons
 * and a display text, and the picker's sorting and filtering built on the same text. Most tests
 * run a table of inputs through one function. The helpers build icon sets and list rows by hand
 * and reduce an icon cell to a short string, so no skin is needed.
 */
#include "paramctrl/nam/NamGearTypes.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
// The images are blank, which is enough because they are told apart by the pixel data they share
// and not by their content. Without the other image, that member stays a null image.
CellIconSet GearIcons(bool withOther)
{
    CellIconSet icons;
    icons.amp = juce::Image(juce::Image::ARGB, 64, 64, true);
    icons.cab = juce::Image(juce::Image::ARGB, 64, 64, true);
    icons.pedal = juce::Image(juce::Image::ARGB, 64, 64, true);
    if (withOther)
        icons.other = juce::Image(juce::Image::ARGB, 155, 64, true);
    icons.iconSize = 22;
    icons.iconSpacing = 3;
    return icons;
}

// One letter per slot: a, c, p for the gear images, o for the other image, - for an empty slot.
std::string IconPattern(const SLC_COLUMN& cell, const CellIconSet& icons)
{
    std::string pattern;
    for (size_t i = 0; i < cell.icons.size(); ++i)
    {
        // The cast gives null for an empty slot as well, which becomes the dash.
        const auto* image = dynamic_cast<const juce::DrawableImage*>(cell.icons[i].get());
        if (image == nullptr)
            pattern += '-';
        else if (image->getImage() == icons.other)
            pattern += 'o';
        else if (image->getImage() == icons.amp)
            pattern += 'a';
        else if (image->getImage() == icons.cab)
            pattern += 'c';
        else if (image->getImage() == icons.pedal)
            pattern += 'p';
        // The slot's count follows its letter: a1c1-1 is amp, cab and an empty slot, while o3 is a
        // single slot with the other image and a count of 3.
        pattern += std::to_string(cell.iconCounts[i]);
    }
    return pattern;
}

// The single column holds the type text, which the type sort and the filters work from.
SLC_ITEM NamRow(const char* name, const char* type)
{
    SLC_ITEM item;
    item.name = name;
    SLC_COLUMN cell;
    cell.text = type;
    item.columns.push_back(cell);
    return item;
}
}

TEST(NamGearTypes, ModelTypeAndCaption)
{
    // Case is ignored, and a hyphen counts the same as an underscore. Spaces are not trimmed, so "
    // pedal " is Other, and Other has an empty caption. An amp, pedal and cab together are the
    // same type as a full rig.
    const struct
    {
        const char* text;
        NamModelType type;
        const char* caption;
    } rows[] = {
        { "amp", NamTypeAmp, "Amp Head - Requires Cabinet IR" },
        { "AMP", NamTypeAmp, "Amp Head - Requires Cabinet IR" },
        { "amp-cab", NamTypeAmpCab, "Amp+Cab - No IR Required" },
        { "Amp_Pedal_Cab", NamTypeFullRig, "Full Rig - No IR Required" },
        { "amp-pedal-cab", NamTypeFullRig, "Full Rig - No IR Required" },
        { "full-rig", NamTypeFullRig, "Full Rig - No IR Required" },
        { "pedal", NamTypePedal, "Pedal" },
        { " pedal ", NamTypeOther, "" },
        { "preamp", NamTypeOther, "" },
        { "", NamTypeOther, "" },
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(GetNamModelType(row.text), row.type) << row.text;
        EXPECT_EQ(GetNamModelTypeCaption(row.text), row.caption) << row.text;
    }
}

TEST(NamGearTypes, GearWords)
{
    // A letter directly before or after the word prevents a match, as in preamp and amplifier, but
    // a digit does not, so amp2 contains amp. Space, hyphen and underscore are interchangeable
    // inside a word, yet one of them must be there: fullrig does not match full-rig.
    const struct
    {
        const char* text;
        const char* word;
        bool found;
    } rows[] = {
        { "amp_pedal_cab", "amp", true }, { "amp_pedal_cab", "pedal", true }, { "amp_pedal_cab", "cab", true },
        { "preamp", "amp", false },       { "amplifier", "amp", false },      { "amp2", "amp", true },
        { "Full Rig", "full-rig", true }, { "full_rig", "full-rig", true },   { "FULL-RIG", "full-rig", true },
        { "fullrig", "full-rig", false }, { "full-rigs", "full-rig", false }, { "", "amp", false },
        { "My AMP", "amp", true },
    };
    for (const auto& row : rows)
        EXPECT_EQ(HasGearWord(row.text, row.word), row.found) << row.text << " / " << row.word;
}

TEST(NamGearTypes, TypeIcons)
{
    // Icons follow the gear words and not the model type, so " pedal " gets the pedal icon and
    // text here although GetNamModelType calls it Other. Text with no known gear shows the other
    // image, or three empty slots if there is none, and is tidied for display: tube_screamer
    // becomes "Tube screamer". An unoccupied slot shows neither icon nor text, whatever its type
    // says.
    const struct
    {
        const char* type;
        bool occupied;
        bool withOther;
        const char* icons;
        const char* typeText;
    } rows[] = {
        { "Amp_Pedal_Cab", true, true, "a1c1p1", "Full-Rig" },
        { "amp-cab", true, true, "a1c1-1", "Amp+Cab" },
        { " pedal ", true, true, "-1-1p1", "Pedal" },
        { "amp", true, true, "a1-1-1", "Amp Head" },
        { "Full Rig", true, true, "a1c1p1", "Full Rig" },
        { "preamp", true, true, "o3", "Preamp" },
        { "tube_screamer", true, false, "-1-1-1", "Tube screamer" },
        { "", true, true, "o3", "" },
        { "amp", false, true, "-1-1-1", "" },
    };
    for (const auto& row : rows)
    {
        const auto icons = GearIcons(row.withOther);
        SLC_COLUMN typeCell, iconCell;
        GetNamTypeIcon(row.type, row.occupied, icons, typeCell, iconCell);
        EXPECT_EQ(IconPattern(iconCell, icons), row.icons) << row.type;
        EXPECT_EQ(typeCell.text, row.typeText) << row.type;
        EXPECT_EQ(iconCell.iconSize, 22);
        EXPECT_EQ(iconCell.gap, 3);
    }
}

TEST(NamGearTypes, SortOrders)
{
    const SLC_ITEM empty = NamRow("<EMPTY>", "");
    // Sort 0 treats all rows as equal, 1 compares names and 2 compares types before names. Case is
    // ignored, and the <EMPTY> row goes after named rows in sorts 1 and 2. In the last row the
    // types Amp and amp tie, so Zed comes after Alpha by name.
    const struct
    {
        SLC_ITEM a, b;
        int sort;
        int sign;
    } rows[] = {
        { NamRow("Zed", "pedal"), NamRow("Alpha", "amp"), 0, 0 },
        { NamRow("Zed", "pedal"), NamRow("Alpha", "amp"), 1, 1 },
        { empty, NamRow("Alpha", "amp"), 1, 1 },
        { NamRow("Alpha", "amp"), empty, 2, -1 },
        { empty, empty, 1, 0 },
        { NamRow("amp", ""), NamRow("Amp", ""), 1, 0 },
        { NamRow("Zed", "amp"), NamRow("Alpha", "amp_cab"), 2, -1 },
        { NamRow("Alpha", "pedal"), NamRow("Zed", "amp_cab"), 2, 1 },
        { NamRow("Zed", "Amp"), NamRow("Alpha", "amp"), 2, 1 },
    };
    for (const auto& row : rows)
    {
        const int result = CompareNamPickerItems(row.a, row.b, row.sort);
        // Reduces the result to -1, 0 or 1, since just the sign of a comparison matters: a result
        // of 5 gives 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), row.sign) << row.a.name << " vs " << row.b.name << " sort " << row.sort;
    }
    // This row has no columns at all, so the comparison must not read the first cell blindly. Its
    // missing type sorts before amp, whereas an <EMPTY> row would go last.
    SLC_ITEM bare;
    bare.name = "Bare";
    EXPECT_LT(CompareNamPickerItems(bare, NamRow("Other", "amp"), 2), 0) << "no cell counts as an empty type";
}

TEST(NamGearTypes, Filters)
{
    // keptBy lists the filters that let the row through. Filter 0 keeps all rows, 1 to 4 keep one
    // gear type, and 5 keeps the rest. An <EMPTY> row passes filter 0 alone, so it does not count
    // as Other.
    const struct
    {
        SLC_ITEM item;
        std::vector<int> keptBy;
    } rows[] = {
        { NamRow("<EMPTY>", ""), { 0 } },
        { NamRow("A", "amp"), { 0, 1 } },
        { NamRow("A", "amp-cab"), { 0, 2 } },
        { NamRow("A", "Amp_Pedal_Cab"), { 0, 3 } },
        { NamRow("A", "pedal"), { 0, 4 } },
        { NamRow("A", " pedal "), { 0, 5, 6 } },
        { NamRow("A", "preamp"), { 0, 5, 6 } },
        // The type cells as the lists fill them, in the player's words.
        { NamRow("A", "Amp Head"), { 0, 1 } },
        { NamRow("A", "Amp+Cab"), { 0, 2 } },
        { NamRow("A", "Full-Rig"), { 0, 3 } },
        { NamRow("A", "Pedal"), { 0, 4 } },
        { NamRow("A", "Tube screamer"), { 0, 5, 6 } },
    };
    for (const auto& row : rows)
        for (int filter = 0; filter <= 6; ++filter)
        {
            // Looping over the filters also checks that a row is rejected wherever keptBy does not
            // list it. Filter 6 lies past the six filter names and is expected to act like 5.
            const bool kept = std::find(row.keptBy.begin(), row.keptBy.end(), filter) != row.keptBy.end();
            EXPECT_EQ(FilterNamPickerItem(row.item, filter), kept) << row.item.columns[0].text << " filter " << filter;
        }
}

TEST(NamGearTypes, PickerChoicesAreRememberedByTheirOwner)
{
    NamPickerChoice remembered;
    // The config carries the indices as they were when it was made, and its callback writes to the
    // choice passed in, so that choice must outlive the config.
    auto config = MakeNamPickerSortFilter(remembered);
    EXPECT_EQ(config.sortNames, juce::StringArray({ "Number", "Name", "Type" }));
    EXPECT_EQ(config.filterNames, juce::StringArray({ "All", "Amp Head", "Amp+Cab", "Full-Rig", "Pedal", "Other" }));
    EXPECT_EQ(config.sortIndex, 0);
    EXPECT_EQ(config.filterIndex, 0);
    ASSERT_TRUE(config.SortApplies() && config.FilterApplies());
    config.onChange(2, 4);
    // A new config is needed to see the change, here sort 2 (Type) and filter 4 (Pedal).
    const auto next = MakeNamPickerSortFilter(remembered);
    EXPECT_EQ(next.sortIndex, 2);
    EXPECT_EQ(next.filterIndex, 4);
    // Another owner's pickers open with their own choice.
    NamPickerChoice elsewhere;
    const auto other = MakeNamPickerSortFilter(elsewhere);
    EXPECT_EQ(other.sortIndex, 0);
    EXPECT_EQ(other.filterIndex, 0);
}
