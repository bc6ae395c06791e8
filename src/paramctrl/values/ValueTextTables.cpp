/*
 * Holds fixed lookup data for parameter values: a set of block and parameter pairs searched in
 * sequence, a table of note names closed by an end marker, and a list of controller names built
 * anew on each call.
 */
#include "paramctrl/values/ValueTextTables.h"

namespace paramctrl
{
namespace
{
struct FixedOrderRow
{
    int blockType;
    int paramId;
};

// Membership alone counts; the sequence of the rows has no effect on the lookup.
const FixedOrderRow kFixedOrderParams[] = {
    { 2, 5 },   { 2, 11 },  { 2, 35 },  { 2, 104 },  { 2, 105 }, { 12, 61 }, { 13, 9 },  { 13, 29 }, { 13, 50 },
    { 13, 51 }, { 13, 55 }, { 14, 5 },  { 14, 6 },   { 14, 7 },  { 14, 8 },  { 14, 27 }, { 14, 28 }, { 14, 69 },
    { 15, 26 }, { 15, 27 }, { 15, 28 }, { 15, 29 },  { 15, 30 }, { 15, 31 }, { 15, 32 }, { 15, 33 }, { 15, 69 },
    { 16, 3 },  { 16, 27 }, { 17, 2 },  { 18, 4 },   { 19, 4 },  { 22, 5 },  { 23, 49 }, { 23, 50 }, { 23, 51 },
    { 23, 52 }, { 23, 53 }, { 23, 54 }, { 23, 105 }, { 24, 35 }, { 38, 4 },  { 38, 9 },  { 38, 37 }, { 38, 38 },
};
}

const app::IdTextEntry NoteNames[] = {
    { 0, "C" },
    { 1, "C#" },
    { 2, "D" },
    { 3, "D#" },
    { 4, "E" },
    { 5, "F" },
    { 6, "F#" },
    { 7, "G" },
    { 8, "G#" },
    { 9, "A" },
    { 10, "A#" },
    { 11, "B" },
    { app::kIdTextEndMarker, nullptr },
};

// The position in the array is the value, so the order of the add calls must stay. 128 + 3 + 4 * 8
// gives 163 names, matching kControllerSourceCount; "FC 2 Sw 3" lands at 131 + 8 + 4 + 2 = 145.
juce::StringArray ControllerSourceNames()
{
    juce::StringArray names;
    for (int cc = 0; cc < 128; ++cc)
        names.add("CC #" + juce::String(cc));
    names.addArray({ "None", "Pedal 1", "Pedal 2" });
    for (int fc = 1; fc <= 4; ++fc)
    {
        for (int pedal = 1; pedal <= 4; ++pedal)
            names.add("FC " + juce::String(fc) + " Pedal " + juce::String(pedal));
        for (int sw = 1; sw <= 4; ++sw)
            names.add("FC " + juce::String(fc) + " Sw " + juce::String(sw));
    }
    return names;
}

bool IsFixedOrderParam(int blockType, int paramId)
{
    for (const auto& row : kFixedOrderParams)
        if (row.blockType == blockType && row.paramId == paramId)
            return true;
    return false;
}
}
