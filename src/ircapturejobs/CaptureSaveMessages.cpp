/*
 * Prepares what is sent before a capture is stored: the slot is turned into a location number, the
 * field text into a usable name, and both are packed into the name message. Model and firmware
 * decide the bank part of the location.
 */
#include "ircapturejobs/CaptureSaveMessages.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "ircapturejobs/CaptureRequests.h"
#include <array>

namespace ircapturejobs
{
namespace
{
constexpr uint8_t kNewBankModel = comm::MODEL_KESTREL;
constexpr uint32_t kNewBankFirmware = 17;
constexpr uint32_t kBetaBit = 0x40;
constexpr int kNameBytes = 31;
constexpr int kNamePayloadBytes = 2 + kNameBytes;
}

uint32_t CaptureBankCode(uint8_t model, uint32_t firmwareMajor, uint16_t bank)
{
    // The beta bit is cleared before comparing, so major 0x51 counts as 17 and takes the new
    // numbering.
    if (model != kNewBankModel || (firmwareMajor & ~kBetaBit) < kNewBankFirmware)
        return bank;
    switch (bank)
    {
        case 2: return 0;
        case 3: return 1;
        case 6: return 2;
        default: return 0;
    }
}

uint32_t CaptureLocation(uint8_t model, uint32_t firmwareMajor, const CaptureSlot& slot)
{
    // Bank 3, slot 5 gives 1 x 1024 + 5 = 1029 with the new numbering and 3077 with the old.
    return (CaptureBankCode(model, firmwareMajor, slot.bank) * 1024u + slot.slot) & 0x3FFF;
}

juce::String CaptureNameOf(const juce::String& fieldText)
{
    const auto name = fieldText.trim();
    return name.isEmpty() ? juce::String("unnamed") : name;
}

juce::MidiMessage BuildCaptureNameMessage(uint8_t model, uint32_t location, const juce::String& name)
{
    std::array<uint8_t, kNamePayloadBytes> payload {};
    // SysEx data bytes hold 7 bits, so location 1029 is sent as 5, then 8.
    payload[0] = static_cast<uint8_t>(location & 0x7F);
    payload[1] = static_cast<uint8_t>((location >> 7) & 0x7F);
    auto text = name.getCharPointer();
    for (int i = 0; i < kNameBytes && !text.isEmpty(); ++i)
    {
        const auto c = text.getAndAdvance();
        // The text advances by character, not by byte, so an accented letter becomes a single "?".
        payload[static_cast<size_t>(2 + i)] = c >= 0x20 && c < 0x7F ? static_cast<uint8_t>(c) : uint8_t { '?' };
    }
    juce::MidiMessage message;
    comm::BuildSysExMessage(message, kCaptureNameFunction, payload.data(), kNamePayloadBytes, model);
    return message;
}
}
