/*
 * Recognises a picture by its first bytes and decodes it with libpng, libjpeg or giflib into a
 * JUCE image. Each path checks the dimensions against the pixel limit before it allocates the
 * pixels. Failures in the libraries come back as an invalid image; for libjpeg this takes a
 * longjmp, so its decoding is split into a part that holds plain memory and a part that builds the
 * image. The GIF path reads through a callback and stops after the first frame.
 */
#include "skin/ImageDecoder.h"
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <jpeglib.h>
#include <gif_lib.h>
#include <vector>

namespace skin
{
namespace
{
// The product is taken in 64 bits, so two 32-bit sides cannot overflow it. 4096 by 4096 is exactly
// the limit and passes; 4097 by 4096 does not.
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

// Looks at the signature alone, so a match does not mean that the data will decode. The size tests
// come first to keep the comparisons within the data.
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
    // The image is not cleared because the loop writes every pixel; setPixelColour does the
    // premultiplying.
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
    // The header has been read but no pixels yet, so an oversized picture is turned away before
    // its buffer is allocated.
    if (!FitsPixelLimit(png.width, png.height))
    {
        png_image_free(&png);
        return {};
    }
    // Asking for RGBA makes libpng convert palette, grey and 16-bit pictures, so one copy routine
    // serves them all. The alpha channel is kept, hence no background colour is passed below.
    png.format = PNG_FORMAT_RGBA;
    juce::HeapBlock<juce::uint8> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.get(), 0, nullptr) == 0)
    {
        png_image_free(&png);
        return {};
    }
    return FromRgba(pixels.get(), (int) png.width, (int) png.height);
}

// The libjpeg part must stay the first member: OnJpegError casts the library's pointer to it back
// to the whole struct.
struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that this handler does not return; the default one would end the process.
void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Keeps libjpeg from printing its warnings to stderr.
void IgnoreJpegMessage(j_common_ptr) {}

// Decodes into rgb (allocated here with malloc so no destructor is skipped by a longjmp).
bool DecodeJpegRows(const void* data, size_t size, int minimumSide, unsigned char*& rgb, int& width, int& height)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.output_message = IgnoreJpegMessage;
    rgb = nullptr;
    // Any libjpeg error below lands here. The pixel pointer is the caller's variable, not a local
    // of this function, so its value survives the jump; it is null or the malloc'd block, and free
    // accepts both.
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
    // Set after the header is read, because reading it resets the output settings to their
    // defaults, and before decompression starts, which fixes them.
    info.out_color_space = JCS_RGB;
    if (minimumSide > 0)
    {
        const auto shorter = juce::jmin(info.image_width, info.image_height);
        unsigned int denominator = 1;
        // For 3000 by 2000 with a minimum of 400, halving gives 1000 and then 500, both long
        // enough, but 250 is not. The denominator stops at 4 and the picture comes out at 750 by
        // 500. A picture already shorter than the minimum keeps its size.
        while (denominator < 8 && shorter / (denominator * 2) >= (unsigned int) minimumSide)
            denominator *= 2;
        info.scale_num = 1;
        info.scale_denom = denominator;
    }
    jpeg_start_decompress(&info);
    width = (int) info.output_width;
    height = (int) info.output_height;
    // The row arithmetic below counts on three bytes a pixel and on the scaled size, which is
    // known once decompression has started.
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
    // libjpeg advances output_scanline itself as it delivers rows, so the count also gives the
    // row's place in the buffer.
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = rgb + (size_t) info.output_scanline * (size_t) width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The JUCE image is created after the libjpeg work is over, so no longjmp can skip its destructor.
// When decoding fails there is nothing to free here.
juce::Image DecodeJpeg(const void* data, size_t size, int minimumSide)
{
    unsigned char* rgb = nullptr;
    int width = 0, height = 0;
    if (!DecodeJpegRows(data, size, minimumSide, rgb, width, height))
        return {};
    juce::Image image(juce::Image::RGB, width, height, false);
    {
        juce::Image::BitmapData bitmap(image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < height; ++y)
        {
            const auto* src = rgb + (size_t) y * (size_t) width * 3;
            auto* line = bitmap.getLinePointer(y);
            // The step between pixels comes from the bitmap, as a platform's RGB image may use
            // more than three bytes a pixel.
            for (int x = 0; x < width; ++x, src += 3)
                reinterpret_cast<juce::PixelRGB*>(line + (size_t) x * (size_t) bitmap.pixelStride)
                    ->setARGB(0xFF, src[0], src[1], src[2]);
        }
    }
    std::free(rgb);
    return image;
}

// Feeds giflib from memory.
struct GifSource
{
    const juce::uint8* data;
    size_t size;
    size_t position;
};

