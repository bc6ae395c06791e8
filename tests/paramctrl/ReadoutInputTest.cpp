/*
 * Checks how a readout turns wheel movement into change codes and typed one-based text into raw
 * numbers.
 */
#include "paramctrl/widgets/ReadoutInput.h"
#include <gtest/gtest.h>

using namespace paramctrl;

TEST(ReadoutInput, WheelCodes)
{
    struct Case
    {
        float delta;
        bool reversed;
        uint32_t mode;
        bool fine;
        uint32_t code;
    };
    // Down gives 5 and up gives 7, with 0 counting as up; fine adds 1. Mode 2 swaps coarse and
    // fine, and reversed swaps the direction.
    const Case cases[] = {
        { -1.0f, false, 1, false, 5 }, { 0.0f, false, 1, false, 7 }, { 1.0f, false, 1, false, 7 },
        { -1.0f, false, 1, true, 6 },  { 1.0f, false, 1, true, 8 },  { -1.0f, false, 2, false, 6 },
        { -1.0f, true, 1, false, 7 },  { 1.0f, false, 2, true, 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadoutWheelCode(c.delta, c.reversed, c.mode, c.fine), c.code)
            << c.delta << " " << c.reversed << " " << c.mode << " " << c.fine;
}

TEST(ReadoutInput, OneBasedNumbers)
{
    EXPECT_EQ(OneBasedRaw("12", 1), 11);
    EXPECT_EQ(OneBasedRaw("5x", 1), 4);
    EXPECT_EQ(OneBasedRaw("1", 1), 0);
    // 0 - 1 wraps to 0xFFFF in 16 bits.
    EXPECT_EQ(OneBasedRaw("", 1), 0xFFFF) << "no digits reads as 0, less the base";
}
