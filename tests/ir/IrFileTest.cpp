/*
 * Builds IR files in memory or on disk and reads them back with the test key. The checks rely on a
 * fixed layout: a 64-byte name, the sample count at byte 64, a flag at byte 112 and 32-bit float
 * samples from byte 176. Some tests patch single bytes of a built file to see how the reader
 * reacts.
 */
#include "IrTestSupport.h"
#include "ir/IrFile.h"
#include "ir/IrFileImport.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace
{
std::vector<double> Ramp(uint32_t count)
{
    std::vector<double> samples(count);
    // The steps are multiples of 1/8192, which a 32-bit float holds exactly, so samples survive
    // storage as floats and can be compared for equality.
    for (uint32_t i = 0; i < count; ++i)
        samples[i] = static_cast<float>(i) / 8192.0 - 0.5;
    return samples;
}

TEST(IrFile, WritesAndReadsBack)
{
    const auto key = irtest::HandedKey();
    const auto samples = Ramp(8192);
    juce::MemoryBlock file;
    ASSERT_TRUE(ir::BuildIrFile("My Cab", samples.data(), 8192, key, file));
    // 176 header bytes plus 8192 samples of four bytes.
    EXPECT_EQ(file.getSize(), 32944u);
    EXPECT_EQ(static_cast<const uint8_t*>(file.getData())[63], ' ');

    juce::MemoryBlock out;
    uint32_t count = 0;
    // Starting from 7 shows that the reader really wrote the 0 checked below.
    uint8_t flag = 7;
    juce::String name;
    ASSERT_TRUE(ir::DecipherIrFile(file, out, &count, &flag, name, key));
    EXPECT_EQ(count, 8192u);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(name, "My Cab");
    ASSERT_EQ(out.getSize(), 8192u * sizeof(double));
    EXPECT_EQ(std::vector<double>(static_cast<const double*>(out.getData()),
                                  static_cast<const double*>(out.getData()) + 8192),
              samples);

    // Setting the flag byte must surface as PreProcessed on the imported record.
    static_cast<uint8_t*>(file.getData())[112] = 1;
    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_IR_FILE;
    ASSERT_TRUE(ir::ImportIrFile(file, record, key));
    EXPECT_TRUE(record.Ok);
    EXPECT_TRUE(record.PreProcessed);
    EXPECT_EQ(record.NativeLength, 8192);
}

TEST(IrFile, CountPastTheEndAndMissingKeyFail)
{
    juce::MemoryBlock out;
    juce::String name;
    {
        const auto key = irtest::HandedKey();
        const auto samples = Ramp(64);
        juce::MemoryBlock file;
        ASSERT_TRUE(ir::BuildIrFile("x", samples.data(), 64, key, file));
        // The file holds 64 samples, so 65 is the smallest false claim. The largest one, times
        // four bytes, no longer fits in 32 bits, so the size check has to hold there too.
        for (uint32_t claimed : { 65u, 0x10000u, 0xFFFFFFFFu })
        {
            std::memcpy(static_cast<uint8_t*>(file.getData()) + 64, &claimed, 4);
            EXPECT_FALSE(ir::DecipherIrFile(file, out, nullptr, nullptr, name, key)) << claimed;
        }
        // 67 bytes end inside the count field, and 115 bytes end before the header does.
        EXPECT_FALSE(ir::DecipherIrFile(juce::MemoryBlock(67), out, nullptr, nullptr, name, key));
        EXPECT_FALSE(ir::DecipherIrFile(juce::MemoryBlock(115), out, nullptr, nullptr, name, key));
        // A zeroed header alone claims no samples, which is valid and gives empty output.
        EXPECT_TRUE(ir::DecipherIrFile(juce::MemoryBlock(176, true), out, nullptr, nullptr, name, key));
        EXPECT_EQ(out.getSize(), 0u);
    }
    EXPECT_FALSE(ir::DecipherIrFile(juce::MemoryBlock(176, true), out, nullptr, nullptr, name, std::nullopt));
    juce::MemoryBlock built;
    EXPECT_FALSE(ir::BuildIrFile("x", nullptr, 0, std::nullopt, built));
}

TEST(IrFile, WriteReplacesTheTargetWhole)
{
    const auto key = irtest::HandedKey();
    testsupport::TempFolder folder;
    const auto target = folder.child("Cab.ir");
    ASSERT_TRUE(target.replaceWithText("old"));
    const auto samples = Ramp(16);
    EXPECT_TRUE(ir::WriteIrFile(target, "Cab", samples.data(), 16, key).isEmpty());
    EXPECT_EQ(target.getSize(), 176 + 64);
    // A single file in the folder shows that writing leaves no temporary file behind.
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFiles), 1);
}
}
