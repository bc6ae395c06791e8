#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>

namespace ircapturejobs
{
// A user cab slot the capture is stored in: the device model's bank number (2, 3 or 6) and the slot from 0.
struct CaptureSlot
{
    uint16_t bank = 0;
    uint16_t slot = 0;

    // The row number of the slot lists: bank x 1024 + slot.
    uint32_t RowNumber() const { return static_cast<uint32_t>(bank) * 1024u + slot; }
    static CaptureSlot OfRowNumber(uint32_t number)
    {
        return { static_cast<uint16_t>((number >> 10) & 0x3F), static_cast<uint16_t>(number & 0x3FF) };
    }
};

// The bank code the device expects: newer model-16 firmware (major 17 and above, beta bit cleared) numbers
// the user banks 0, 1 and 2; older firmware and other models take the bank number itself.
uint32_t CaptureBankCode(uint8_t model, uint32_t firmwareMajor, uint16_t bank);
// The location the name message carries: bank code x 1024 + slot, in 14 bits.
uint32_t CaptureLocation(uint8_t model, uint32_t firmwareMajor, const CaptureSlot& slot);

// The name a capture is stored under: the text without leading and trailing white space, "unnamed" when
// nothing is left.
juce::String CaptureNameOf(const juce::String& fieldText);

// The name message (function 0x3F, 41 bytes): the location's low and high 7 bits, then the name's first 31
// characters, each below 0x80 ("?" for a character outside printable ASCII), zero bytes after its end.
juce::MidiMessage BuildCaptureNameMessage(uint8_t model, uint32_t location, const juce::String& name);
}
