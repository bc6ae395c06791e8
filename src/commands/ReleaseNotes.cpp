/*
 * Extracts the release notes from an in-memory skin archive as text, with a failed read giving an
 * empty string.
 */
#include "commands/ReleaseNotes.h"
#include "app/Utf8Text.h"
#include "skin/SkinArchive.h"

namespace commands
{
juce::String ReadReleaseNotes(const void* archive, size_t size)
{
    juce::MemoryBlock bytes;
    if (!skin::ReadSkinArchiveMember({ archive, size }, kReleaseNotesEntry, bytes, kMaxReleaseNotesBytes))
        return {};
    return app::TextFromUtf8(bytes.getData(), bytes.getSize());
}
}
