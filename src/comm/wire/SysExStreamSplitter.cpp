/*
 * Scans the stream once from front to back for the header and appends an owned copy of the bytes
 * between one header and the next. pieceStart marks the piece still open, and the tail is flushed
 * after the loop.
 */
#include "comm/wire/SysExStreamSplitter.h"
#include "comm/wire/BytePattern.h"
#include "comm/wire/SysExFunction.h"

namespace comm
{
void SplitSysExStream(const uint8_t* data, size_t length, uint8_t function, uint8_t model,
                      std::vector<juce::MemoryBlock>& pieces)
{
    if (data == nullptr || length == 0)
        return;

    const uint8_t pattern[6] = { 0xF0, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2], model, function };
    // For kAnyFunction the sixth pattern byte is left out of the search, so 255 is not looked for
    // as a function.
    const std::ptrdiff_t patternLength = function == kAnyFunction ? 5 : 6;
    const auto total = static_cast<std::ptrdiff_t>(length);

    std::ptrdiff_t pieceStart = 0;
    std::ptrdiff_t searchFrom = 0;
    while (searchFrom < total)
    {
        const std::ptrdiff_t found = FindBytePattern(data + searchFrom, total - searchFrom, pattern, patternLength);
        if (found < 0)
            break;
        const std::ptrdiff_t occurrence = searchFrom + found;
        // A header at offset 0 closes nothing, so no empty piece is appended. Headers at 0 and 10
        // in 25 bytes give pieces of 10 and 15 bytes.
        if (occurrence > pieceStart)
        {
            pieces.emplace_back(data + pieceStart, static_cast<size_t>(occurrence - pieceStart));
            pieceStart = occurrence;
        }
        searchFrom = occurrence + patternLength;
    }
    if (pieceStart < total)
        pieces.emplace_back(data + pieceStart, static_cast<size_t>(total - pieceStart));
}
}
