// Feeds arbitrary bytes through the exchange's search reply mapping.
#include "online/exchange/SearchReply.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const juce::MemoryBlock text(data, size);
    for (const auto kind : { online::exchange::ItemKind::preset, online::exchange::ItemKind::cab })
    {
        const auto reply = online::exchange::ParseSearchReply(text, kind);
        // A reply that cannot be read, or that counts nothing, holds no records.
        if ((!reply.readable || reply.total == 0) && !reply.items.empty())
            std::abort();
        for (const auto& item : reply.items)
            if (kind == online::exchange::ItemKind::preset && (item.velvet || item.live || item.cabtype.isNotEmpty()))
                std::abort();
    }
    return 0;
}
