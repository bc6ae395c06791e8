// Dump collectors, single-message parsers and the reply counting of a transaction over arbitrary
// reply streams. The first byte picks the request; the rest is cut into replies.
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/ReplyMatching.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/SysExScanner.h"
#include <cstdint>
#include <cstdlib>

namespace
{
// Each parser gets the message whatever its function byte says, and the results are discarded, so
// only a crash or a sanitizer report counts as a finding. Words, values and number are shared, so
// a later parser may start with what an earlier one left in them.
void ParseSingle(const juce::MidiMessage& message)
{
    comm::StatusReply status;
    comm::FirmwareVersionInfo firmware;
    comm::DeviceInfoRecord info;
    comm::PresetPrefix prefix;
    comm::PresetDumpHeader preset;
    comm::CabDumpHeader cab;
    comm::LumenIrHeader lumen;
    comm::BlockDumpHeader block;
    comm::IrCaptureHeader capture;
    std::vector<uint16_t> words;
    std::vector<uint32_t> values;
    uint32_t number = 0;
    comm::ParseStatusReply(message, status);
    comm::ParseFirmwareVersionReply(message, firmware);
    comm::ParseStatusOrInfoReply(message, info, status);
    comm::ParseStatusF(message, prefix);
    comm::ParsePresetDumpHeader(message, preset);
    comm::ParsePresetDumpData(message, words);
    comm::ParsePresetDumpFooter(message, number);
    comm::ParseCabDumpHeader(message, cab);
    comm::ParseCabDumpData(message, values);
    comm::ParseCabDumpFooter(message, number);
    comm::ParseLumenIrHeader(message, lumen);
    comm::ParseLumenIrData(message, values);
    comm::ParseLumenIrFooter(message, number);
    comm::ParseBlockDumpHeader(message, block);
    comm::ParseBlockDumpData(message, words);
    comm::ParseIrCaptureHeader(message, capture);
    comm::ParseIrCaptureData(message, values);
    comm::ParseSystemDumpHeader(message, number);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Eight entries, so the mask with 7 cannot index past the end: a first byte of 0x0A gives
    // index 2, request 0x1A.
    const uint8_t requests[] = { 0x03, 0x19, 0x1A, 0x1F, 0x40, 0x43, 0x1C, 0x44 };
    const uint8_t request[] = { 0xF0, 0x00, 0x6E, 0x2B, 0x10, requests[data[0] & 7], 0x00, 0xF7 };
    comm::CompletedDump dump;
    dump.request = juce::MidiMessage(request, sizeof(request));

    comm::SysExScanner scanner;
    scanner.Init(data + 1, size - 1, comm::MODEL_SCAN_ANY);
    size_t offset = 0;
    size_t length = 0;
    // Carried from reply to reply, since a reply can change how many are to follow; it stays 1
    // until a decision says otherwise.
    int expected = 1;
    while (scanner.NextRange(offset, length))
    {
        const juce::MidiMessage reply(scanner.Data() + offset, static_cast<int>(length));
        ParseSingle(reply);
        // Built before the reply is stored, so the count covers only earlier replies: 0 for the
        // first, 1 for the second.
        const comm::InFlightTransaction t { dump.request, static_cast<int>(dump.replies.size()), expected };
        const comm::ReplyDecision decision = comm::MatchReply(reply, &t, 16);
        if (decision.changesExpected)
            expected = decision.expectedReplies;
        // Kept whatever the decision was, so the collectors also meet replies that do not belong
        // to the request.
        dump.replies.push_back(reply);
    }
    // Set to the number collected, not to the matcher's count, so the two counts in the dump agree
    // even for a stream cut short.
    dump.expectedReplies = static_cast<int>(dump.replies.size());

    comm::PresetDumpImage preset;
    comm::CabDumpImage cab;
    comm::LumenIrDumpImage lumen;
    comm::BlockDumpImage block;
    comm::ParsePresetDump(dump, preset);
    comm::ParseCabDump(dump, cab);
    comm::ParseLumenIrDump(dump, lumen);
    // The size limit is checked only when the parse succeeds; a refused dump may leave anything in
    // block.
    if (comm::ParseBlockDump(dump, block) && block.values.size() > 0xFFFF)
        std::abort();
    // The same bytes again, this time as a whole file, without the scanner's cutting.
    comm::BlockDumpImage fromFile;
    comm::ParseBlockFile(data + 1, size - 1, fromFile);
    return 0;
}
