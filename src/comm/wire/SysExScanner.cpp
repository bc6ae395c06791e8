/*
 * Copies a byte stream and hands out its messages one after the other. Init sets the header
 * pattern to look for and rewinds, so it must run before the reads and can be called again for new
 * data. A message ends at an F7 directly followed by another matching header, or else at the last
 * byte of the data.
 */
#include "comm/wire/SysExScanner.h"
#include "comm/wire/SysExFunction.h"
#include <cstring>

namespace comm
{
bool SysExScanner::Init(const uint8_t* data, size_t length, uint8_t model)
{
    m_pattern[0] = 0xF0;
    std::memcpy(m_pattern + 1, kManufacturerId, sizeof(kManufacturerId));
    m_pattern[4] = model;
    // The two wildcards shorten the comparison, so the model value stored in byte 4 is not looked
    // at for them.
    m_patternLength = model == MODEL_SCAN_ANY ? 1 : (model == MODEL_SCAN_MAKER ? 4 : 5);
    m_data.clear();
    m_messageCount = 0;
    m_readPosition = 0;
    if (data == nullptr)
        return false;

    m_data.assign(data, data + length);
    // A header that ends on the last byte is not counted.
    for (size_t index = FindPattern(0); index + m_patternLength < m_data.size(); index = FindPattern(index))
    {
        ++m_messageCount;
        // Moves past this header; otherwise the next search would find it again and the loop would
        // not end.
        index += m_patternLength;
    }
    return true;
}

bool SysExScanner::PatternAt(size_t index) const
{
    return index + m_patternLength <= m_data.size()
           && std::memcmp(m_data.data() + index, m_pattern, m_patternLength) == 0;
}

size_t SysExScanner::FindPattern(size_t from) const
{
    const size_t size = m_data.size();
    while (from + m_patternLength <= size)
    {
        const void* found = std::memchr(m_data.data() + from, 0xF0, size - from);
        // The data size stands for "not found", and the callers' range tests treat it as the end.
        if (found == nullptr)
            return size;
        from = static_cast<size_t>(static_cast<const uint8_t*>(found) - m_data.data());
        if (PatternAt(from))
            return from;
        ++from;
    }
    return size;
}

bool SysExScanner::NextRange(size_t& offset, size_t& length)
{
    const size_t size = m_data.size();
    if (m_readPosition >= size)
        return false;

    const size_t start = FindPattern(m_readPosition);
    // A header with no byte behind it is no message; moving the read position to the end makes
    // later calls fail at once.
    if (start >= size || start + m_patternLength >= size)
    {
        m_readPosition = size;
        return false;
    }

    // Used when no F7 is followed by a matching header, so the final range also takes in whatever
    // trails it.
    size_t end = size - 1;
    for (size_t e = start + m_patternLength; e + 1 < size;)
    {
        // The last byte is left out of the search, since no header can follow it and end already
        // points there.
        const void* found = std::memchr(m_data.data() + e, 0xF7, size - 1 - e);
        if (found == nullptr)
            break;
        e = static_cast<size_t>(static_cast<const uint8_t*>(found) - m_data.data());
        if (PatternAt(e + 1))
        {
            end = e;
            break;
        }
        ++e;
    }

    offset = start;
    length = end - start + 1;
    // With 20 bytes, an F7 at 9 and a matching header at 10, the first range is offset 0, length
    // 10, and the next search starts at 10.
    m_readPosition = end + 1;
    return true;
}

bool SysExScanner::Next(juce::MemoryBlock& out)
{
    size_t offset = 0;
    size_t length = 0;
    if (!NextRange(offset, length))
        return false;
    // Adds to what out already holds, so a caller who wants a single message passes an empty
    // block.
    out.append(m_data.data() + offset, length);
    return true;
}
}
