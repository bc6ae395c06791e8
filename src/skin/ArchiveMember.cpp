#include "skin/ArchiveMember.h"

namespace skin
{
namespace
{
constexpr size_t kArchiveReadStep = 16384;
}

// Reads straight into the block, sized up front from the hint (an archive's declared size, not trusted beyond
// maxBytes), so a large member is neither copied through a buffer nor grown step by step.
bool ReadStreamCapped(juce::InputStream& stream, juce::MemoryBlock& out, size_t maxBytes, size_t sizeHint)
{
    out.reset();
    size_t used = 0;
    out.setSize(juce::jmin(juce::jmax(sizeHint + 1, kArchiveReadStep), maxBytes + 1), false);
    for (;;)
    {
        if (used == out.getSize())
        {
            if (used > maxBytes)
            {
                out.reset();
                return false;
            }
            out.setSize(juce::jmin(used * 2, maxBytes + 1), false);
        }
        const auto room = juce::jmin(out.getSize() - used, (size_t) std::numeric_limits<int>::max());
        const int read = stream.read(static_cast<char*>(out.getData()) + used, (int) room);
        if (read <= 0)
            break;
        used += (size_t) read;
    }
    if (used > maxBytes)
    {
        out.reset();
        return false;
    }
    out.setSize(used);
    return true;
}

bool ReadArchiveMember(juce::ZipFile& zip, int index, juce::MemoryBlock& out, size_t maxBytes)
{
    out.reset();
    const auto* entry = zip.getEntry(index);
    std::unique_ptr<juce::InputStream> stream(zip.createStreamForEntry(index));
    const auto declared = entry != nullptr ? (size_t) juce::jmax((juce::int64) 0, entry->uncompressedSize) : 0;
    return stream != nullptr && ReadStreamCapped(*stream, out, maxBytes, declared);
}
}
