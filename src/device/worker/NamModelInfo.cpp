/*
 * Copies a model record in from its wire form and converts its name to and from text.
 */
#include "device/worker/NamModelInfo.h"
#include <cstring>

namespace device
{
bool NamModelInfo::Parse(const juce::uint8* data, size_t size)
{
    if (data == nullptr || size != kSize)
        return false;
    std::memcpy(text.data(), data, kTextSize);
    // The numbers fill the rest of the record: 256 + 4 * 4 = 272 = kSize.
    std::memcpy(numbers.data(), data + kTextSize, sizeof(float) * numbers.size());
    return true;
}

void NamModelInfo::SetName(const juce::String& name)
{
    const auto bytes = name.toStdString();
    std::memset(text.data(), 0, text.size());
    // Keeps at most 255 bytes, so a zero always ends the name.
    std::memcpy(text.data(), bytes.data(), juce::jmin(bytes.size(), text.size() - 1));
}

juce::String NamModelInfo::GetName() const
{
    juce::String name;
    for (const auto byte : text)
    {
        if (byte == 0)
            break;
        name += juce::String::charToString((juce::juce_wchar) byte);
    }
    return name;
}
}
