#pragma once
#include <juce_core/juce_core.h>

#include <type_traits>

namespace effects
{
// A rectangle on a page in layout units, read from "x, y, width, height": values apart by any of ",; \t\r\n",
// missing values 0.
template <typename T>
struct PageRect
{
    T x {};
    T y {};
    T width {};
    T height {};

    static PageRect Parse(const juce::String& text)
    {
        juce::StringArray tokens;
        tokens.addTokens(text.trimStart(), ",; \t\r\n", "");
        const auto value = [&tokens](int index) {
            const auto token = tokens[index].trimStart();
            if constexpr (std::is_integral_v<T>)
                return static_cast<T>(token.getIntValue());
            else
                return static_cast<T>(token.getDoubleValue());
        };
        return { value(0), value(1), value(2), value(3) };
    }

    bool operator==(const PageRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};
}
