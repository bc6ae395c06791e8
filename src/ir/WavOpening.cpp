#include "ir/WavOpening.h"

namespace ir
{
namespace
{
constexpr int kMaxReadChannels = 2;

// The sample sizes JUCE's reader converts; it opens a file of any other size and asserts as it reads the samples.
bool IsReadSampleSize(unsigned int bits)
{
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

int ChunkName(const char* name)
{
    return static_cast<int>(juce::ByteOrder::littleEndianInt(name));
}

// The chunk kinds JUCE's reader reads; after any other chunk that has no content it stops its walk.
bool IsReadChunk(int kind)
{
    for (const char* name :
         { "fmt ", "data", "bext", "smpl", "inst", "INST", "cue ", "axml", "iXML", "LIST", "acid", "Trkn" })
        if (kind == ChunkName(name))
            return true;
    return false;
}

// The walk of JUCE 7's WavAudioFormatReader over the chunks after "WAVE", noting each format chunk's channels.
int WalkChunks(juce::InputStream& in)
{
    bool rf64 = false;
    juce::uint64 end = 0;
    const auto first = in.readInt();
    if (first == ChunkName("RF64"))
    {
        in.skipNextBytes(4);
        rf64 = true;
    }
    else if (first == ChunkName("RIFF"))
    {
        const auto length = static_cast<juce::uint64>(static_cast<juce::uint32>(in.readInt()));
        end = length + static_cast<juce::uint64>(in.getPosition());
    }
    else
        return 0;

    const auto riffStart = in.getPosition();
    if (in.readInt() != ChunkName("WAVE"))
        return 0;
    juce::int64 dataLength = 0;
    if (rf64 && in.readInt() == ChunkName("ds64"))
    {
        const auto length = static_cast<juce::uint32>(in.readInt());
        if (length < 28)
            return 0;
        const auto chunkEnd = in.getPosition() + length + (length & 1);
        end = static_cast<juce::uint64>(in.readInt64()) + static_cast<juce::uint64>(riffStart);
        dataLength = in.readInt64();
        // A data length beyond any stream would carry the walk's position past the 64-bit range.
        if (dataLength > in.getTotalLength())
            return 0;
        in.setPosition(chunkEnd);
    }

    int most = 0;
    while (static_cast<juce::uint64>(in.getPosition()) < end && !in.isExhausted())
    {
        const auto kind = in.readInt();
        const auto length = static_cast<juce::uint32>(in.readInt());
        auto chunkEnd = in.getPosition() + length + (length & 1);
        if (kind == ChunkName("fmt "))
        {
            in.skipNextBytes(2);
            most = juce::jmax(most, static_cast<int>(static_cast<juce::uint16>(in.readShort())));
        }
        else if (kind == ChunkName("data") && rf64 && dataLength > 0)
            chunkEnd = in.getPosition() + dataLength + (dataLength & 1);
        else if (!IsReadChunk(kind) && chunkEnd <= in.getPosition())
            break;
        in.setPosition(chunkEnd);
    }
    return most;
}
}

int MostWavChannelsClaimed(juce::InputStream& stream)
{
    const auto start = stream.getPosition();
    const int most = WalkChunks(stream);
    stream.setPosition(start);
    return most;
}

WavOpening OpenMonoOrStereoWav(std::unique_ptr<juce::InputStream> stream)
{
    WavOpening opening;
    if (stream == nullptr)
        return opening;
    opening.claimedChannels = MostWavChannelsClaimed(*stream);
    if (opening.claimedChannels < 1 || opening.claimedChannels > kMaxReadChannels)
        return opening;
    juce::WavAudioFormat format;
    opening.reader.reset(format.createReaderFor(stream.release(), true));
    if (opening.reader != nullptr && !IsReadSampleSize(opening.reader->bitsPerSample))
        opening.reader.reset();
    return opening;
}
}
