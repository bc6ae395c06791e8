#include "ir/CabImage.h"
#include <gtest/gtest.h>
#include <array>

namespace
{
TEST(CabNames, ReadsTrimmedNameAndRefusesUnprintableStart)
{
    std::array<uint32_t, 8> header {};
    auto* bytes = reinterpret_cast<uint8_t*>(header.data());
    const char text[] = " My Cab ";
    std::copy(text, text + 8, bytes);
    bytes[31] = 0x80;
    juce::String name;
    ASSERT_TRUE(ir::GetCabIrName(header.data(), name));
    EXPECT_EQ(name, "My Cab");
    bytes[0] = 0x01;
    ASSERT_TRUE(ir::GetCabIrName(header.data(), name));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_FALSE(ir::GetCabIrName(nullptr, name));
}

TEST(CabNames, WritesPaddedNameAndKeepsMarker)
{
    std::array<uint8_t, 32> header {};
    header[31] = 0xB0;
    ir::SetCabIrName(header.data(), "0123456789012345678901234567890123456789");
    EXPECT_EQ(juce::String(reinterpret_cast<const char*>(header.data()), 31), "0123456789012345678901234567890");
    EXPECT_EQ(header[31], 0xB0);
    ir::SetCabIrName(header.data(), "AB");
    EXPECT_EQ(juce::String(reinterpret_cast<const char*>(header.data()), 31),
              "AB" + juce::String::repeatedString(" ", 29));
    EXPECT_EQ(header[31], 0xB0);
}

TEST(CabNames, PadsAndCleans)
{
    EXPECT_EQ(ir::PadIrName("EMPTY", 0), "EMPTY" + juce::String::repeatedString(" ", 27));
    EXPECT_EQ(ir::PadIrName("EMPTY", 1).length(), 64);
    EXPECT_TRUE(ir::PadIrName("", 3).isEmpty());

    std::array<uint8_t, 68> file {};
    const char text[] = "  Cab \xE9  ";
    std::copy(text, text + sizeof(text) - 1, file.begin());
    juce::String name;
    ASSERT_TRUE(ir::CleanIrFileName(file.data(), 68, name));
    EXPECT_EQ(name, juce::String("  Cab ") + juce::String::charToString(0xE9));
    EXPECT_FALSE(ir::CleanIrFileName(file.data(), 67, name));
}
}
