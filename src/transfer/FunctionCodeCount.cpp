/*
 * Counts how often chosen function codes occur in a block of SysEx data and looks such counts up
 * again. For files, the pkDevice methods here give the refusing answer: ClassifyFile reports
 * FT_NONE and SendFile leaves an empty plan.
 */
#include "comm/wire/SysExScanner.h"
#include "transfer/pkDevice.h"

namespace transfer
{
void CountFunctionCodes(const juce::MemoryBlock& block, juce::Array<pkDevice::CODE_COUNT>& counts)
{
    // The caller's array names the codes to count. Zeroing comes before Init, so a block the
    // scanner rejects leaves zeros and no old counts.
    for (auto& entry : counts)
        entry.count = 0;
    comm::SysExScanner scanner;
    if (!scanner.Init(static_cast<const uint8_t*>(block.getData()), block.getSize(), 254))
        return;
    size_t offset = 0, length = 0;
    while (scanner.NextRange(offset, length))
    {
        if (length < 6)
            continue;
        const auto code = scanner.Data()[offset + 5];
        for (auto& entry : counts)
            if (entry.code == code)
            {
                ++entry.count;
                break;
            }
    }
}

int pkDevice::CountOf(juce::uint8 code) const
{
    for (const auto& entry : m_codeCounts)
        if (entry.code == code)
            return entry.count;
    // -1 means the code is not being counted, as distinct from 0 for a counted code that did not
    // occur.
    return -1;
}

int pkDevice::ClassifyFile(const juce::MemoryBlock&, juce::String& text)
{
    text.clear();
    m_kind = FT_NONE;
    return m_kind;
}

bool pkDevice::SendFile(const juce::String&, const juce::MemoryBlock&, TransferPlan& plan)
{
    plan.Reset();
    return false;
}
}
