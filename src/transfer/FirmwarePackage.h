#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_core/juce_core.h>

namespace transfer
{
// Largest firmware file taken out of a downloaded package, and largest notes document.
constexpr juce::int64 kMaxPackageMemberBytes = juce::int64(64) << 20;

// Why a downloaded firmware may not go to the device, or empty when it may: it must be one firmware upload for
// the model (an opening 0x7D or 0x6D message, its data messages and its closing message, each a whole message of
// the maker with a correct checksum) and no larger than maxBytes.
juce::String CheckFirmwareImage(const juce::MemoryBlock& block, juce::uint8 model, juce::int64 maxBytes);

// Reads one member of a zip package into out, refusing one above maxBytes; false with error set when the package
// is no zip, the member is missing or too large, or it cannot be read whole.
bool ReadPackageMember(const juce::MemoryBlock& zip, const juce::String& name, juce::int64 maxBytes,
                       juce::MemoryBlock& out, juce::String& error);

// The file name a downloaded firmware is offered to be saved as: the last part of its address, made legal.
juce::String SuggestedFirmwareName(const juce::String& url);

// True when sending block needs the owner's consent: on a Kestrel Mark I below firmware 33 a firmware message of
// firmware 33 or later gives up User Cab Bank 2 (a missing device record counts as Mark I).
bool NeedsCabBankConsent(const juce::MemoryBlock& block, const comm::FirmwareVersionInfo& version,
                         const comm::DeviceInfoRecord& info, juce::uint32 offerMajor);
}
