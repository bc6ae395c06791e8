// Feeds arbitrary text to the tone page's text layout with its web address detection. Every link found must
// name an address of the text, in order and without overlap, and a link's box must answer for that link.
#include "app/Utf8Text.h"
#include "t3b/Look.h"
#include "t3b/TextBlock.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    // The first byte picks the face, the width (none, or 8 to 1016 pixels) and one-line layout; the rest is the text.
    t3b::TextBlock::Options options;
    options.font = t3b::UiFont(data[0] & 1 ? t3b::Bold : t3b::Plain, 15.0f);
    options.maxWidth = static_cast<float>((data[0] >> 1) * 8);
    options.singleLine = (data[0] & 0x80) != 0 && (data[0] & 2) != 0;
    options.detectLinks = true;
    const auto text = app::TextFromUtf8(data + 1, size - 1);
    t3b::TextBlock block;
    block.Layout(text, options);

    int previousEnd = 0;
    for (const auto& link : block.Links())
    {
        if (link.start < previousEnd || link.end <= link.start || link.end > text.length())
            __builtin_trap();
        const auto address = link.Text(text);
        if (!address.startsWithIgnoreCase("http://") && !address.startsWithIgnoreCase("https://"))
            __builtin_trap();
        if (address.containsAnyOf(" \r\n"))
            __builtin_trap();
        previousEnd = link.end;
    }
    if (block.LineCount() > 0 && (block.Height() <= 0 || block.Width() < 0.0f))
        __builtin_trap();
    for (float y = 0.0f; y < static_cast<float>(block.Height()); y += block.LineHeight())
        for (float x = 0.0f; x < block.Width(); x += 37.0f)
        {
            const int hit = block.LinkAt({ x, y + 1.0f });
            if (hit < -1 || hit >= static_cast<int>(block.Links().size()))
                __builtin_trap();
        }
    return 0;
}
