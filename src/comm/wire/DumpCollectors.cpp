/*
 * Rebuilds dump images from received messages and checks that the messages form a complete dump.
 * Preset, cab and IR dumps go through CollectWordDump, which is driven by a DumpLayout and ends in
 * a checksum test; block dumps go through BlockCollector, which compares a value count instead and
 * also serves block files. Both rely on Classify to give a message its role. The image is filled
 * while the messages are walked, so after a false result it may be partly written and must not be
 * used.
 */
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/ReplyMatching.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/SysExScanner.h"
#include "comm/wire/WordChecksums.h"
#include <initializer_list>
#include <limits>

namespace comm
{
namespace
{
// The roles a message may play in one dump kind.
struct DumpLayout
{
    // The list refers to an array it does not own. That array lasts as long as a layout
    // initialised with braces, as the constants below are, but not past an assignment.
    std::initializer_list<uint8_t> requests;
    uint8_t header;
    uint8_t data;
    uint8_t footer;
    bool skipsStatus;
};

enum class Step
{
    Fail,
    Header,
    Data,
    Footer,
    Skip
};

Step Classify(const juce::MidiMessage& message, const DumpLayout& layout)
{
    const SysExFrameReader frame(message);
    if (!frame.IsFrame())
        return Step::Fail;
    const uint8_t f = frame.Function();
    if (f == layout.header)
        return Step::Header;
    if (f == layout.data)
        return Step::Data;
    if (f == layout.footer)
        return Step::Footer;
    // Where the layout does not allow status messages, one of them fails the dump like any foreign
    // function.
    if (f == FN_STATUS && layout.skipsStatus)
        return Step::Skip;
    return Step::Fail;
}

bool RequestAndCountFit(const CompletedDump& dump, const DumpLayout& layout)
{
    const uint8_t r = RequestFunctionOf(dump.request);
    bool requestFits = false;
    for (uint8_t accepted : layout.requests)
        requestFits = requestFits || (r == accepted);
    // The sign is tested before the cast, as -1 would turn into a huge size_t. The count must
    // match exactly, skipped status messages included.
    return requestFits && dump.expectedReplies >= 0 && dump.replies.size() == static_cast<size_t>(dump.expectedReplies);
}

// Shifts instead of copying memory, so the bytes come out the same on any host: the 16-bit word
// 0x1234 is stored as 34 12.
template <typename Word>
void AppendLittleEndian(juce::MemoryBlock& block, const std::vector<Word>& words)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * sizeof(Word));
    for (Word word : words)
        for (size_t b = 0; b < sizeof(Word); ++b)
            bytes.push_back(static_cast<uint8_t>(word >> (8 * b)));
    block.append(bytes.data(), bytes.size());
}

// Reads the words back from the collected bytes in the order AppendLittleEndian wrote them. Word
// must be the type the data was appended with, as its size also picks the 16-bit or 32-bit
// checksum. A dump without words passes only with a checksum of 0.
template <typename Word>
bool ChecksumMatches(const juce::MemoryBlock& data, uint32_t checksum)
{
    const size_t wordCount = data.getSize() / sizeof(Word);
    if (wordCount == 0)
        return checksum == 0;
    const auto* bytes = static_cast<const uint8_t*>(data.getData());
    std::vector<Word> words(wordCount);
    for (size_t i = 0; i < wordCount; ++i)
    {
        uint32_t word = 0;
        for (size_t b = 0; b < sizeof(Word); ++b)
            word |= static_cast<uint32_t>(bytes[i * sizeof(Word) + b]) << (8 * b);
        words[i] = static_cast<Word>(word);
    }
    if constexpr (sizeof(Word) == 2)
        return XorChecksum16(words.data(), wordCount) == checksum;
    else
        return XorChecksum32(words.data(), wordCount) == checksum;
}

// Walks a word dump: a header restarts the data, data messages append their words, the last footer's
// checksum is kept. Ends with the checksum test.
template <typename Word, typename OnHeader, typename ParseData, typename ParseFooter>
bool CollectWordDump(const CompletedDump& dump, const DumpLayout& layout, juce::MemoryBlock& data, OnHeader onHeader,
                     ParseData parseData, ParseFooter parseFooter)
{
    if (!RequestAndCountFit(dump, layout))
        return false;

    bool sawHeader = false;
    bool sawFooter = false;
    uint32_t checksum = 0;
    std::vector<Word> words;
    for (const juce::MidiMessage& reply : dump.replies)
    {
        switch (Classify(reply, layout))
        {
            case Step::Fail: return false;
            case Step::Skip: break;
            case Step::Header:
                if (!onHeader(reply))
                    return false;
                // Drops what came before this header, including what the caller's image held, so
                // only data after the last header counts.
                data.reset();
                sawHeader = true;
                break;
            case Step::Data:
                if (!parseData(reply, words))
                    return false;
                AppendLittleEndian(data, words);
                break;
            case Step::Footer:
                if (!parseFooter(reply, checksum))
                    return false;
                sawFooter = true;
                break;
        }
    }
    // All three tests are needed: without a header data was never reset, and without a footer the
    // checksum would still be its initial 0, which an empty dump would match.
    return sawHeader && sawFooter && ChecksumMatches<Word>(data, checksum);
}

