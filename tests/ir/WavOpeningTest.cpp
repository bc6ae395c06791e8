/*
 * Builds small WAV images in memory and checks how many channels they are said to claim and
 * whether opening them yields a reader. The helpers nest: Format and WithBits make a format
 * chunk's body, Samples makes silence, Wave wraps the chunks in a RIFF container, and Wave64 puts
 * a 64-bit size chunk in front and reuses Wave. One table of images drives the first test; the
 * second opens real files from disk.
 */
#include "IrTestWav.h"
#include "ir/WavOpening.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace
{
struct Chunk
{
    // Wave writes exactly four bytes of this, so a shorter kind needs trailing spaces, as in "fmt
    // ".
    const char* kind;
    juce::MemoryBlock body;
};

// A format chunk's body: the format tag and the channels, then rate 48000, 16-bit PCM framing, and for the
// extensible tag its extension with a channel mask.
juce::MemoryBlock Format(juce::uint16 tag, juce::uint16 channels, juce::uint32 mask = 0)
{
    juce::MemoryOutputStream out;
    out.writeShort(static_cast<short>(tag));
    out.writeShort(static_cast<short>(channels));
    out.writeInt(48000);
    // Unsigned arithmetic lets huge counts wrap instead of overflowing a signed int: 65535
    // channels would need 6291360000 bytes per second, more than 32 bits hold.
    out.writeInt(static_cast<int>(48000u * 2u * channels));
    out.writeShort(static_cast<short>(2 * channels));
    out.writeShort(16);
    if (tag == 0xfffe)
    {
        // Length of what follows: 2 + 4 + 16 = 22 bytes. With this field the body grows from 16 to
        // 40 bytes.
        out.writeShort(22);
        out.writeShort(16);
        out.writeInt(static_cast<int>(mask));
        const juce::uint8 pcm[16] = { 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71 };
        out.write(pcm, sizeof(pcm));
    }
    return out.getMemoryBlock();
}

// The format chunk's body with another sample size.
juce::MemoryBlock WithBits(juce::MemoryBlock format, juce::uint16 bits)
{
    // The sample size sits at offsets 14 and 15, low byte first. Frame size and byte rate stay
    // those of 16-bit samples, and the caller's block is untouched because this one came by value.
    static_cast<juce::uint8*>(format.getData())[14] = static_cast<juce::uint8>(bits & 0xFF);
    static_cast<juce::uint8*>(format.getData())[15] = static_cast<juce::uint8>(bits >> 8);
    return format;
}

juce::MemoryBlock Samples(size_t bytes)
{
    juce::MemoryBlock block(bytes, true);
    return block;
}

juce::MemoryBlock Wave(const char* riff, const std::vector<Chunk>& chunks)
{
    juce::MemoryOutputStream body;
    body.write("WAVE", 4);
    for (const auto& chunk : chunks)
    {
        body.write(chunk.kind, 4);
        // The size leaves out the pad byte that keeps the next chunk on an even offset: a 3-byte
        // body is written as size 3 and then 4 bytes.
        body.writeInt(static_cast<int>(chunk.body.getSize()));
        body << chunk.body;
        if (chunk.body.getSize() % 2 != 0)
            body.writeByte(0);
    }
    juce::MemoryOutputStream out;
    out.write(riff, 4);
    // Counts all that follows this field, pad bytes included. The mono case gives 4 + (8 + 16) +
    // (8 + 64) = 100.
    out.writeInt(static_cast<int>(body.getDataSize()));
    out << body.getMemoryBlock();
    return out.getMemoryBlock();
}

// A 64-bit header: its size chunk ("ds64") gives the RIFF and data lengths.
juce::MemoryBlock Wave64(juce::int64 dataLength, const std::vector<Chunk>& chunks)
{
    juce::MemoryOutputStream ds64;
    ds64.writeInt64(0x7fffffff);
    ds64.writeInt64(dataLength);
    ds64.writeInt64(0);
    ds64.writeInt(0);
    std::vector<Chunk> all { { "ds64", ds64.getMemoryBlock() } };
    all.insert(all.end(), chunks.begin(), chunks.end());
    auto wave = Wave("RF64", all);
    // All ones in the RIFF size, bytes 4 to 7, mean that the real length is in ds64. A data chunk
    // still carries its own 32-bit size.
    static_cast<juce::uint32*>(wave.getData())[1] = 0xffffffffu;
    return wave;
}

juce::MemoryBlock Reproducer()
{
    // A cut-off extensible header claiming 2046 channels, which JUCE's reader turned into channel kinds that do
    // not exist.
    const juce::uint8 bytes[] = { 'R', 'I', 'F', 'F', 0x64, 0, 0,    0x08, 'W',  'A',  'V',  'E',
                                  'f', 'm', 't', ' ', 0x10, 0, 0xf6, 0xff, 0xfe, 0xff, 0xfe, 0x07 };
    // The 24 bytes stop right after the channel count, 0x07fe or 2046, though the chunk's size
    // field claims 0xfff60010 bytes.
    return juce::MemoryBlock(bytes, sizeof(bytes));
}
}

