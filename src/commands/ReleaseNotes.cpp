#include "commands/ReleaseNotes.h"
#include "app/GuardedZip.h"
#include "app/Utf8Text.h"
#include "skin/ArchiveMember.h"

namespace commands
{
juce::String ReadReleaseNotes(const void* archive, size_t size)
{
    if (archive == nullptr || size == 0)
        return {};
    const auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(archive, size, false));
    const int index = zip != nullptr ? zip->getIndexOfFileName(kReleaseNotesEntry) : -1;
    juce::MemoryBlock bytes;
    if (index < 0 || !skin::ReadArchiveMember(*zip, index, bytes, kMaxReleaseNotesBytes))
        return {};
    return app::TextFromUtf8(bytes.getData(), bytes.getSize());
}
}
