// Fuzzes the layout editor's reading of display-text and layout-name replies: any data area gives two texts of
// at most eleven printable characters, and a reply is applied only to a parameter the editor reads as text.
#include "footctrl/editor/LayoutMirror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const auto parameterId = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    const auto* area = reinterpret_cast<const char*>(data + 2);
    const auto areaSize = static_cast<int>(size - 2);

    juce::String tap, hold;
    footctrl::LayoutMirror::SplitLcdTexts(area, areaSize, tap, hold);
    for (const auto* text : { &tap, &hold })
    {
        if (text->length() > 11)
            __builtin_trap();
        for (auto c : *text)
            if (c < 0x20 || c > 0x7E)
                __builtin_trap();
    }

    footctrl::LayoutMirror mirror;
    mirror.TakeDueRequests(1, true);
    const bool applied = mirror.ApplyTextReply(199, parameterId, tap, area, areaSize);
    const bool display = parameterId >= 5603 && parameterId <= 5614;
    const bool name = parameterId >= 1944 && parameterId < 1944 + 9 * 32 && (parameterId - 1944) % 32 == 0;
    if (applied != (display || name))
        __builtin_trap();
    return 0;
}
