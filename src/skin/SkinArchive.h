#pragma once
#include "skin/ArchiveMember.h"
#include "skin/SkinManager.h"

namespace skin
{
// Loads a skin from an archive in memory: a zip archive's "__components.xml", then its resources; or a skin
// that the build prepared (PreparedSkin), which needs neither parsing nor unpacking. Fails when the archive does
// not open or has no "__components.xml", when a prepared skin fails its checks, or when either load step fails.
juce::Result LoadSkinFromArchive(SkinManager& manager, const void* archiveData, size_t archiveSize);

// Bytes of a skin archive compiled into the program.
struct SkinArchiveBytes
{
    const void* data;
    size_t size;
};

// The editor skin compiled into the program, as the build prepared it.
SkinArchiveBytes GetEditorSkinArchive();

// Reads one member of a zip archive or prepared skin whole ("Corvane-Release-Notes.txt"); false when the archive
// does not open, has no member of exactly that name, or the member is unreadable or holds more than maxBytes.
bool ReadSkinArchiveMember(SkinArchiveBytes archive, const juce::String& entryName, juce::MemoryBlock& out,
                           size_t maxBytes = kMaxSkinMemberBytes);

// A typeface read from the named entry of the editor skin archive ("Fonts/LiberationSans-Regular.ttf"); null when
// the entry is missing or holds no usable font data. Each call reads the entry again: callers keep the result.
juce::Typeface::Ptr ReadEditorSkinTypeface(const juce::String& entryName);

// Loads a skin archive compiled into the program; the manager keeps reading its bytes where they lie. Fails as
// LoadSkinFromArchive does.
juce::Result LoadCompiledInSkin(SkinManager& manager, SkinArchiveBytes archive);

// Loads the compiled-in editor skin into the manager.
juce::Result LoadEditorSkin(SkinManager& manager);
}
