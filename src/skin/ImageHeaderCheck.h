#pragma once
#include <cstddef>
#include <cstdint>

namespace skin
{
// Largest picture the skin loader decodes, in pixels.
constexpr uint64_t kMaxSkinImagePixels = 16u * 1024u * 1024u;

// Width and height from a PNG, GIF or JPEG header; false when the header does not give them.
bool ReadImageHeaderSize(const void* data, size_t size, uint32_t& width, uint32_t& height);

// True when the header gives a non-empty size of at most kMaxSkinImagePixels.
bool IsDecodableImageSize(const void* data, size_t size);
}
