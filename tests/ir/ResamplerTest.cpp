/*
 * Tests the polyphase resampler's coefficient table, its output for sines and impulses, and the
 * WAV reader built on it. Signal tests call PolyphaseResample directly and compare with the same
 * sine computed at 48 kHz. Reader tests write a file into a temporary folder, read it into a
 * record, and check samples and metadata, including what is filled in when reading fails.
 */
#include "IrTestWav.h"
#include "ir/IrResampler.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <cmath>

namespace
{
class Resampler : public ::testing::Test
{
protected:
    // No key is needed, since nothing here is enciphered.
    ir::IrResampler resampler { std::nullopt };
    testsupport::TempFolder folder;
};

TEST_F(Resampler, TableRowsHaveUnitGainAndMirror)
{
    const double* table = resampler.ResampleTable();
    for (int p = 0; p < ir::kResamplePhases; ++p)
    {
        const double* row = table + p * ir::kResampleTaps;
        long double sum = 0.0L;
        for (int k = 0; k < ir::kResampleTaps; ++k)
            sum += row[k];
        // Taps that sum to 1 keep a constant signal at its level whichever phase is used.
        ASSERT_NEAR(static_cast<double>(sum), 1.0, 1e-15) << p;
        for (int k = 0; k < ir::kResampleTaps && p > 0; ++k)
        {
            // Row p read forwards equals row 2048 - p read backwards: tap 0 of row 1 matches tap
            // 63 of row 2047. Row 0 is left out because its partner would be row 2048.
            ASSERT_NEAR(row[k], table[(2048 - p) * ir::kResampleTaps + 63 - k], 1e-12);
        }
    }
    // The centre of the 64 taps is tap 32, which the equal-rate test below also relies on.
    EXPECT_EQ(std::max_element(table, table + 64) - table, 32);
    EXPECT_DOUBLE_EQ(resampler.FadeWindow()[0], 1.0);
}

TEST_F(Resampler, SineFrom44100KeepsItsShape)
{
    const double rate = 44100.0;
    std::vector<double> in(65536), out(65536);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = std::sin(2.0 * M_PI * 1000.0 * i / rate);
    // The last argument is 1 minus the input samples consumed per output sample, here 1 - 0.91875
    // = 0.08125. It is 0 for equal rates and negative when downsampling.
    ir::PolyphaseResample(in.data(), 65536, out.data(), 65536, resampler.ResampleTable(), 1.0 - rate / 48000.0);
    double signal = 0.0, noise = 0.0;
    // Away from both ends, where the window is cut.
    for (size_t n = 100; n < 60000; ++n)
    {
        const double want = std::sin(2.0 * M_PI * 1000.0 * n / 48000.0);
        signal += want * want;
        noise += (out[n] - want) * (out[n] - want);
    }
    // 60 dB means the error has less than a millionth of the signal's energy.
    EXPECT_GT(10.0 * std::log10(signal / noise), 60.0);
}

TEST_F(Resampler, DownsamplingClampsOnTheInputLength)
{
    std::vector<double> in(65536), out(32768);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = std::sin(2.0 * M_PI * 1000.0 * i / 96000.0);
    // At 96 kHz each output consumes two inputs, so 65536 samples yield 32768 and the last
    // argument is -1.
    ir::PolyphaseResample(in.data(), 65536, out.data(), 32768, resampler.ResampleTable(), 1.0 - 2.0);
    // Output 32700 is centred on input 65400, which still leaves room for the taps before the
    // input ends.
    for (size_t n = 100; n < 32700; ++n)
        ASSERT_NEAR(out[n], std::sin(2.0 * M_PI * 1000.0 * n / 48000.0), 1e-3) << n;
}

TEST_F(Resampler, EqualRatesUseTheCentredRow)
{
    std::vector<double> in(256, 0.0), out(256);
    in[100] = 1.0;
    ir::PolyphaseResample(in.data(), 256, out.data(), 256, resampler.ResampleTable(), 0.0);
    for (int n = 0; n < 256; ++n)
    {
        const int k = 100 - n + 32; // tap that weights input 100 for output n
        const auto at = static_cast<size_t>(n);
        // Input 100 lies under a tap for outputs 69 to 132 alone. The others are compared with
        // themselves, so the check rests on those 64.
        const double want = (k >= 0 && k < 64 && n <= 256 - 33) ? resampler.ResampleTable()[k] : out[at];
        ASSERT_NEAR(out[at], want, 1e-15) << n;
    }
}

TEST_F(Resampler, ReadsMono48kWavAsIs)
{
    const auto file = folder.child("Mono Cab.wav");
    ASSERT_TRUE(irtest::WriteWav(file, 48000.0, 1, 1000, [](int, int i) { return static_cast<float>(i) / 1000.0f; }));
    ir::IR_IMPORT record;
    resampler.ReadWavIr(file, record);
    ASSERT_TRUE(record.Ok);
    EXPECT_EQ(record.Name, "Mono Cab");
    EXPECT_TRUE(record.FromFile);
    EXPECT_EQ(record.FileLength, 1000);
    // The record is padded with zeros to its full length, while FileLength keeps the 1000 frames
    // really read.
    EXPECT_EQ(record.NativeLength, 65536);
    EXPECT_EQ(record.NumChannels, 1);
    EXPECT_EQ(record.Channel, 1);
    ASSERT_EQ(record.SampleCount(), 65536u);
    // The expected value repeats the float division used for writing, so equality can be exact.
    EXPECT_EQ(record.SampleData()[999], static_cast<double>(999.0f / 1000.0f));
    EXPECT_EQ(record.SampleData()[1000], 0.0);
}

TEST_F(Resampler, ReadsStereoAndResamples96k)
{
    const auto file = folder.child("wide.wav");
    ASSERT_TRUE(irtest::WriteWav(
        file, 96000.0, 2, 70000,
        [](int c, int i) {
            // The channels have opposite signs, so swapping or mixing them would show.
            return static_cast<float>((c == 0 ? 0.5 : -0.5) * std::sin(2.0 * M_PI * 500.0 * i / 96000.0));
        },
        24));
    ir::IR_IMPORT record;
    resampler.ReadWavIr(file, record);
    ASSERT_TRUE(record.Ok);
    EXPECT_TRUE(record.Stereo);
    EXPECT_EQ(record.Channel, 3);
    EXPECT_EQ(record.NumChannels, 2);
    ASSERT_EQ(record.Samples2.getSize(), 65536u * sizeof(double));
    const auto* left = record.SampleData();
    const auto* right = static_cast<const double*>(record.Samples2.getData());
    // Stops short of 32768, where the resampled signal ends; the step of 97 samples the range
    // instead of testing each value.
    for (int n = 100; n < 32700; n += 97)
    {
        const double want = 0.5 * std::sin(2.0 * M_PI * 500.0 * n / 48000.0);
        ASSERT_NEAR(left[n], want, 1e-3) << n;
        ASSERT_NEAR(right[n], -want, 1e-3) << n;
    }
    // 70000 frames would give 35000 at 48 kHz. Zeros from 32768 on show that the input is cut to
    // 65536 before it is resampled.
    for (int n = 32768; n < 65536; ++n)
        ASSERT_EQ(left[n], 0.0);
}

TEST_F(Resampler, RefusesOtherChannelCountsAndNonWavFiles)
{
    const auto six = folder.child("six.wav");
    ASSERT_TRUE(irtest::WriteWav(
        six, 48000.0, 6, 100, [](int, int) { return 0.1f; }, 16));
    ir::IR_IMPORT record;
    resampler.ReadWavIr(six, record);
    EXPECT_FALSE(record.Ok);
    EXPECT_EQ(record.Status, ir::IR_STATUS_WAV_CHANNELS);
    // Name and origin are filled in even on failure, so the refused file can still be identified.
    EXPECT_EQ(record.Name, "six");
    EXPECT_TRUE(record.FromFile);

    const auto text = folder.child("notes.wav");
    ASSERT_TRUE(text.replaceWithText("not a wave file"));
    // Resetting between reads keeps one file's status from passing for the next one's.
    record.Reset();
    resampler.ReadWavIr(text, record);
    EXPECT_FALSE(record.Ok);
    EXPECT_EQ(record.Status, ir::IR_STATUS_WAV_UNREADABLE);
    EXPECT_EQ(record.Name, "notes");

    record.Reset();
    // A file that does not exist gets the same status as one that is not a WAV.
    resampler.ReadWavIr(folder.child("missing.wav"), record);
    EXPECT_EQ(record.Status, ir::IR_STATUS_WAV_UNREADABLE);
}
}
