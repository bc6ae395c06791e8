/*
 * The tests look up foot controller function definitions by firmware band, category and function,
 * and compare them with the label tables and with hand-written expectations. The first test sweeps
 * the whole table for agreement in counts; the later ones pin single values, display choices and
 * block names where bands differ. A lookup that finds nothing returns null, so each definition is
 * asserted before it is dereferenced.
 */
#include "device/FootControllerTables.h"
#include <gtest/gtest.h>

namespace
{
using device::FcBand;

// The sweep below covers just the bands listed here, so a new band has to be added to be checked.
constexpr FcBand kBands[] = { FcBand::A, FcBand::B, FcBand::C, FcBand::D, FcBand::E };

// Every function of every band has as many value definitions as labels, and each named range one name a step.
TEST(FootControllerDefinitions, AgreeWithTheLabelsInEveryBand)
{
    for (const auto band : kBands)
        for (int category = 0; category < device::kFcCategoryCount; ++category)
        {
            const auto* record = device::FcCategoryOf(band, category);
            // A null record means that the band does not have this category, so there is nothing
            // to compare.
            if (record == nullptr)
                continue;
            for (int function = 0; function < static_cast<int>(record->FunctionCount()); ++function)
            {
                const auto* definition = device::FcFunctionDefinitionOf(band, category, function);
                ASSERT_NE(definition, nullptr) << static_cast<int>(band) << " " << category << "/" << function;
                EXPECT_EQ(definition->values.size(), record->functions[static_cast<size_t>(function)].labelCount)
                    << static_cast<int>(band) << " " << category << "/" << function;
                EXPECT_FALSE(definition->displayNames.empty());
                for (const auto& value : definition->values)
                {
                    // Both ends of a range count: -4 to 4 makes 4 - (-4) + 1 = 9 steps and needs
                    // nine names. A typed number has no names at all.
                    const int steps = value.IsNumeric() ? 0 : value.maximum - value.minimum + 1;
                    EXPECT_EQ(static_cast<int>(value.names.size()), steps)
                        << static_cast<int>(band) << " " << category << "/" << function;
                }
            }
        }
}

// One expected value definition. The first four members select it, with value counting from 0, and
// the rest describe it. lastName is not looked at when firstName is null.
struct ValueCase
{
    FcBand band;
    int category, function, value;
    int minimum, maximum, defaultValue, flag;
    const char* firstName; // null for a typed number
    const char* lastName;
};

TEST(FootControllerDefinitions, ValueSpotChecksPerBand)
{
    // The first name belongs to the minimum, not to 0: in band E, value 4 of 4/3 runs from 1 to 3
    // and is named "B" to "D", while band B goes on to 4 and "E". Rows that repeat an address with
    // another band mark where the bands differ.
    const ValueCase cases[] = {
        { FcBand::E, 1, 0, 0, 0, 51, 0, 0, nullptr, nullptr }, // bank, typed
        { FcBand::E, 1, 2, 3, 0, 51, 51, 1, nullptr, nullptr }, // upper bank limit, flagged
        { FcBand::E, 2, 4, 3, 0, 511, 511, 1, nullptr, nullptr }, // preset limit
        { FcBand::E, 3, 2, 0, -4, 4, 1, 0, "-4", "+4" }, // signed steps
        { FcBand::E, 4, 0, 0, 0, 103, 0, 0, "Amp 1", "X-Over 2" }, // 104 blocks
        { FcBand::D, 4, 0, 0, 0, 101, 0, 0, "Amp 1", "X-Over 2" }, // without NAM
        { FcBand::C, 4, 1, 0, 0, 99, 0, 0, "Amp 1", "X-Over 2" }, // without Dyn Dist either
        { FcBand::E, 4, 1, 2, 0, 2, 0, 0, "Off", "Previous Channel" },
        { FcBand::B, 4, 1, 2, 0, 1, 0, 0, "ON", "OFF" }, // "Smart Bypass" before 19.02
        { FcBand::E, 4, 3, 3, 0, 4, 0, 1, "A", "E" },
        { FcBand::E, 4, 3, 4, 1, 3, 3, 0, "B", "D" },
        { FcBand::B, 4, 3, 4, 1, 4, 4, 1, "B", "E" },
        { FcBand::E, 5, 2, 1, 0, 4, 0, 0, "-2 dB", "0 dB" },
        { FcBand::A, 5, 2, 1, 0, 3, 0, 0, "-2 dB", "+2 dB" },
        { FcBand::E, 6, 0, 0, 1, 9, 0, 0, "Layout 1", "Layout 9" },
        { FcBand::E, 9, 0, 0, 1, 24, 1, 0, "PP# 1", "PP# 24" },
        { FcBand::E, 11, 2, 2, 1, 4, 1, 0, "1", "4" }, // lower limit unflagged
        { FcBand::E, 12, 2, 3, 1, 32, 32, 1, "1", "32" },
    };
    for (const auto& c : cases)
    {
        const auto* definition = device::FcFunctionDefinitionOf(c.band, c.category, c.function);
        ASSERT_NE(definition, nullptr) << c.category << "/" << c.function;
        // This has to stop the test, because the next line indexes the vector without a check of
        // its own.
        ASSERT_LT(c.value, static_cast<int>(definition->values.size())) << c.category << "/" << c.function;
        const auto& value = definition->values[static_cast<size_t>(c.value)];
        // The value is printed counting from 1, so index 3 appears as "value 4" in a failure
        // message.
        const auto where = std::to_string(static_cast<int>(c.band)) + " " + std::to_string(c.category) + "/"
                           + std::to_string(c.function) + " value " + std::to_string(c.value + 1);
        EXPECT_EQ(value.minimum, c.minimum) << where;
        EXPECT_EQ(value.maximum, c.maximum) << where;
        EXPECT_EQ(value.defaultValue, c.defaultValue) << where;
        EXPECT_EQ(value.flag, c.flag) << where;
        EXPECT_EQ(value.IsNumeric(), c.firstName == nullptr) << where;
        // front() and back() are undefined on an empty vector. A named range without names does
        // not slip through, since the sweep above fails on its count.
        if (c.firstName != nullptr && !value.names.empty())
        {
            EXPECT_EQ(value.names.front(), c.firstName) << where;
            EXPECT_EQ(value.names.back(), c.lastName) << where;
        }
    }
}

// The expected display choices of one function in one band.
struct DisplayCase
{
    FcBand band;
    int category, function;
    std::vector<juce::String> names;
};

TEST(FootControllerDefinitions, DisplayChoicesPerBand)
{
    // The lists are compared whole, so order and length matter: for 1/2, band B has no "Current"
    // and its "Custom" moves from index 3 to 2. A function without a real choice still has one
    // entry, "--", which meets the sweep's demand for a list that is not empty.
    const DisplayCase cases[] = {
        { FcBand::E, 1, 2, { "Action", "Destination", "Current", "Custom" } },
        { FcBand::B, 1, 2, { "Action", "Destination", "Custom" } },
        { FcBand::B, 4, 2, { "Both Channels", "Destination Channel", "Current Channel", "Custom" } },
        { FcBand::A, 4, 2, { "Both Channels", "Destination Channel", "Custom" } },
        { FcBand::A, 2, 3, { "Destination Name", "Both P#", "Both #", "Destination #", "Custom" } },
        { FcBand::E, 9, 0, { "--" } },
    };
    for (const auto& c : cases)
    {
        const auto* definition = device::FcFunctionDefinitionOf(c.band, c.category, c.function);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->displayNames, c.names)
            << static_cast<int>(c.band) << " " << c.category << "/" << c.function;
    }
}

