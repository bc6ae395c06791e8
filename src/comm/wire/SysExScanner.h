#pragma once
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace comm
{
// Walks a byte buffer message by message. A message starts at a header (F0, 00 6E 2B, model) and
// ends at an F7 that is directly followed by the next header, or at the end of the data.
class SysExScanner
{
public:
    // Model 255 matches any SysEx message (F0 alone), 254 any model of this maker, anything else
    // exactly that model. Copies the data. Returns false only for null data.
    bool Init(const uint8_t* data, size_t length, uint8_t model);

    // Appends the next message to out (callers clear it first); false when none is left.
    bool Next(juce::MemoryBlock& out);
    // The next message as a range of Data(); false when none is left.
    bool NextRange(size_t& offset, size_t& length);

    // Headers counted by Init; a header that ends on the last byte is not counted.
    uint32_t MessageCount() const { return m_messageCount; }
    const uint8_t* Data() const { return m_data.data(); }
    size_t Size() const { return m_data.size(); }
    size_t ReadPosition() const { return m_readPosition; }

private:
    bool PatternAt(size_t index) const;
    size_t FindPattern(size_t from) const;

    uint8_t m_pattern[5] = {};
    size_t m_patternLength = 0;
    std::vector<uint8_t> m_data;
    uint32_t m_messageCount = 0;
    size_t m_readPosition = 0;
};
}
