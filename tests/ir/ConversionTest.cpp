/*
 * Runs impulse responses through IrResampler's conversion and inspects the resulting cab image as
 * 32-bit words. An image starts with eight header words, whose byte 31 is a type marker, followed
 * by the samples as float bits. Tests build a record by hand, from a packed dump or from a WAV
 * file, convert it, and compare the samples, marker or name with values worked out separately. The
 * fixture's resampler holds the test key, which the velvet type needs.
 */
#include "IrTestSupport.h"
#include "IrTestWav.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/IrResampler.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <cmath>

namespace
{
class Conversion : public ::testing::Test
{
protected:
    // Samples are stored as raw doubles, the form the converter reads. A fileLength of 0 stands
    // for a source that reports no length of its own.
    ir::IR_IMPORT Record(const std::vector<double>& samples, int32_t source, int32_t fileLength = 0)
    {
        ir::IR_IMPORT record;
        record.Ok = true;
        record.Source = source;
        record.Name = "Test Cab";
        record.FileLength = fileLength;
        record.Samples.append(samples.data(), samples.size() * sizeof(double));
        return record;
    }

    // A failed conversion is reported but does not stop the test, so callers that index into the
    // result check its size first.
    std::vector<uint32_t> Convert(const ir::IR_IMPORT& record, int32_t mode, int32_t type)
    {
        juce::MemoryBlock out;
        EXPECT_TRUE(resampler.ConvertIrToCabSysex(&record, mode, type, out)) << resampler.LastError();
        return irtest::Words(out);
    }

    static std::vector<double> Samples(const std::vector<uint32_t>& image)
    {
        std::vector<double> samples;
        // Skipping the header turns a 2048-word image into 2040 samples.
        for (size_t i = ir::kCabHeaderWords; i < image.size(); ++i)
            samples.push_back(comm::WordToFloat(image[i]));
        return samples;
    }

    static std::vector<double> Impulse(size_t at, double value = 1.0)
    {
        std::vector<double> samples(65536, 0.0);
        samples[at] = value;
        return samples;
    }