// Position never exceeds size, so the subtraction cannot wrap. At the end of the data it returns
// fewer bytes than asked for, which giflib takes as a read error.
int ReadGifBytes(GifFileType* gif, GifByteType* out, int count)
{
    jassert(gif != nullptr);
    auto* source = static_cast<GifSource*>(gif->UserData);
    const auto wanted = static_cast<size_t>(juce::jmax(count, 0));
    const auto taken = juce::jmin(wanted, source->size - source->position);
    std::memcpy(out, source->data + source->position, taken);
    source->position += taken;
    return static_cast<int>(taken);
}

// Reads the frame's index rows, interlaced rows in the order the file holds them.
bool ReadGifRows(GifFileType& gif, std::vector<GifPixelType>& indexes, int width, int height)
{
    const auto readRow = [&](int y) {
        return DGifGetLine(&gif, indexes.data() + static_cast<size_t>(y) * static_cast<size_t>(width), width) == GIF_OK;
    };
    if (!gif.Image.Interlace)
    {
        for (int y = 0; y < height; ++y)
            if (!readRow(y))
                return false;
        return true;
    }
    // Four passes cover every row once. With a height of 10 they read rows 0 and 8, then 4, then 2
    // and 6, then 1, 3, 5, 7 and 9.
    static const int firstRows[] = { 0, 4, 2, 1 };
    static const int rowSteps[] = { 8, 8, 4, 2 };
    for (int pass = 0; pass < 4; ++pass)
        for (int y = firstRows[pass]; y < height; y += rowSteps[pass])
            if (!readRow(y))
                return false;
    return true;
}

// The first frame, sized as the frame; its transparent colour (from a graphic control extension before it)
// and indexes beyond the colour table are left clear.
juce::Image DecodeFirstGifFrame(GifFileType& gif)
{
    // This constant is negative, so it matches no pixel index unless an extension sets a real one.
    int transparentIndex = NO_TRANSPARENT_COLOR;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do
    {
        if (DGifGetRecordType(&gif, &record) != GIF_OK)
            return {};
        if (record == EXTENSION_RECORD_TYPE)
        {
            int code = 0;
            GifByteType* extension = nullptr;
            if (DGifGetExtension(&gif, &code, &extension) != GIF_OK)
                return {};
            GraphicsControlBlock control {};
            // The first byte of an extension block is its length and the payload follows it. Other
            // kinds of extension are read past.
            if (code == GRAPHICS_EXT_FUNC_CODE && extension != nullptr && extension[0] >= 4
                && DGifExtensionToGCB(extension[0], extension + 1, &control) == GIF_OK)
                transparentIndex = control.TransparentColor;
            // The remaining sub-blocks must be consumed before the next record can be read; giflib
            // sets the pointer to null after the last one.
            while (extension != nullptr)
                if (DGifGetExtensionNext(&gif, &extension) != GIF_OK)
                    return {};
        }
        else if (record == IMAGE_DESC_RECORD_TYPE)
        {
            if (DGifGetImageDesc(&gif) != GIF_OK)
                return {};
            const int width = gif.Image.Width, height = gif.Image.Height;
            // A frame's own colour table takes precedence over the one shared by the whole file.
            const ColorMapObject* colours = gif.Image.ColorMap != nullptr ? gif.Image.ColorMap : gif.SColorMap;
            if (width <= 0 || height <= 0 || colours == nullptr
                || !FitsPixelLimit(static_cast<juce::uint64>(width), static_cast<juce::uint64>(height)))
                return {};
            std::vector<GifPixelType> indexes(static_cast<size_t>(width) * static_cast<size_t>(height));
            if (!ReadGifRows(gif, indexes, width, height))
                return {};
            juce::Image image(juce::Image::ARGB, width, height, true);
            {
                juce::Image::BitmapData bitmap(image, juce::Image::BitmapData::writeOnly);
                const auto* index = indexes.data();
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x, ++index)
                        if (*index != transparentIndex && *index < colours->ColorCount)
                        {
                            const auto& colour = colours->Colors[*index];
                            bitmap.setPixelColour(x, y, juce::Colour(colour.Red, colour.Green, colour.Blue));
                        }
            }
            return image;
        }
    } while (record != TERMINATE_RECORD_TYPE);
    return {};
}

juce::Image DecodeGif(const void* data, size_t size)
{
    GifSource source { static_cast<const juce::uint8*>(data), size, 0 };
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
    if (gif == nullptr)
        return {};
    // Decoding has to finish before the close, which frees the colour tables it uses. The source
    // lives on this stack frame and so outlasts the giflib handle.
    auto image = DecodeFirstGifFrame(*gif);
    DGifCloseFile(gif, &error);
    return image;
}
}

bool LooksLikeImage(const void* data, size_t size)
{
    return KindOf(data, size) != Kind::None;
}

// The minimum side affects JPEG alone; PNG and GIF come out at full size.
juce::Image DecodeSkinImage(const void* data, size_t size, int minimumSide)
{
    switch (KindOf(data, size))
    {
        case Kind::Png: return DecodePng(data, size);
        case Kind::Jpeg: return DecodeJpeg(data, size, minimumSide);
        case Kind::Gif: return DecodeGif(data, size);
        case Kind::None: break;
    }
    return {};
}
}
