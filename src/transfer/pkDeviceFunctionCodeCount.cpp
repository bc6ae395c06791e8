#include "comm/wire/SysExScanner.h"
#include <algorithm>
#include <array>
#include <cstring>
#include "transfer/pkDevice.h"

namespace transfer
{
namespace
{
// The header functions of the dumps a file may hold: system, NAM model, Lumen IR, PivotCab, update, preset, cab
// and firmware.
constexpr juce::uint8 kDumpHeaders[] = { 0x51, 0x54, 0x5A, 0x5D, 0x6D, 0x77, 0x7A, 0x7D };
}

bool CountFunctionCodes(const juce::MemoryBlock& block, juce::Array<pkDevice::CODE_COUNT>& counts)
{
    for (auto& entry : counts)
        entry.count = 0;
    comm::SysExScanner scanner;
    if (!scanner.Init(static_cast<const uint8_t*>(block.getData()), block.getSize(), 254))
        return false;
    // Dumps opened and not yet closed, by header function; -1 for a function that opens none.
    std::array<int, 128> open;
    open.fill(-1);
    for (const auto header : kDumpHeaders)
        open[header] = 0;
    size_t offset = 0, length = 0, lastOffset = 0, lastLength = 0;
    while (scanner.NextRange(offset, length))
    {
        lastOffset = offset;
        lastLength = length;
        if (length < 6)
            continue;
        const auto code = scanner.Data()[offset + 5];
        for (auto& entry : counts)
            if (entry.code == code)
            {
                ++entry.count;
                break;
            }
        if (code >= open.size())
            continue;
        if (open[code] >= 0)
            ++open[code];
        else if (code >= 2 && open[code - 2u] > 0)
            --open[code - 2u];
    }
    // The last message runs to the end of the block: it ended when an F7 follows its header (bytes after it, a
    // line end some tools add, do not count against it).
    const bool lastEnded =
        lastLength == 0 || std::memchr(scanner.Data() + lastOffset + 1, 0xF7, lastLength - 1) != nullptr;
    return lastEnded && std::all_of(open.begin(), open.end(), [](int dumps) { return dumps <= 0; });
}

int pkDevice::CountOf(juce::uint8 code) const
{
    for (const auto& entry : m_codeCounts)
        if (entry.code == code)
            return entry.count;
    return -1;
}

int pkDevice::ClassifyFile(const juce::MemoryBlock&, juce::String& text)
{
    text.clear();
    m_kind = FT_NONE;
    return m_kind;
}

bool pkDevice::SendFile(const juce::String&, const juce::MemoryBlock&, TransferPlan& plan, const SheetContext&)
{
    plan.Reset();
    return false;
}
}
