#pragma once
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>

namespace comm
{
// The first message of the maker's in a file of SysEx that would not reach the device whole: a checksum that does
// not match, a byte of its body above 7 bits, or no end before the next message or the file's end. Messages are
// counted from 1 among the maker's messages of the file; item is the number of the preset, cab, model, block or
// system dump it belongs to, counted by their headers (0 before the first), and itemWord names that kind.
struct DamagedMessage
{
    int message = 0; // 0: every message is whole
    int messages = 0;
    int item = 0;
    juce::String itemWord;

    bool Found() const { return message > 0; }
};

DamagedMessage FindDamagedMessage(const uint8_t* data, size_t size);
// What the player reads when a chosen file holds a damaged message: which one, and that nothing was sent.
juce::String DamagedFileText(const DamagedMessage& damaged);
}
