#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_core/juce_core.h>
#include <array>
#include <vector>

namespace device
{
constexpr int kFcCategoryCount = 14;
constexpr int kFcMaxFunctions = 6;
constexpr int kFcMaxParameters = 6;

// One switch function of a category: its parameter labels (null where the function has none).
struct FcFunctionRecord
{
    juce::uint32 kind = 0;
    std::array<const char*, kFcMaxParameters> labels {};
    juce::uint32 labelCount = 0;
};

// One category of switch functions as a firmware band offers it.
struct FcCategoryRecord
{
    juce::uint32 categoryId = 0;
    std::vector<FcFunctionRecord> functions;
    std::vector<const char*> functionNames;

    juce::uint32 FunctionCount() const { return (juce::uint32) functions.size(); }
};

// The firmware bands of the foot-controller tables.
enum class FcBand
{
    A, // below 12.04
    B, // 12.04 to below 19.02
    C, // 19.02 to below 19.09
    D, // 19.09 to below 32.07
    E // 32.07 on
};

FcBand FcBandOf(const comm::FirmwareVersionInfo& firmware);
// Null for a category the band lacks or one out of range.
const FcCategoryRecord* FcCategoryOf(FcBand band, int category);
// Null when the band has no label there (or the indices are out of range).
const char* FcParameterLabel(FcBand band, int category, int function, int parameter);

// One value of a switch function: its range, the name of each step (none for a number typed in; an empty name
// is a step not offered), its default and its flag (1 for the limits the device checks against each other).
struct FcValueDef
{
    int minimum = 0;
    int maximum = 0;
    std::vector<juce::String> names;
    int defaultValue = 0;
    int flag = 0;

    bool IsNumeric() const { return names.empty(); }
};

// The mini-display choices and the values (as many as the function has labels) of one switch function.
struct FcFunctionDefinition
{
    std::vector<juce::String> displayNames;
    std::vector<FcValueDef> values;
};

// Null for a category the band lacks, a function past its list, or indices out of range.
const FcFunctionDefinition* FcFunctionDefinitionOf(FcBand band, int category, int function);
// The effect ids that a block function's value 1 indexes on the Kestrel with the band's tables: 104 entries
// from 32.07, 102 from 19.09, 100 before. The list length always follows the function tables' own gates.
const std::vector<int>& FcBlockEffectIds(FcBand band);
}
