/*
 * Builds the foot controller's switch-function tables, one per firmware band, and answers lookups
 * of categories and parameter labels in them. The newest band is written out as literal rows;
 * BuildBand derives each band's table from them, dropping or swapping what the two oldest bands
 * have differently. TableOf builds the whole set on its first call and keeps it, so pointers
 * handed out by the lookups stay valid until the program ends. A caller turns its firmware into a
 * band with FcBandOf and passes that band to the lookups.
 */
#include "device/FootControllerTables.h"
#include "device/FirmwareVersion.h"
#include <initializer_list>

namespace device
{
namespace
{
using Labels = std::initializer_list<const char*>;

// The position of a row in its category becomes the function's kind and the position of a label
// its parameter index, so reordering either one changes what a lookup returns.
struct FunctionRow
{
    const char* name;
    Labels labels;
};

using CategoryRows = std::initializer_list<FunctionRow>;

const char* const kIncDec = "Increment/Decrement";

// The newest band; the older ones are derived from it.
const std::array<CategoryRows, kFcCategoryCount> kNewestBand = { {
    { { "--", {} } },
    { { "Select", { "Bank", "Preset Load", "2nd Press = Prev. Bank" } },
      { "Toggle", { "Primary Bank", "Secondary Bank", "Preset Load" } },
      { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit", "Preset Load" } } },
    { { "Select by #", { "Preset", "2nd Press = Prev. Preset" } },
      { "Select in Bank", { "Preset", "2nd Press = Prev. Preset" } },
      { "Toggle by #", { "Primary Preset", "Secondary Preset" } },
      { "Toggle in Bank", { "Primary Preset", "Secondary Preset" } },
      { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit" } } },
    { { "Select", { "Scene", "2nd Press = Prev. Scene" } },
      { "Toggle", { "Primary Scene", "Secondary Scene" } },
      { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit" } } },
    { { "Bypass", { "Effect" } },
      { "Chan Select", { "Effect", "Channel Select", "2nd Press" } },
      { "Chan Toggle", { "Effect", "Primary Channel", "Secondary Channel" } },
      { "Chan Inc / Dec", { "Effect", kIncDec, "Wrap", "Lower Limit", "Upper Limit" } } },
    { { "Tuner", {} },
      { "Tap Tempo", {} },
      { "Amp Level+Save", { "Target Amp Block(s)", kIncDec } },
      { "Reveal Hold", { "Mode", "Sticky Function" } },
      { "Scene Level+Save", { "Target Output Block(s)", kIncDec } } },
    { { "Select", { "Layout", "View" } },
      { "Master Layout", { "View" } },
      { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit", "View" } } },
    { { "Momentary", { "Control Switch" } }, { "Latching", { "Control Switch" } } },
    { { "Record", {} },
      { "Play/Stop", {} },
      { "Reverse", {} },
      { "Once", {} },
      { "Undo/Erase", {} },
      { "Half Speed", {} } },
    { { "Placeholder", { "Per-Preset Switch" } } },
    { { "Select", { "View" } }, { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit" } } },
    { { "Select", { "Setlist", "Song Load" } },
      { "Toggle", { "Primary Setlist", "Secondary Setlist", "Song Load" } },
      { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit", "Song Load" } } },
    { { "Select in Set", { "Song" } },
      { "Toggle in Set", { "Primary Song", "Secondary Song" } },
      { "Inc / Dec in Set", { kIncDec, "Wrap", "Lower Limit", "Upper Limit" } } },
    { { "Select", { "Song Section" } },
      { "Toggle", { "Primary Section", "Secondary Section" } },
      { "Inc / Dec", { kIncDec, "Wrap", "Lower Limit", "Upper Limit" } } },
} };

// The plain "2nd Press" label of category 4 does not match this longer prefix, so BuildBand
// replaces that function's labels separately.
bool IsSecondPressLabel(const char* label)
{
    return juce::String(label).startsWith("2nd Press = Prev.");
}

struct BandTable
{
    std::array<FcCategoryRecord, kFcCategoryCount> records;
    // Needed beside the records because a skipped category keeps a default record, whose
    // categoryId of 0 looks like that of category 0.
    std::array<bool, kFcCategoryCount> present {};
};

BandTable BuildBand(FcBand band)
{
    // Only A and B depart from the rows above; C, D and E come out with the same contents.
    const bool older = band == FcBand::A || band == FcBand::B;
    BandTable table;
    for (int category = 0; category < kFcCategoryCount; ++category)
    {
        // B ends up with categories 0 to 10 and A with 0 to 9.
        if (older && (category >= 11 || (band == FcBand::A && category == 10)))
            continue;
        auto& record = table.records[(size_t) category];
        record.categoryId = (juce::uint32) category;
        int index = 0;
        for (const auto& row : kNewestBand[(size_t) category])
        {
            // Drops the fifth row, "Scene Level+Save", from A and B.
            if (older && category == 5 && index >= 4)
                break;
            // In band B, function 0 of category 2 shrinks from "Preset" and "2nd Press = Prev.
            // Preset" to "Preset" alone, giving a labelCount of 1.
            std::vector<const char*> labels;
            for (const auto* label : row.labels)
                if (!(older && IsSecondPressLabel(label)))
                    labels.push_back(label);
            if (older && category == 4 && index == 1)
                labels = { "Effect", "Channel Select", "Smart Bypass" };
            // Band A has no "View" parameter here, which leaves function 1 without labels and
            // function 2 with four.
            if (band == FcBand::A && category == 6)
                labels = index == 0   ? std::vector<const char*> { "Layout" }
                         : index == 1 ? std::vector<const char*> {}
                                      : std::vector<const char*> { kIncDec, "Wrap", "Lower Limit", "Upper Limit" };
            FcFunctionRecord function;
            function.kind = (juce::uint32) index;
            for (const auto* label : labels)
                function.labels[function.labelCount++] = label;
            record.functions.push_back(function);
            record.functionNames.push_back(row.name);
            ++index;
        }
        table.present[(size_t) category] = true;
    }
    return table;
}

const BandTable& TableOf(FcBand band)
{
    // The order must follow FcBand, since the enum value is the index.
    static const std::array<BandTable, 5> tables = { BuildBand(FcBand::A), BuildBand(FcBand::B), BuildBand(FcBand::C),
                                                     BuildBand(FcBand::D), BuildBand(FcBand::E) };
    return tables[(size_t) band];
}
}

FcBand FcBandOf(const comm::FirmwareVersionInfo& firmware)
{
    // Tested from the newest down, so the first match wins: 19.05 fails the first two tests and
    // lands in C.
    if (FirmwareAtLeast(firmware, 32, 7))
        return FcBand::E;
    if (FirmwareAtLeast(firmware, 19, 9))
        return FcBand::D;
    if (FirmwareAtLeast(firmware, 19, 2))
        return FcBand::C;
    if (FirmwareAtLeast(firmware, 12, 4))
        return FcBand::B;
    return FcBand::A;
}

const FcCategoryRecord* FcCategoryOf(FcBand band, int category)
{
    const auto& table = TableOf(band);
    // The range test has to come first, as it guards the index into present.
    if (!juce::isPositiveAndBelow(category, kFcCategoryCount) || !table.present[(size_t) category])
        return nullptr;
    return &table.records[(size_t) category];
}

const char* FcParameterLabel(FcBand band, int category, int function, int parameter)
{
    const auto* record = FcCategoryOf(band, category);
    if (record == nullptr || !juce::isPositiveAndBelow(function, (int) record->functions.size())
        || !juce::isPositiveAndBelow(parameter, kFcMaxParameters))
        return nullptr;
    // Positions past labelCount are null from the array's initialization: in band A, category 6,
    // function 2, parameter 4 gives null, while band C gives "View" there.
    return record->functions[(size_t) function].labels[(size_t) parameter];
}
}
