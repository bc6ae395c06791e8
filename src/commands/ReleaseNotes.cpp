#include "commands/ReleaseNotes.h"
#include "app/Utf8Text.h"
#include "skin/ArchiveMember.h"

namespace commands
{
juce::String ReadReleaseNotes(const void* archive, size_t size)
{
    if (archive == nullptr || size == 0)
        return {};
    juce::ZipFile zip(new juce::MemoryInputStream(archive, size, false), true);
    const int index = zip.getIndexOfFileName(kReleaseNotesEntry);
    juce::MemoryBlock bytes;
    if (index < 0 || !skin::ReadArchiveMember(zip, index, bytes, kMaxReleaseNotesBytes))
        return {};
    return app::TextFromUtf8(bytes.getData(), bytes.getSize());
}
}
