/*
 * Imports generated WAV files as user cabs and compares the dump the emulator stored with the
 * image left in the resampler. Identification comes first, since the firmware version decides
 * which form of dump is sent. ImportUserCabFromFile converts the file and starts the upload, and
 * RunToEnd then carries that operation to its end. The remaining checks cover imports that must be
 * refused before an operation starts.
 */
#include "DeviceTestFixture.h"
#include "device/CabBanks.h"
#include "device/CabImport.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/IrResampler.h"
#include "emulator/DeviceState.h"
#include "support/TempFolder.h"
#include <juce_audio_formats/juce_audio_formats.h>
#include <gtest/gtest.h>

namespace
{
// A WAV or cab image imported into a user cab slot of the emulated Kestrel through the cab formats.
class CabImportFromIr : public devicetest::DeviceModelFixture
{
protected:
    static constexpr int kSlot = 3;

    void UseFirmware(int major)
    {
        // The model learns the version during identification, so this has to run before
        // Identify().
        Device().Emulator().WithState([major](emulator::DeviceState& state) { state.identity.firmwareMajor = major; });
    }

    void NameScratchpad()
    {
        // Each scratchpad slot starts as "EMPTY" with 255, so the name and type read back after an
        // import cannot be left over from the set-up.
        juce::Array<device::CabNameEntry> entries;
        for (int i = 0; i < device::kScratchpadCabSlots; ++i)
            entries.add({ "EMPTY", 255 });
        manager->SetScratchpadCabNames(entries);
    }

    juce::File WriteWav(const juce::String& name)
    {
        const auto file = folder.child(name);
        juce::WavAudioFormat format;
        auto stream = std::make_unique<juce::FileOutputStream>(file);
        std::unique_ptr<juce::AudioFormatWriter> writer(format.createWriterFor(stream.get(), 44100.0, 1, 24, {}, 0));
        // The writer deletes the stream it was created with, so the unique_ptr gives it up here;
        // keeping it would delete the stream twice.
        stream.release();
        juce::AudioBuffer<float> buffer(1, 4000);
        // A decaying cosine serves as the impulse response. Its envelope is 1/e at sample 200 and
        // about 2e-9 at the last one, below one 24-bit step, so the file ends in silence.
        for (int i = 0; i < 4000; ++i)
            buffer.setSample(0, i, static_cast<float>(std::exp(-i / 200.0) * std::cos(0.2 * i)));
        writer->writeFromAudioSampleBuffer(buffer, 0, 4000);
        // The writer is destroyed on return, which completes the WAV header and closes the file
        // before the caller imports it.
        return file;
    }

    // The words of the dump the emulator stored for the slot, parsed back.
    juce::MemoryBlock StoredWords(bool fullResolution, int number)
    {
        // The bytes are copied out inside the callback, so the parsing below works on a copy of
        // its own. A number without a dump leaves them empty.
        emulator::Bytes stored;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& dumps = fullResolution ? state.fullResIrDumps : state.cabDumps;
            const auto found = dumps.find(number);
            if (found != dumps.end())
                stored = found->second;
        });
        juce::MemoryBlock words;
        ir::ParseCabSysex(stored.data(), stored.size(), words);
        return words;
    }

    // Built without a key, which the velvet test relies on.
    ir::IrResampler resampler { std::nullopt };
    testsupport::TempFolder folder;
};

TEST_F(CabImportFromIr, WavBecomesAFullResolutionUploadOnCurrentFirmware)
{
    ASSERT_TRUE(Identify());
    NameScratchpad();
    juce::String error;
    ASSERT_TRUE(device::ImportUserCabFromFile(*manager, resampler, device::CAB_BANK_SCRATCHPAD, kSlot,
                                              WriteWav("Bright Room.wav"), ir::IR_MODE_TRIM, ir::CAB_TYPE_STANDARD,
                                              error))
        << error;
    const juce::MemoryBlock image = resampler.ImageBuffer();
    ASSERT_TRUE(RunToEnd(device::OP_IMPORT_USER_CAB));
    EXPECT_EQ(manager->Operations().Get(device::OP_IMPORT_USER_CAB).m_result, app::kStateMachineCompleted);
    // Full-resolution dumps are keyed by bank and slot in one number, with 16384 numbers to a
    // bank, so slot 3 lies three past the start of its bank.
    EXPECT_EQ(StoredWords(true, device::CAB_BANK_SCRATCHPAD * 16384 + kSlot), image);

    juce::String name;
    juce::uint32 type = 0;
    manager->GetCabBankInfo(device::CAB_BANK_SCRATCHPAD, kSlot, name, type);
    // The slot takes the file name without its extension.
    EXPECT_EQ(name, "Bright Room");
    EXPECT_EQ(type, 0u) << "a standard image";
}

TEST_F(CabImportFromIr, OlderFirmwareTakesAStandardDumpAndRefusesOtherBanks)
{
    UseFirmware(20);
    ASSERT_TRUE(Identify());
    juce::String error;
    ASSERT_TRUE(device::ImportUserCabFromFile(*manager, resampler, device::CAB_BANK_USER_1, kSlot, WriteWav("Old.wav"),
                                              ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_STANDARD, error))
        << error;
    const juce::MemoryBlock image = resampler.ImageBuffer();
    ASSERT_TRUE(RunToEnd(device::OP_IMPORT_USER_CAB));
    EXPECT_EQ(manager->Operations().Get(device::OP_IMPORT_USER_CAB).m_result, app::kStateMachineCompleted);
    // Standard dumps live in a map of their own and are keyed differently: slot 3 of this bank is
    // 2048 + 3 = 2051.
    EXPECT_EQ(StoredWords(false, 2048 + kSlot), image);

    juce::MemoryBlock sysex;
    // The first call offers a good image to a bank that is refused, the second a 100-byte block to
    // a bank that worked above, so bank and size are each shown to be a reason for refusal.
    EXPECT_FALSE(manager->PrepareCabUpload(device::CAB_BANK_FACTORY_1, 0, image, false, sysex));
    EXPECT_FALSE(manager->PrepareCabUpload(device::CAB_BANK_USER_1, 0, juce::MemoryBlock(100), false, sysex));
    EXPECT_FALSE(manager->ImportUserCab(device::CAB_BANK_LEGACY, 0, image));
}

TEST_F(CabImportFromIr, VelvetWithoutKeyIsRefusedBeforeAnyTraffic)
{
    ASSERT_TRUE(Identify());
    juce::String error;
    EXPECT_FALSE(device::ImportUserCabFromFile(*manager, resampler, device::CAB_BANK_USER_1, 0, WriteWav("V.wav"),
                                               ir::IR_MODE_NONE, ir::CAB_TYPE_VELVET, error));
    EXPECT_TRUE(error.contains("IR_CIPHER_KEY"));
    // This file was never written, so the import has nothing to read.
    EXPECT_FALSE(device::ImportUserCabFromFile(*manager, resampler, device::CAB_BANK_USER_1, 0,
                                               folder.child("none.syx"), ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD,
                                               error));
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
}
}
