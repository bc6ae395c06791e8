#pragma once
#include <juce_core/juce_core.h>

namespace skin
{
// True when FreeType opens the TrueType/OpenType data and the face has a character map, which the
// system typeface code relies on.
bool IsUsableFontData(const void* data, size_t size);

// True when the gzip-compressed serialised custom typeface unpacks within the member cap and every
// glyph and kerning count it declares is backed by the bytes present.
bool IsUsableSerialisedTypeface(const void* data, size_t size);
}