// One entry in the block list that a function of category 4 offers as its first value.
struct BlockNameCase
{
    FcBand band;
    int function; // 0 "Bypass", else a channel function
    int index;
    const char* name; // "" where the list offers nothing
};

TEST(FootControllerDefinitions, BlockListsNameTheirEntries)
{
    // An index has a meaning only within its band: 63 is "NAM 1" in band E but "Out 1" in band D.
    // It may also depend on the function, as index 10 is empty for "Bypass" and "Controllers" for
    // a channel function. Entries that are not offered keep their place under an empty name, so
    // the ones after them do not shift.
    const BlockNameCase cases[] = {
        { FcBand::E, 0, 10, "" },
        { FcBand::E, 1, 10, "Controllers" },
        { FcBand::E, 0, 25, "" },
        { FcBand::E, 2, 25, "FB Send 1" },
        { FcBand::E, 0, 63, "NAM 1" },
        { FcBand::D, 0, 63, "Out 1" },
        { FcBand::C, 0, 19, "Enhance 1" },
        { FcBand::B, 0, 23, "FB Send 1" },
        { FcBand::B, 0, 75, "Realtime Analyzer 1" },
        { FcBand::B, 0, 83, "Scene MIDI" },
        { FcBand::B, 0, 51, "" },
        { FcBand::E, 0, 84, "RingMod 1" },
    };
    for (const auto& c : cases)
    {
        const auto* definition = device::FcFunctionDefinitionOf(c.band, 4, c.function);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->values[0].names[static_cast<size_t>(c.index)], c.name)
            << static_cast<int>(c.band) << " function " << c.function << " index " << c.index;
    }
    // These sizes must stay in step with the block ranges checked above: 104 ids go with a maximum
    // of 103, 102 with 101 and 100 with 99.
    EXPECT_EQ(device::FcBlockEffectIds(FcBand::E).size(), 104u);
    EXPECT_EQ(device::FcBlockEffectIds(FcBand::D).size(), 102u);
    EXPECT_EQ(device::FcBlockEffectIds(FcBand::C).size(), 100u);
    EXPECT_EQ(device::FcBlockEffectIds(FcBand::A).size(), 100u);
}

TEST(FootControllerDefinitions, OutOfRangeHasNoDefinition)
{
    // Indexes beyond either end give null, and so does an address that is valid in another band:
    // 11/0 fails here for band B, though band E has functions in category 11.
    EXPECT_EQ(device::FcFunctionDefinitionOf(FcBand::E, 14, 0), nullptr);
    EXPECT_EQ(device::FcFunctionDefinitionOf(FcBand::E, -1, 0), nullptr);
    EXPECT_EQ(device::FcFunctionDefinitionOf(FcBand::E, 1, 3), nullptr);
    EXPECT_EQ(device::FcFunctionDefinitionOf(FcBand::E, 1, -1), nullptr);
    EXPECT_EQ(device::FcFunctionDefinitionOf(FcBand::B, 11, 0), nullptr);
    EXPECT_EQ(device::FcFunctionDefinitionOf(FcBand::B, 5, 4), nullptr); // "Scene Level+Save" came with 19.02
}
}
