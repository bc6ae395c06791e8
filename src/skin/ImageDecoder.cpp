#include "skin/ImageDecoder.h"
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <jpeglib.h>

namespace skin
{
namespace
{
bool FitsPixelLimit(juce::uint64 width, juce::uint64 height)
{
    return width > 0 && height > 0 && width * height <= kMaxSkinImagePixels;
}

enum class Kind
{
    None,
    Png,
    Jpeg,
    Gif
};

Kind KindOf(const void* data, size_t size)
{
    const auto* p = static_cast<const juce::uint8*>(data);
    if (p == nullptr)
        return Kind::None;
    if (size >= 8 && png_sig_cmp(p, 0, 8) == 0)
        return Kind::Png;
    if (size >= 24 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
        return Kind::Jpeg;
    if (size >= 4 && std::memcmp(p, "GIF", 3) == 0)
        return Kind::Gif;
    return Kind::None;
}

// Copies straight (non-premultiplied) RGBA rows into a premultiplied ARGB image.
juce::Image FromRgba(const juce::uint8* rgba, int width, int height)
{
    juce::Image image(juce::Image::ARGB, width, height, false);
    juce::Image::BitmapData bitmap(image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
    {
        const auto* src = rgba + (size_t) y * (size_t) width * 4;
        for (int x = 0; x < width; ++x, src += 4)
            bitmap.setPixelColour(x, y, juce::Colour(src[0], src[1], src[2], src[3]));
    }
    return image;
}

juce::Image DecodePng(const void* data, size_t size)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data, size) == 0)
        return {};
    if (!FitsPixelLimit(png.width, png.height))
    {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    juce::HeapBlock<juce::uint8> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.get(), 0, nullptr) == 0)
    {
        png_image_free(&png);
        return {};
    }
    return FromRgba(pixels.get(), (int) png.width, (int) png.height);
}

struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Decodes into rgb (allocated here with malloc so no destructor is skipped by a longjmp).
bool DecodeJpegRows(const void* data, size_t size, unsigned char*& rgb, int& width, int& height)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.output_message = IgnoreJpegMessage;
    rgb = nullptr;
    if (setjmp(errors.jump) != 0)
    {
        jpeg_destroy_decompress(&info);
        std::free(rgb);
        rgb = nullptr;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, static_cast<const unsigned char*>(data), (unsigned long) size);
    jpeg_read_header(&info, TRUE);
    if (!FitsPixelLimit(info.image_width, info.image_height))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = (int) info.output_width;
    height = (int) info.output_height;
    if (info.output_components != 3 || !FitsPixelLimit((juce::uint64) width, (juce::uint64) height))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    rgb = static_cast<unsigned char*>(std::malloc((size_t) width * (size_t) height * 3));
    if (rgb == nullptr)
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = rgb + (size_t) info.output_scanline * (size_t) width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

juce::Image DecodeJpeg(const void* data, size_t size)
{
    unsigned char* rgb = nullptr;
    int width = 0, height = 0;
    if (!DecodeJpegRows(data, size, rgb, width, height))
        return {};
    juce::Image image(juce::Image::RGB, width, height, false);
    {
        juce::Image::BitmapData bitmap(image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < height; ++y)
        {
            const auto* src = rgb + (size_t) y * (size_t) width * 3;
            for (int x = 0; x < width; ++x, src += 3)
                bitmap.setPixelColour(x, y, juce::Colour(src[0], src[1], src[2]));
        }
    }
    std::free(rgb);
    return image;
}

// True when the logical screen and the first frame both fit the pixel limit (the decoder sizes its
// image from the frame).
bool GifFitsPixelLimit(const juce::uint8* p, size_t size)
{
    auto le16 = [p](size_t at) { return (juce::uint64)(p[at] | (p[at + 1] << 8)); };
    if (size < 13 || !FitsPixelLimit(le16(6), le16(8)))
        return false;
    size_t pos = 13;
    if ((p[10] & 0x80) != 0)
        pos += 3u * (2u << (p[10] & 7));
    while (pos < size)
    {
        if (p[pos] == ',')
            return pos + 9 <= size && FitsPixelLimit(le16(pos + 5), le16(pos + 7));
        if (p[pos] != '!' || pos + 2 >= size)
            return false;
        pos += 2;
        while (pos < size && p[pos] != 0)
            pos += 1u + p[pos];
        ++pos;
    }
    return false;
}

juce::Image DecodeGif(const void* data, size_t size)
{
    if (!GifFitsPixelLimit(static_cast<const juce::uint8*>(data), size))
        return {};
    juce::GIFImageFormat format;
    juce::MemoryInputStream stream(data, size, false);
    return format.decodeImage(stream);
}
}

bool LooksLikeImage(const void* data, size_t size)
{
    return KindOf(data, size) != Kind::None;
}

juce::Image DecodeSkinImage(const void* data, size_t size)
{
    switch (KindOf(data, size))
    {
        case Kind::Png: return DecodePng(data, size);
        case Kind::Jpeg: return DecodeJpeg(data, size);
        case Kind::Gif: return DecodeGif(data, size);
        case Kind::None: break;
    }
    return {};
}
}
