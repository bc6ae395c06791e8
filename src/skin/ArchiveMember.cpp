#include "skin/ArchiveMember.h"

namespace skin
{
bool ReadStreamCapped(juce::InputStream& stream, juce::MemoryBlock& out, size_t maxBytes)
{
    out.reset();
    juce::MemoryOutputStream buffer(out, false);
    char chunk[16384];
    for (;;)
    {
        const int read = stream.read(chunk, (int) sizeof(chunk));
        if (read <= 0)
            return true;
        if (buffer.getDataSize() + (size_t) read > maxBytes)
            return false;
        buffer.write(chunk, (size_t) read);
    }
}

bool ReadArchiveMember(juce::ZipFile& zip, int index, juce::MemoryBlock& out, size_t maxBytes)
{
    out.reset();
    std::unique_ptr<juce::InputStream> stream(zip.createStreamForEntry(index));
    return stream != nullptr && ReadStreamCapped(*stream, out, maxBytes);
}
}
