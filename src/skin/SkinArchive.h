#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// Loads a skin from a zip archive in memory: its "__components.xml", then its resources.
// Fails when the archive does not open or has no "__components.xml", or when either load step fails.
juce::Result LoadSkinFromArchive(SkinManager& manager, const void* archiveData, size_t archiveSize);

// Bytes of a skin archive compiled into the program.
struct SkinArchiveBytes
{
    const void* data;
    size_t size;
};

// The editor skin archive compiled into the program.
SkinArchiveBytes GetEditorSkinArchive();

// A typeface read from the named entry of the editor skin archive ("Fonts/LiberationSans-Regular.ttf"); null when
// the entry is missing or holds no usable font data. Each call reads the entry again: callers keep the result.
juce::Typeface::Ptr ReadEditorSkinTypeface(const juce::String& entryName);

// Loads a skin archive compiled into the program; the manager keeps reading its bytes where they lie. Fails as
// LoadSkinFromArchive does.
juce::Result LoadCompiledInSkin(SkinManager& manager, SkinArchiveBytes archive);

// Loads the compiled-in editor skin into the manager.
juce::Result LoadEditorSkin(SkinManager& manager);
}
