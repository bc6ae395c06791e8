/*
 * Fills an import record from a mono or stereo WAV stream, with the samples as doubles in blocks
 * of kWavFrames frames per channel. The file overload only opens the stream and takes the name;
 * the stream overload checks the channels, reads, stores and then resamples to 48 kHz where the
 * file's rate differs. Failures are reported through Ok and Status, not by exceptions or a return
 * value.
 */
#include "ir/IrResampler.h"
#include "ir/WavOpening.h"
#include "app/PlainFile.h"
#include <juce_audio_formats/juce_audio_formats.h>

namespace ir
{
namespace
{
void StoreChannel(const float* channel, juce::MemoryBlock& block)
{
    block.reset();
    block.setSize(kWavFrames * sizeof(double), true);
    auto* samples = static_cast<double*>(block.getData());
    for (int32_t i = 0; i < kWavFrames; ++i)
        samples[i] = static_cast<double>(channel[i]);
}

void Resample(juce::MemoryBlock& block, int32_t count, const double* table, double a)
{
    // The output starts as kWavFrames zeros, so the block keeps its full size and ends in silence
    // when count is smaller.
    std::vector<double> out(kWavFrames, 0.0);
    PolyphaseResample(static_cast<const double*>(block.getData()), kWavFrames, out.data(), count, table, a);
    block.replaceAll(out.data(), out.size() * sizeof(double));
}
}

void IrResampler::ReadWavIr(const juce::File& file, IR_IMPORT& record)
{
    // A null stream is passed on, not handled here: with no reader and no claimed channels the
    // other overload reports it as unreadable.
    auto stream = app::IsPlainFile(file) ? std::make_unique<juce::FileInputStream>(file) : nullptr;
    if (stream != nullptr && !stream->openedOk())
        stream.reset();
    ReadWavIr(std::move(stream), file.getFileNameWithoutExtension(), record);
}

void IrResampler::ReadWavIr(std::unique_ptr<juce::InputStream> stream, const juce::String& name, IR_IMPORT& record)
{
    record.Ok = true;
    auto opening = OpenMonoOrStereoWav(std::move(stream));
    const auto& reader = opening.reader;
    // A null reader has two causes, told apart by the claimed channels: 0 to 2 means the stream
    // did not read as a WAV file, while a claim of 6, say, falls through to the channel status
    // below.
    if (reader == nullptr && opening.claimedChannels <= 2)
    {
        record.Ok = false;
        record.Status = IR_STATUS_WAV_UNREADABLE;
    }
    else if (reader == nullptr || (reader->numChannels != 1 && reader->numChannels != 2))
    {
        record.Ok = false;
        record.Status = IR_STATUS_WAV_CHANNELS;
    }
    else
    {
        const int channels = static_cast<int>(reader->numChannels);
        record.NumChannels = channels;
        if (channels == 2)
        {
            record.Stereo = true;
            record.Channel = 3;
        }
        record.FileLength = static_cast<int32_t>(juce::jlimit<juce::int64>(0, INT32_MAX, reader->lengthInSamples));
        record.NativeLength = kWavFrames;

        juce::AudioBuffer<float> buffer(channels, kWavFrames);
        buffer.clear();
        // A failed read drops whatever had arrived, so the record then holds silence and Ok stays
        // true.
        if (!reader->read(&buffer, 0, kWavFrames, 0, true, channels == 2))
            buffer.clear();
        StoreChannel(buffer.getReadPointer(0), record.Samples);
        if (channels == 2)
            StoreChannel(buffer.getReadPointer(1), record.Samples2);

        const double rate = reader->sampleRate;
        // Zero, negative and non-finite rates leave the samples as read, since no ratio can be
        // formed from them.
        if (rate != 48000.0 && rate > 0.0 && std::isfinite(rate))
        {
            const double a = 1.0 - rate / 48000.0;
            // At 96000 Hz the ratio halves the count and a is -1. At 24000 Hz a is 0.5 and the
            // count is capped at kWavFrames, because the output buffer holds no more.
            const int32_t count = rate < 48000.0 ? kWavFrames : static_cast<int32_t>(48000.0 / rate * kWavFrames);
            Resample(record.Samples, count, m_table.data(), a);
            if (channels == 2)
                Resample(record.Samples2, count, m_table.data(), a);
        }
    }
    // Set on failure too, so a rejected file can still be named.
    record.Name = name;
    record.FromFile = true;
}
}
