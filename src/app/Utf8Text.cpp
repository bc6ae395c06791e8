#include "app/Utf8Text.h"
#include <limits>
#include <string>

namespace app
{
juce::String TextFromUtf8(const void* data, size_t size)
{
    if (data == nullptr || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max() - 8))
        return {};
    std::string padded(static_cast<const char*>(data), size);
    padded.append(8, '\0');
    return juce::String(juce::CharPointer_UTF8(padded.data()), juce::CharPointer_UTF8(padded.data() + size));
}
}
