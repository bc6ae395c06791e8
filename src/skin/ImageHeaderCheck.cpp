/*
 * Reads a picture's width and height straight from its PNG, GIF or JPEG header and checks them
 * against the pixel limit, without decoding anything. PNG and GIF keep the size at a fixed offset,
 * while JPEG has to be walked segment by segment. The readers are tried in turn, and each sets the
 * size only when it succeeds.
 */
#include "skin/ImageHeaderCheck.h"
#include <cstring>

namespace skin
{
namespace
{
uint32_t BigEndian32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint32_t BigEndian16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t LittleEndian16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }

bool ReadPngSize(const uint8_t* p, size_t size, uint32_t& width, uint32_t& height)
{
    static const uint8_t kSignature[] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A };
    if (size < 24 || std::memcmp(p, kSignature, sizeof(kSignature)) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    width = BigEndian32(p + 16);
    height = BigEndian32(p + 20);
    return true;
}

bool ReadGifSize(const uint8_t* p, size_t size, uint32_t& width, uint32_t& height)
{
    if (size < 10 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0))
        return false;
    // This is the size of the GIF's whole canvas; a frame inside it may differ.
    width = LittleEndian16(p + 6);
    height = LittleEndian16(p + 8);
    return true;
}

bool IsStartOfFrame(uint8_t marker)
{
    // The three excluded markers lie in the same range but hold tables or are reserved, not frame
    // sizes.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool ReadJpegSize(const uint8_t* p, size_t size, uint32_t& width, uint32_t& height)
{
    if (size < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    size_t pos = 2;
    while (pos + 4 <= size)
    {
        if (p[pos] != 0xFF)
            return false;
        const uint8_t marker = p[pos + 1];
        // Extra 0xFF bytes may pad the space before a marker, so move on by one byte and look
        // again.
        if (marker == 0xFF)
        {
            ++pos;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
        {
            pos += 2;
            continue;
        }
        const uint32_t length = BigEndian16(p + pos + 2);
        if (length < 2)
            return false;
        if (IsStartOfFrame(marker))
        {
            // The size takes up the bytes at offsets 5 to 8 from the marker, height first.
            if (pos + 9 > size || length < 7)
                return false;
            height = BigEndian16(p + pos + 5);
            width = BigEndian16(p + pos + 7);
            return true;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20.
        pos += 2 + length;
    }
    return false;
}
}

bool ReadImageHeaderSize(const void* data, size_t size, uint32_t& width, uint32_t& height)
{
    const auto* p = static_cast<const uint8_t*>(data);
    return p != nullptr
        && (ReadPngSize(p, size, width, height) || ReadGifSize(p, size, width, height) || ReadJpegSize(p, size, width, height));
}

bool IsDecodableImageSize(const void* data, size_t size)
{
    uint32_t width = 0, height = 0;
    if (!ReadImageHeaderSize(data, size, width, height) || width == 0 || height == 0)
        return false;
    // Widening first matters: 65536 by 65536 would wrap to 0 in 32 bits and pass.
    return uint64_t(width) * uint64_t(height) <= kMaxSkinImagePixels;
}
}
