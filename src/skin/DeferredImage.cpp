/*
 * Creates images that know their size from the PNG header and decode their pixels later.
 * DeferredSkinImage chooses between decoding at once, refusing and deferring. A deferred image
 * passes each pixel request through Decoded(), which decodes on the first call and hands out the
 * same pixel data afterwards.
 */
#include "skin/DeferredImage.h"
#include "skin/ImageDecoder.h"
#include <mutex>

namespace skin
{
namespace
{
constexpr juce::uint8 kPngSignature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
constexpr size_t kPngHeaderEnd = 24; // signature, header chunk length and type, width, height

// The width and height a PNG's header chunk declares; false when the data does not start with one.
bool ReadPngSize(const void* data, size_t size, juce::uint32& width, juce::uint32& height)
{
    const auto* p = static_cast<const juce::uint8*>(data);
    if (p == nullptr || size < kPngHeaderEnd || std::memcmp(p, kPngSignature, sizeof(kPngSignature)) != 0
        || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    // PNG stores both numbers big-endian, at bytes 16 to 19 and 20 to 23, which the length check
    // above covers.
    width = juce::ByteOrder::bigEndianInt(p + 16);
    height = juce::ByteOrder::bigEndianInt(p + 20);
    return true;
}

// Pixels that come from the bytes on first use; until then the image knows only its size and format.
class DeferredPixelData : public juce::ImagePixelData
{
public:
    DeferredPixelData(const void* data, size_t size, int pixelWidth, int pixelHeight)
        : ImagePixelData(juce::Image::ARGB, pixelWidth, pixelHeight), m_data(data), m_size(size)
    {
    }

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
    {
        return Decoded().createLowLevelContext();
    }
    Ptr clone() override { return Decoded().clone(); }
    std::unique_ptr<juce::ImageType> createType() const override { return Decoded().createType(); }
    void initialiseBitmapData(juce::Image::BitmapData& bitmap, int x, int y,
                              juce::Image::BitmapData::ReadWriteMode mode) override
    {
        Decoded().initialiseBitmapData(bitmap, x, y, mode);
    }

private:
    juce::ImagePixelData& Decoded() const
    {
        // Threads that arrive during the decoding wait here until m_decoded is set.
        std::call_once(m_decodeOnce, [this] {
            auto image = DecodeSkinImage(m_data, m_size);
            // The size was already announced to users of the image, so a failed or differing
            // result is replaced by a cleared image of that size and format.
            if (image.getWidth() != width || image.getHeight() != height || image.getFormat() != pixelFormat)
                image = juce::Image(pixelFormat, width, height, true);
            m_decoded = image.getPixelData();
        });
        return *m_decoded;
    }

    // Just the pointer is kept, so the bytes must outlive this object.
    const void* m_data;
    size_t m_size;
    mutable std::once_flag m_decodeOnce;
    mutable Ptr m_decoded;
};
}

juce::Image DeferredSkinImage(const void* data, size_t size)
{
    juce::uint32 width = 0, height = 0;
    if (!ReadPngSize(data, size, width, height))
        return DecodeSkinImage(data, size);
    // Multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass the limit.
    if (width == 0 || height == 0 || (juce::uint64) width * height > kMaxSkinImagePixels)
        return {};
    return juce::Image(juce::ImagePixelData::Ptr(new DeferredPixelData(data, size, (int) width, (int) height)));
}
}
