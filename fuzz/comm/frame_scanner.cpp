// Scanner, splitter and frame acceptance over arbitrary bytes.
#include "comm/wire/ReplyMatching.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/SysExScanner.h"
#include "comm/wire/SysExStreamSplitter.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t models[] = { 16, comm::MODEL_SCAN_MAKER, comm::MODEL_SCAN_ANY, 7 };
    // The low two bits choose one of the four models, so the index stays in range.
    const uint8_t model = models[data[0] & 3];
    const uint8_t* bytes = data + 1;
    const size_t length = size - 1;

    comm::SysExScanner scanner;
    scanner.Init(bytes, length, model);
    size_t offset = 0;
    size_t messageSize = 0;
    size_t covered = 0;
    while (scanner.NextRange(offset, messageSize))
    {
        // Ranges must be non-empty, inside the buffer and in order without overlap, though gaps
        // are allowed: 8 bytes at offset 3 mean the next starts at 11 or later.
        if (messageSize == 0 || offset + messageSize > length || offset < covered)
            std::abort();
        covered = offset + messageSize;
        const juce::MidiMessage message(scanner.Data() + offset, static_cast<int>(messageSize));
        const comm::InFlightTransaction t { message, 1, 3 };
        comm::MatchReply(message, &t, 16);
    }

    std::vector<juce::MemoryBlock> pieces;
    // First bytes 252 to 255 ask for any function; any other is itself the function, while its low
    // bits still choose the model.
    comm::SplitSysExStream(bytes, length, data[0] >> 2 == 63 ? comm::kAnyFunction : data[0], model & 0x7F, pieces);
    size_t total = 0;
    for (const auto& piece : pieces)
        total += piece.getSize();
    // Unlike the scanner, the splitter must account for every byte.
    if (total != length)
        std::abort();
    return 0;
}