TEST(WavOpening, FormatChunksAreCheckedBeforeJuceReadsThem)
{
    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
        // Expected even where opening is refused. When two format chunks disagree the larger
        // counts: 2 before the data and 3000 after it give 3000.
        int claimed;
        bool read;
    } cases[] = {
        { "mono", Wave("RIFF", { { "fmt ", Format(1, 1) }, { "data", Samples(64) } }), 1, true },
        { "stereo extensible", Wave("RIFF", { { "fmt ", Format(0xfffe, 2, 3) }, { "data", Samples(64) } }), 2, true },
        { "cut-off extensible claiming 2046", Reproducer(), 2046, false },
        { "extensible claiming 200", Wave("RIFF", { { "fmt ", Format(0xfffe, 200, 1) }, { "data", Samples(8) } }), 200,
          false },
        { "six channels", Wave("RIFF", { { "fmt ", Format(1, 6) }, { "data", Samples(48) } }), 6, false },
        { "nine-bit samples, which JUCE's reader opens but cannot convert",
          Wave("RIFF", { { "fmt ", WithBits(Format(1, 1), 9) }, { "data", Samples(64) } }), 1, false },
        { "a second format chunk after the data",
          Wave("RIFF", { { "fmt ", Format(1, 2) }, { "data", Samples(8) }, { "fmt ", Format(0xfffe, 3000) } }), 3000,
          false },
        { "format behind other chunks",
          Wave("RIFF", { { "junk", Samples(3) }, { "LIST", Samples(4) }, { "fmt ", Format(0xfffe, 65535) } }), 65535,
          false },
        { "no format chunk", Wave("RIFF", { { "data", Samples(8) } }), 0, false },
        { "not a WAV file", juce::MemoryBlock("RIFX1234WAVEfmt ", 16), 0, false },
        { "empty", juce::MemoryBlock(), 0, false },
        { "64-bit header", Wave64(8, { { "fmt ", Format(1, 1) }, { "data", Samples(8) } }), 1, true },
        { "64-bit header claiming 2046 after its data",
          Wave64(8, { { "fmt ", Format(1, 1) }, { "data", Samples(8) }, { "fmt ", Format(0xfffe, 2046) } }), 2046,
          false },
        { "64-bit data length past the end", Wave64(juce::int64(1) << 62, { { "fmt ", Format(1, 1) } }), 0, false },
    };
    for (const auto& c : cases)
    {
        juce::MemoryInputStream stream(c.bytes, false);
        EXPECT_EQ(ir::MostWavChannelsClaimed(stream), c.claimed) << c.name;
        // Counting has to leave the stream at its start, so that the same stream can then be read
        // from the beginning.
        EXPECT_EQ(stream.getPosition(), 0) << c.name;
        const auto opening = ir::OpenMonoOrStereoWav(std::make_unique<juce::MemoryInputStream>(c.bytes, false));
        EXPECT_EQ(opening.claimedChannels, c.claimed) << c.name;
        EXPECT_EQ(opening.reader != nullptr, c.read) << c.name;
        if (opening.reader != nullptr)
        {
            EXPECT_EQ(static_cast<int>(opening.reader->numChannels), c.claimed) << c.name;
        }
    }
    EXPECT_EQ(ir::OpenMonoOrStereoWav(nullptr).reader, nullptr);
}

TEST(WavOpening, FilesWrittenByJuceOpenAsTheyAre)
{
    testsupport::TempFolder folder;
    // Three channels make a file that is refused for its count, yet the count is still reported.
    for (int channels : { 1, 2, 3 })
    {
        const auto file = folder.child(juce::String(channels) + ".wav");
        ASSERT_TRUE(irtest::WriteWav(
            file, 44100.0, channels, 100, [](int, int) { return 0.25f; }, 24));
        const auto opening = ir::OpenMonoOrStereoWav(file.createInputStream());
        EXPECT_EQ(opening.claimedChannels, channels);
        ASSERT_EQ(opening.reader != nullptr, channels <= 2);
        if (opening.reader != nullptr)
        {
            EXPECT_EQ(static_cast<int>(opening.reader->numChannels), channels);
            EXPECT_EQ(opening.reader->lengthInSamples, 100);
        }
    }
}
