/*
 * Provides the WAV files that the import tests read, filled from a function of channel and frame.
 */
#pragma once
#include <juce_audio_formats/juce_audio_formats.h>
#include <functional>

namespace irtest
{
// Writes a float WAV file of the given rate and channels; sample(channel, index) gives the values.
inline bool WriteWav(const juce::File& file, double rate, int channels, int frames,
                     const std::function<float(int, int)>& sample, int bits = 32)
{
    // FileOutputStream appends to an existing file, so an old one has to go first.
    file.deleteFile();
    juce::WavAudioFormat format;
    auto stream = std::make_unique<juce::FileOutputStream>(file);
    if (!stream->openedOk())
        return false;
    std::unique_ptr<juce::AudioFormatWriter> writer(
        format.createWriterFor(stream.get(), rate, static_cast<unsigned int>(channels), bits, {}, 0));
    if (writer == nullptr)
        return false;
    // The writer owns the stream once it is created, so the pointer lets go here to avoid a double
    // delete. On failure above, the stream is still ours and is freed.
    stream.release();
    juce::AudioBuffer<float> buffer(channels, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buffer.setSample(c, i, sample(c, i));
    return writer->writeFromAudioSampleBuffer(buffer, 0, frames);
}
}
