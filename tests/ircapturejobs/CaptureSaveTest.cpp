#include "CaptureTestSupport.h"
#include "ir/IrFile.h"
#include "ircapturejobs/CaptureExport.h"
#include "support/TempFolder.h"

using capturetest::CaptureOverEngine;

// The name message carries the location in the device's bank code: newer model-16 firmware numbers the user
// banks from 0, older firmware takes the bank number; names stay 7-bit.
TEST(CaptureSaveMessages, TheNameMessageCarriesTheBankCodeAndA7BitName)
{
    const struct
    {
        uint32_t firmware;
        uint16_t bank;
        juce::String name;
        uint8_t low, high;
        const char* sent;
    } cases[] = {
        { 20, 3, "My Cab", 0x02, 0x08, "My Cab" },
        { 16, 3, "My Cab", 0x02, 0x18, "My Cab" },
        { 20 | 0x40, 6, "Beta", 0x02, 0x10, "Beta" },
        { 20, 2, "   ", 0x02, 0x00, "unnamed" },
        { 20, 2, juce::String(juce::CharPointer_UTF8("Caf\xc3\xa9 \xe2\x82\xac")), 0x02, 0x00, "Caf? ?" },
    };
    for (const auto& c : cases)
    {
        const auto location = ircapturejobs::CaptureLocation(16, c.firmware, { c.bank, 2 });
        const auto message = ircapturejobs::BuildCaptureNameMessage(16, location, ircapturejobs::CaptureNameOf(c.name));
        ASSERT_EQ(message.getRawDataSize(), 41);
        const auto* data = message.getRawData();
        EXPECT_EQ(data[5], 0x3F);
        EXPECT_EQ(data[6], c.low) << c.sent;
        EXPECT_EQ(data[7], c.high) << c.sent;
        juce::String name;
        for (int i = 8; i < 39 && data[i] != 0; ++i)
        {
            EXPECT_LT(data[i], 0x80);
            name << juce::String::charToString(static_cast<juce::juce_wchar>(data[i]));
        }
        EXPECT_EQ(name, c.sent);
    }
    const auto full = ircapturejobs::BuildCaptureNameMessage(16, 0, juce::String::repeatedString("x", 40));
    EXPECT_EQ(full.getRawData()[38], 'x') << "31 characters fill the field";
}

// Saving to the third slot of the second user bank stores the capture under its name on the device and reads
// the name back; committing a name before any save sends nothing.
TEST_F(CaptureOverEngine, SavingStoresTheCaptureAndReadsItsNameBack)
{
    Device().SetFirmware(20, 0);
    session->CommitName("Early", 20);
    EXPECT_TRUE(session->Conversation().GetPending().empty());

    ASSERT_TRUE(CycleUntil(
        [this] { return session->GetStatus() == 0 && session->GetState() == ircapturejobs::CaptureState::Idle; }));
    session->StartTestOrCapture(true);
    ASSERT_TRUE(CycleUntil([this] { return !session->GetSamples().empty(); }));

    juce::String readBack;
    session->onNameReadBack = [&](const juce::String& name, juce::uint32) { readBack = name; };
    session->SaveTo({ 3, 2 }, "  My Cab ", 20);
    // The device answers the read-back from the location it was asked for: only 3 x 1024 + 2 holds the name.
    ASSERT_TRUE(CycleUntil([&] { return readBack.isNotEmpty(); }));
    EXPECT_EQ(readBack, "My Cab");
    EXPECT_EQ(Device().Tally().CommandCount(75), 1);
    Device().WithState([](emulator::DeviceState& state) {
        EXPECT_EQ(state.cabNames[3074], "My Cab");
        EXPECT_EQ(state.cabDumps.count(3074), 1u);
    });

    // A later commit renames the slot saved last.
    session->CommitName("Renamed", 20);
    EXPECT_FALSE(session->Conversation().GetPending().empty());
}

namespace
{
class CaptureExportFiles : public ::testing::Test
{
protected:
    const ir::CaptureKey key = capturetest::TestKey();

    static juce::MemoryBlock Dump()
    {
        const auto frames = emulator::BuildCabDump(16, 5 * 1024, std::vector<uint32_t>(2048, 7u));
        const auto bytes = emulator::JoinFrames(frames);
        return juce::MemoryBlock(bytes.data(), bytes.size());
    }
    static std::vector<double> Samples(uint32_t count)
    {
        std::vector<double> samples(count);
        for (uint32_t i = 0; i < count; ++i)
            samples[i] = 0.5 * std::sin(i * 0.01);
        return samples;
    }

    testsupport::TempFolder folder;
};
}

// The export writes the dump byte for byte and an .ir file of 176 + 4n bytes that reads back to the samples and
// the name, for a standard and a full-resolution capture.
TEST_F(CaptureExportFiles, TheSyxIsTheDumpAndTheIrReadsBack)
{
    for (const uint32_t count : { 8192u, 65536u })
    {
        const auto syx = folder.child("My Cab.syx");
        const auto samples = Samples(count);
        ASSERT_EQ(ircapturejobs::ExportCaptureFiles(syx, "My Cab", Dump(), samples, key), "");
        juce::MemoryBlock written;
        ASSERT_TRUE(syx.loadFileAsData(written));
        EXPECT_EQ(written, Dump());
        juce::MemoryBlock irFile;
        ASSERT_TRUE(folder.child("My Cab.ir").loadFileAsData(irFile));
        EXPECT_EQ(irFile.getSize(), 176u + 4u * count);
        uint32_t stored = 0;
        std::memcpy(&stored, static_cast<const uint8_t*>(irFile.getData()) + 64, 4);
        EXPECT_EQ(stored, count);

        juce::MemoryBlock read;
        uint32_t readCount = 0;
        uint8_t flag = 1;
        juce::String name;
        ASSERT_TRUE(ir::DecipherIrFile(irFile, read, &readCount, &flag, name, key));
        EXPECT_EQ(readCount, count);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(name, "My Cab");
        const auto* values = static_cast<const double*>(read.getData());
        EXPECT_EQ(values[123], static_cast<double>(static_cast<float>(samples[123])));
    }
}

// A folder that cannot be written keeps the old files and says why; without the cipher key the .ir file is not
// written and the message says so.
TEST_F(CaptureExportFiles, FailuresAreReportedAndKeepTheOldFiles)
{
    const auto blocked = folder.child("blocked");
    ASSERT_TRUE(blocked.createDirectory());
    const auto syx = blocked.getChildFile("Old.syx");
    ASSERT_TRUE(syx.replaceWithText("old"));
    ASSERT_TRUE(blocked.setReadOnly(true));
    const auto error = ircapturejobs::ExportCaptureFiles(syx, "Old", Dump(), Samples(8192), key);
    blocked.setReadOnly(false);
    if (::geteuid() != 0)
    {
        EXPECT_TRUE(error.startsWith("Unable to write exported sysex file: ")) << error;
        EXPECT_EQ(syx.loadFileAsString(), "old");
    }

    const auto keyless =
        ircapturejobs::ExportCaptureFiles(folder.child("Keyless.syx"), "Keyless", Dump(), Samples(8192), std::nullopt);
    EXPECT_TRUE(keyless.startsWith("Unable to write encrypted ir file: ")) << keyless;
    EXPECT_FALSE(folder.child("Keyless.ir").exists());
}
