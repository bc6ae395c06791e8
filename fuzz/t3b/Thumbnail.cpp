// Feeds arbitrary bytes to the thumbnail path of remote pictures: guarded decoding, centre crop and scaling.
// The first byte picks the side asked for (64, 128 or 512 pixels); the rest is the picture's body.
#include "t3b/Thumbnail.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const int kSides[] = { 64, 128, 512 };
    const auto thumb = ui::DecodeThumbnail(data + 1, size - 1, kSides[data[0] % 3]);
    if (thumb.isValid() && (thumb.getWidth() != thumb.getHeight() || thumb.getWidth() > 512))
        __builtin_trap();
    return 0;
}
