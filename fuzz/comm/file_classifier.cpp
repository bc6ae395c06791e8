// .syx file classification and bank splitting over arbitrary files.
#include "comm/wire/SysExFileClassifier.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const comm::SysExFileKind kind = comm::ClassifySysExFile(data, size);
    // The range test relies on SYX_NONE and SYX_NAM_BANK being the lowest and highest kinds.
    if (kind < comm::SYX_NONE || kind > comm::SYX_NAM_BANK)
        std::abort();

    comm::PresetPrefix prefix;
    std::vector<juce::MemoryBlock> blocks;
    // The fifth byte without its top bit, so 0x90 gives 16; shorter files use 16 too.
    const uint8_t model = size > 4 ? static_cast<uint8_t>(data[4] & 0x7F) : 16;
    if (comm::SplitSysExBank(data, size, model, prefix, blocks))
    {
        size_t total = 0;
        for (const auto& block : blocks)
            total += block.getSize();
        // A split may leave bytes out but never add any.
        if (blocks.empty() || total > size)
            std::abort();
    }
    else if (!blocks.empty())
    {
        std::abort();
    }
    return 0;
}
