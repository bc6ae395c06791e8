#pragma once
#include <juce_audio_formats/juce_audio_formats.h>
#include <memory>

namespace ir
{
// The most channels any format chunk of a WAV stream claims, found by the walk JUCE's WAV reader makes over
// the chunks; 0 when the stream does not start as a WAV file or has no format chunk. The stream is left where
// it was.
int MostWavChannelsClaimed(juce::InputStream& stream);

// A WAV file opened for reading.
struct WavOpening
{
    // Null when the stream is missing, does not read as a WAV file or claims more than two channels.
    std::unique_ptr<juce::AudioFormatReader> reader;
    // What MostWavChannelsClaimed found.
    int claimedChannels = 0;
};

// The one way the program opens WAV files of any origin. Their format chunks are checked before JUCE's reader
// sees them: for a header claiming many channels that reader builds a channel layout of channel kinds that do
// not exist. Only mono and stereo files are read.
WavOpening OpenMonoOrStereoWav(std::unique_ptr<juce::InputStream> stream);
}