const DumpLayout kPresetLayout { { FN_PRESET_REQUEST }, FN_PRESET_HEADER, FN_PRESET_DATA, FN_PRESET_FOOTER, false };
// FN_IR_CAPTURE_REQUEST is accepted here and in the next layout, so either kind of dump may answer
// a capture request; the header function tells the two apart.
const DumpLayout kCabLayout {
    { FN_CAB_REQUEST, FN_IR_CAPTURE_REQUEST }, FN_CAB_HEADER, FN_CAB_DATA, FN_CAB_FOOTER, true
};
const DumpLayout kLumenLayout {
    { FN_LUMEN_IR_REQUEST, FN_IR_CAPTURE_REQUEST }, FN_LUMEN_IR_HEADER, FN_LUMEN_IR_DATA, FN_LUMEN_IR_FOOTER, true
};
const DumpLayout kBlockLayout { { FN_BLOCK_REQUEST }, FN_BLOCK_HEADER, FN_BLOCK_DATA, FN_BLOCK_FOOTER, false };

// Block dumps: header, data and footer messages in any order; the header's count must match the
// values collected.
class BlockCollector
{
public:
    explicit BlockCollector(BlockDumpImage& image) : m_image(image) {}

    bool Add(const juce::MidiMessage& message)
    {
        switch (Classify(message, kBlockLayout))
        {
            case Step::Header:
            {
                BlockDumpHeader header;
                if (!ParseBlockDumpHeader(message, header))
                    return false;
                m_image.blockId = header.blockId;
                m_image.flagBit0 = header.flagBit0;
                m_image.flagBit1 = header.flagBit1;
                m_image.flagBit2 = header.flagBit2;
                m_image.flagValue = header.flagValue;
                m_announced = header.valueCount;
                m_sawHeader = true;
                return true;
            }
            case Step::Data:
                if (!ParseBlockDumpData(message, m_values))
                    return false;
                m_image.values.insert(m_image.values.end(), m_values.begin(), m_values.end());
                return true;
            // Accepted but not recorded: a block dump can be complete without a footer, as the
            // value count is its test.
            case Step::Footer: return true;
            case Step::Skip:
            case Step::Fail: break;
        }
        return false;
    }

    // An announced 300 is met by data messages of 256 and 44 values; one value more or less leaves
    // the dump incomplete.
    bool Complete() const { return m_sawHeader && m_image.values.size() == m_announced; }

private:
    // Not owned: the image must outlive the collector, and its values must be empty at the start,
    // since Add appends to them and Complete counts the total.
    BlockDumpImage& m_image;
    std::vector<uint16_t> m_values;
    size_t m_announced = 0;
    bool m_sawHeader = false;
};
}

bool ParsePresetDump(const CompletedDump& dump, PresetDumpImage& image)
{
    const auto onHeader = [&image](const juce::MidiMessage& message) {
        PresetDumpHeader header;
        if (!ParsePresetDumpHeader(message, header))
            return false;
        image.header = { header.field0, header.field1, header.wordCount, 0 };
        return true;
    };
    // Presets are made of 16-bit words, while the cab and IR dumps below use 32-bit words.
    return CollectWordDump<uint16_t>(dump, kPresetLayout, image.data, onHeader, ParsePresetDumpData,
                                     ParsePresetDumpFooter);
}

bool ParseCabDump(const CompletedDump& dump, CabDumpImage& image)
{
    const auto onHeader = [&image](const juce::MidiMessage& message) {
        CabDumpHeader header;
        if (!ParseCabDumpHeader(message, header))
            return false;
        image.cabNumber = header.cabNumber;
        return true;
    };
    return CollectWordDump<uint32_t>(dump, kCabLayout, image.data, onHeader, ParseCabDumpData, ParseCabDumpFooter);
}

bool ParseLumenIrDump(const CompletedDump& dump, LumenIrDumpImage& image)
{
    const auto onHeader = [&image](const juce::MidiMessage& message) {
        LumenIrHeader header;
        if (!ParseLumenIrHeader(message, header))
            return false;
        image.field0 = header.field0;
        image.field1 = header.field1;
        return true;
    };
    return CollectWordDump<uint32_t>(dump, kLumenLayout, image.data, onHeader, ParseLumenIrData, ParseLumenIrFooter);
}

bool ParseBlockDump(const CompletedDump& dump, BlockDumpImage& image)
{
    if (!RequestAndCountFit(dump, kBlockLayout))
        return false;
    BlockCollector collector(image);
    for (const juce::MidiMessage& reply : dump.replies)
        if (!collector.Add(reply))
            return false;
    return collector.Complete();
}

// A file has no request or expected reply count, so the scan and the header's value count take
// their place. A file in which the scan finds no messages fails because no header was seen.
bool ParseBlockFile(const uint8_t* bytes, size_t length, BlockDumpImage& image)
{
    SysExScanner scanner;
    if (!scanner.Init(bytes, length, MODEL_SCAN_MAKER))
        return false;
    BlockCollector collector(image);
    size_t offset = 0;
    size_t size = 0;
    // The range is an offset into the scanner's data, and its size is checked first because
    // MidiMessage takes it as an int.
    while (scanner.NextRange(offset, size))
        if (size > static_cast<size_t>(std::numeric_limits<int>::max())
            || !collector.Add(juce::MidiMessage(scanner.Data() + offset, static_cast<int>(size))))
            return false;
    return collector.Complete();
}
}
