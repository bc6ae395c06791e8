#pragma once
#include "device/FootControllerTables.h"
#include <juce_core/juce_core.h>
#include <vector>

namespace footctrl
{
// What one row of the tap or hold column offers: named entries by id, a typed number, or the presets.
struct RowList
{
    bool numeric = false;
    // The entries come from the preset names, and the row chooses them in the shared preset picker.
    bool presets = false;
    juce::StringArray texts;
    // The presets' numbers: the field shows the chosen one's, with its name as the tooltip.
    juce::StringArray shortTexts;
    juce::Array<int> ids;
};

// What the rows are filled from besides the switch: the firmware's table set and the device's presets.
struct RowsContext
{
    device::FcBand band = device::FcBand::E;
    int presetsPerBank = 0;
    juce::StringArray presetNames;
    int firstPresetNumber = 0;
};

// The rows of one column for a category and function. Without the category (unknown or out of range) nothing
// is filled; with a function past the category's list only the function row is.
struct FunctionRowsFill
{
    bool categoryKnown = false;
    bool functionKnown = false;
    RowList functions;
    RowList displays;
    std::vector<RowList> values; // as many as the function has values
    std::vector<juce::String> labels; // the caption of each of those values
};

FunctionRowsFill FillFunctionRows(const RowsContext& context, int category, int function);

// One value's list from its definition: an entry per non-empty name (id minimum + position), or a typed number.
RowList ValueRowList(const device::FcValueDef& definition);

// The channel count of the block value 1 of a block function names, looked up in the list of the band's own
// table set; -1 when the index is outside that list or names no block (the rows then stay as they are).
int BlockChannelCount(device::FcBand band, int blockIndex);
// Limits the channel rows of a block function (category 4) to the block's channels.
void LimitChannelRows(int function, int channels, FunctionRowsFill& rows);

// The ring colour a switch shows (FS_COLOR 0..12) from what the device reported of it.
struct RingSources
{
    int ownColour = 0;
    int tapCategory = 0;
    int tapFunction = 0;
    int tapValue1 = 0;
    int presetOverride = -1; // 0..23: per-preset switch n+1 overrides the switch
    int overridingCategory = 0;
    int overridingFunction = 0;
    const int* presetColours = nullptr; // the 24 per-preset switches' colours
    // The device's default colours of categories 1-7, 10, 11, 12 and 13, in that order.
    const int* categoryDefaults = nullptr;
};

constexpr int kRingDefault = 0;
constexpr int kLooperCategory = 8;
constexpr int kRingOff = 12;

int EffectiveRingColour(const RingSources& sources);
// A category's own colour where a switch asks for Default: the looper's by function, Off where there is none.
int DefaultRingColour(int category, int function, const int* categoryDefaults);
// The ring a per-preset switch's button shows for its colour: Default takes its tap category's colour, except
// that a placeholder or a category past the known ones shows the Default ring itself.
int PerPresetRingColour(int ringColour, int tapCategory, int tapFunction, const int* categoryDefaults);
}