    ir::IrResampler resampler { irtest::HandedKey() };
};

TEST_F(Conversion, WavToStandardCutsFadesAndNormalises)
{
    std::vector<double> wav(65536, 0.0);
    for (size_t i = 0; i < 3000; ++i)
        wav[i] = 0.25;
    const auto image = Convert(Record(wav, ir::IR_SOURCE_WAV, 3000), ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD);
    ASSERT_EQ(image.size(), 2048u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
    EXPECT_EQ(bytes[31], ir::MARKER_STANDARD);
    juce::String name;
    ir::GetCabIrName(image.data(), name);
    EXPECT_EQ(name, "Test Cab");

    double energy = 0.0;
    std::vector<double> expected(3000, 0.25);
    // The fade covers the last 64 samples of the file's own length, 3000 - 64 = 2936 onwards,
    // which lies beyond the 2040 samples the image keeps.
    for (size_t i = 0; i < 64; ++i)
        expected[2936 + i] *= resampler.FadeWindow()[i];
    // The divisor is the energy of all 3000 faded samples, not of the 2040 kept. Without the fade
    // it would be 3000 * 0.0625 = 187.5, so the fade shows in the output through this scale alone.
    for (double v : expected)
        energy += v * v;
    const auto samples = Samples(image);
    for (size_t i = 0; i < 2040; ++i)
        ASSERT_FLOAT_EQ(static_cast<float>(samples[i]), static_cast<float>(expected[i] / std::sqrt(energy))) << i;
}

TEST_F(Conversion, VelvetKeepsTheHeadAndEnciphersTheSamples)
{
    std::vector<double> wav(65536, 0.0);
    // A decaying seven-step sawtooth has content well past sample 1024, which gives the tail
    // something to carry.
    for (size_t i = 0; i < 3000; ++i)
        wav[i] = std::exp(-static_cast<double>(i) / 300.0) * ((i % 7) - 3.0);
    auto image = Convert(Record(wav, ir::IR_SOURCE_WAV, 3000), ir::IR_MODE_NONE, ir::CAB_TYPE_VELVET);
    ASSERT_EQ(image.size(), 2048u);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(image.data())[31], ir::MARKER_VELVET);
    const auto standard = Convert(Record(wav, ir::IR_SOURCE_WAV, 3000), ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD);
    EXPECT_NE(image[8], standard[8]);
    // Deciphering starts after the eight header words, because the header stays in the clear. It
    // works in place, so image holds plain samples from here on.
    ir::DecipherBlocks(image.data() + 8, 2040, irtest::TestKey());
    // The first 1024 samples must match the standard image bit for bit; past them the two types
    // differ.
    for (size_t i = 8; i < 8 + 1024; ++i)
        ASSERT_EQ(image[i], standard[i]) << i;
    // The tail carries the low-passed residual every 8th sample from 64 on.
    const auto tail = Samples(image);
    double tailEnergy = 0.0;
    // These are sample indices, so 1024 here is image word 1032.
    for (size_t i = 1024; i < 2040; ++i)
        tailEnergy += tail[i] * tail[i];
    EXPECT_GT(tailEnergy, 0.0);
    EXPECT_NEAR(resampler.VelvetFilter()[512], 0.11666666985472053, 1e-9);
}

TEST_F(Conversion, VelvetWithoutKeyIsRefusedWithAMessage)
{
    ir::IrResampler keyless { std::nullopt };
    juce::MemoryBlock out;
    const auto record = Record(Impulse(0), ir::IR_SOURCE_WAV, 100);
    EXPECT_FALSE(keyless.ConvertIrToCabSysex(&record, ir::IR_MODE_NONE, ir::CAB_TYPE_VELVET, out));
    // A refusal must leave no partial image in the output block.
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_TRUE(keyless.LastError().contains("IR_CIPHER_KEY"));
    // The missing key matters to the velvet type alone; the same record still converts to full
    // resolution, 65536 words of four bytes.
    EXPECT_TRUE(keyless.ConvertIrToCabSysex(&record, ir::IR_MODE_NONE, ir::CAB_TYPE_LUMEN, out));
    EXPECT_EQ(out.getSize(), 65536u * 4);
}

TEST_F(Conversion, DumpRecordsPassUnchangedAndKeptVelvetDumpsPassThrough)
{
    std::vector<uint32_t> image(2048, 0);
    ir::SetCabIrName(reinterpret_cast<uint8_t*>(image.data()), "Dumped");
    reinterpret_cast<uint8_t*>(image.data())[31] = ir::MARKER_STANDARD;
    // A sine of amplitude 1 has an energy far above 1, so any normalising on the way through would
    // change the words.
    for (size_t i = 8; i < 2048; ++i)
        image[i] = comm::FloatToWord(static_cast<float>(std::sin(0.01 * i)));
    comm::FirmwareVersionInfo firmware;
    firmware.model = 16;
    juce::MemoryBlock blob;
    ASSERT_TRUE(ir::PackCabSysexData(image.data(), 8192, 2, 1, firmware, nullptr, blob));

    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_SYSEX;
    resampler.ImportCabSysex(blob, record);
    ASSERT_TRUE(record.Ok);
    // Minimum phase is requested on purpose: a dump record must come back word for word whatever
    // the mode.
    EXPECT_EQ(Convert(record, ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_STANDARD), image);

    reinterpret_cast<uint8_t*>(image.data())[31] = ir::MARKER_VELVET;
    ASSERT_TRUE(ir::PackCabSysexData(image.data(), 8192, 2, 1, firmware, nullptr, blob));
    // The record is used again for a second import, so what the first one left has to go.
    record.Reset();
    resampler.ImportCabSysex(blob, record);
    ASSERT_EQ(record.Status, ir::IR_STATUS_VELVET_RAW);
    juce::MemoryBlock out;
    // The requested type is standard, yet the result equals the input, velvet marker included: a
    // dump kept in raw form is not converted.
    ASSERT_TRUE(resampler.ConvertIrToCabSysex(&record, ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD, out));
    EXPECT_EQ(irtest::Words(out), image);

    record.Reset();
    // After a reset the record has nothing to convert, and a null record is refused in the same
    // way.
    EXPECT_FALSE(resampler.ConvertIrToCabSysex(&record, ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD, out));
    EXPECT_FALSE(resampler.ConvertIrToCabSysex(nullptr, ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD, out));
}

TEST_F(Conversion, EmptyNameBecomesEmptyPadded)
{
    auto record = Record(Impulse(0), ir::IR_SOURCE_SYSEX);
    record.Name.clear();
    const auto image = Convert(record, ir::IR_MODE_NONE, ir::CAB_TYPE_STANDARD);
    // Five letters and 26 spaces fill the 31 bytes ahead of the type marker at byte 31.
    EXPECT_EQ(juce::String(reinterpret_cast<const char*>(image.data()), 31),
              "EMPTY" + juce::String::repeatedString(" ", 26));
}

TEST_F(Conversion, TrimFollowsTheThresholdRule)
{
    struct Case
    {
        size_t peakAt;
        double before; // value at peakAt - 1
        size_t expectedPeak;
    };
    // With pure zeros ahead of it, the peak stays at 300. A value of 0.009 at index 299 counts as
    // the start, so 299 moves to 0 and the peak to 1. A peak already at 1 does not move.
    const Case cases[] = { { 300, 0.0, 300 }, { 300, 0.009, 1 }, { 1, 0.0, 1 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.peakAt);
        auto samples = Impulse(c.peakAt);
        // This needs peakAt to be at least 1, since 0 - 1 would wrap to a huge index.
        samples[c.peakAt - 1] = c.before;
        const auto out =
            Samples(Convert(Record(samples, ir::IR_SOURCE_IR_FILE), ir::IR_MODE_TRIM, ir::CAB_TYPE_STANDARD));
        EXPECT_EQ(std::max_element(out.begin(), out.end()) - out.begin(), static_cast<long>(c.expectedPeak));
    }
}

TEST_F(Conversion, MinimumPhaseMovesADelayedImpulseToZero)
{
    const auto out =
        Samples(Convert(Record(Impulse(500), ir::IR_SOURCE_IR_FILE), ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_STANDARD));
    // A delayed impulse has a flat magnitude spectrum, and the minimum-phase signal with that
    // spectrum is an impulse at 0. Its energy is 1, so normalising leaves the height alone.
    EXPECT_NEAR(out[0], 1.0, 1e-6);
    for (size_t i = 1; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 0.0, 1e-6) << i;

    auto processed = Record(Impulse(500), ir::IR_SOURCE_IR_FILE);
    // A record flagged as processed skips the minimum-phase step, so the impulse stays at 500.
    processed.PreProcessed = true;
    EXPECT_EQ(Samples(Convert(processed, ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_STANDARD))[500], 1.0);
    EXPECT_EQ(Samples(Convert(Record(Impulse(500), ir::IR_SOURCE_WAV, 65536), ir::IR_MODE_MINIMUM_PHASE,
                              ir::CAB_TYPE_LUMEN))[500],
              1.0)
        << "no minimum phase for full resolution";
}

TEST_F(Conversion, SilenceAndSpectralNullsStayFinite)
{
    // Silence has zero energy to divide by and zero magnitudes to take a logarithm of; the output
    // must be exact zeros rather than NaN in each mode and type.
    std::vector<double> silence(65536, 0.0);
    for (int type : { ir::CAB_TYPE_STANDARD, ir::CAB_TYPE_LUMEN })
        for (int mode : { ir::IR_MODE_NONE, ir::IR_MODE_TRIM, ir::IR_MODE_MINIMUM_PHASE })
        {
            const auto out = Samples(Convert(Record(silence, ir::IR_SOURCE_WAV, 4000), mode, type));
            for (double v : out)
                ASSERT_EQ(v, 0.0);
        }
    // 1, 1 has an exact null at the Nyquist bin.
    auto pair = Impulse(10);
    pair[11] = 1.0;
    const auto out =
        Samples(Convert(Record(pair, ir::IR_SOURCE_IR_FILE), ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_STANDARD));
    double energy = 0.0;
    for (double v : out)
    {
        ASSERT_TRUE(std::isfinite(v));
        energy += v * v;
    }
    // The raw pair has an energy of 2, so a value near 1 shows that scaling still works with the
    // spectral null present.
    EXPECT_NEAR(energy, 1.0, 1e-3);
}

TEST_F(Conversion, WavFileToFullResolutionImage)
{
    testsupport::TempFolder folder;
    const auto file = folder.child("Long.wav");
    // The file is longer than the 65536 samples a record holds, so reading also has to cut it.
    ASSERT_TRUE(irtest::WriteWav(file, 48000.0, 1, 70000, [](int, int i) { return i == 0 ? 1.0f : 0.0f; }));
    ir::IR_IMPORT record;
    record.Source = ir::IR_SOURCE_WAV;
    resampler.ReadWavIr(file, record);
    ASSERT_TRUE(record.Ok);
    const auto image = Convert(record, ir::IR_MODE_MINIMUM_PHASE, ir::CAB_TYPE_LUMEN);
    ASSERT_EQ(image.size(), 65536u);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(image.data())[31], ir::MARKER_LUMEN);
    // The impulse at frame 0 lands in word 8, the first after the header, with its height
    // unchanged.
    EXPECT_EQ(comm::WordToFloat(image[8]), 1.0f);
}
}
