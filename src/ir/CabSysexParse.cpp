#include "ir/CabSysex.h"
#include "ir/CaptureCipher.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/SysExScanner.h"
#include "comm/wire/WordChecksums.h"
#include <vector>

namespace ir
{
namespace
{
constexpr uint32_t kCaptureWords = 8192;

// The function bytes of one dump kind; the header and end marks are shared between kinds.
struct DumpFunctions
{
    uint8_t header;
    uint8_t data;
    uint8_t end;
};

struct ParseState
{
    std::vector<uint32_t> words;
    bool headerSeen = false;
    bool endSeen = false;
    uint32_t standardCount = 0;
    uint32_t lumenCount = 0;
    uint32_t captureCount = 0;
};

bool CheckEnd(const juce::MidiMessage& message, ParseState& state, uint32_t expectedCount)
{
    if (state.endSeen)
        return false;
    state.endSeen = true;
    const uint32_t checksum = comm::SysExFrameReader(message).Value32(6);
    return state.words.size() == expectedCount
           && comm::XorChecksum32(state.words.data(), state.words.size()) == checksum;
}

bool AppendData(bool parsed, const std::vector<uint32_t>& values, ParseState& state)
{
    if (!parsed)
        return false;
    state.words.insert(state.words.end(), values.begin(), values.end());
    return true;
}

// One message of a standard or Lumen dump.
bool ReadCabMessage(const juce::MidiMessage& message, uint8_t function, ParseState& state)
{
    std::vector<uint32_t> values;
    switch (function)
    {
        case comm::FN_LUMEN_IR_HEADER:
        {
            if (state.headerSeen)
                return false;
            comm::LumenIrHeader header;
            comm::ParseLumenIrHeader(message, header);
            state.lumenCount = header.valueCount;
            state.headerSeen = true;
            return true;
        }
        case comm::FN_LUMEN_IR_DATA: return AppendData(comm::ParseLumenIrData(message, values), values, state);
        case comm::FN_LUMEN_IR_FOOTER: return CheckEnd(message, state, state.lumenCount);
        case comm::FN_CAB_HEADER:
        {
            if (state.headerSeen)
                return false;
            comm::CabDumpHeader header;
            comm::ParseCabDumpHeader(message, header);
            state.standardCount = header.valueCount;
            state.headerSeen = true;
            return true;
        }
        case comm::FN_CAB_DATA: return AppendData(comm::ParseCabDumpData(message, values), values, state);
        case comm::FN_CAB_FOOTER: return CheckEnd(message, state, state.standardCount);
        default: return false;
    }
}

bool ReadCaptureMessage(const juce::MidiMessage& message, uint8_t function, ParseState& state)
{
    std::vector<uint32_t> values;
    switch (function)
    {
        case comm::FN_IR_CAPTURE_HEADER:
        {
            if (state.headerSeen)
                return false;
            comm::IrCaptureHeader header;
            comm::ParseIrCaptureHeader(message, header);
            state.captureCount = header.valueCount;
            state.headerSeen = true;
            return true;
        }
        case comm::FN_IR_CAPTURE_DATA: return AppendData(comm::ParseIrCaptureData(message, values), values, state);
        case comm::FN_IR_CAPTURE_FOOTER: return CheckEnd(message, state, state.captureCount);
        default: return false;
    }
}

using MessageReader = bool (*)(const juce::MidiMessage&, uint8_t, ParseState&);

bool ParseDump(const uint8_t* data, size_t size, MessageReader readMessage, ParseState& state)
{
    if (data == nullptr || size == 0)
        return false;
    comm::SysExScanner scanner;
    scanner.Init(data, size, size >= 6 ? data[4] : 0);
    size_t offset = 0;
    size_t length = 0;
    while (scanner.NextRange(offset, length))
    {
        const uint8_t* bytes = scanner.Data() + offset;
        if (length < 6 || !comm::HasValidChecksum(bytes, length))
            return false;
        const juce::MidiMessage message(bytes, static_cast<int>(length));
        if (!readMessage(message, bytes[5], state))
            return false;
    }
    return true;
}

void StoreWords(const std::vector<uint32_t>& values, juce::MemoryBlock& words)
{
    words.append(values.data(), values.size() * sizeof(uint32_t));
}
}

bool ParseCabSysex(const uint8_t* data, size_t size, juce::MemoryBlock& words)
{
    words.reset();
    ParseState state;
    const bool ok = ParseDump(data, size, ReadCabMessage, state);
    StoreWords(state.words, words);
    return ok && !state.words.empty();
}

bool ParseCaptureDumpSysex(const uint8_t* data, size_t size, const CaptureKey& key, juce::MemoryBlock& words)
{
    words.reset();
    ParseState state;
    const bool ok = ParseDump(data, size, ReadCaptureMessage, state);
    if (ok && state.words.size() >= kCaptureWords && !DecipherCaptureBlocks(state.words.data(), kCaptureWords, key))
        return false;
    StoreWords(state.words, words);
    return ok && state.words.size() >= kCaptureWords;
}
}
