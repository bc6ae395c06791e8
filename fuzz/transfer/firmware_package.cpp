// Feeds arbitrary downloads to the firmware checks: the first byte picks whether the rest is a package whose
// member "a.syx" is read under a small cap, or a firmware file itself; whatever comes out is checked as a firmware
// for model 16. A member read must stay within the cap, or fail empty with a reason; an accepted firmware must be
// whole messages of the maker within the cap.
#include "transfer/FirmwarePackage.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr juce::int64 kCap = 4096;
    if (size < 1)
        return 0;
    juce::MemoryBlock block(data + 1, size - 1);
    if ((data[0] & 1) != 0)
    {
        juce::MemoryBlock member;
        juce::String error;
        const bool read = transfer::ReadPackageMember(block, "a.syx", kCap, member, error);
        if ((juce::int64) member.getSize() > kCap || (!read && (!member.isEmpty() || error.isEmpty())))
            std::abort();
        block.swapWith(member);
    }
    if (transfer::CheckFirmwareImage(block, 16, kCap).isEmpty())
    {
        const auto* bytes = static_cast<const uint8_t*>(block.getData());
        if ((juce::int64) block.getSize() > kCap || block.getSize() < 8 || bytes[0] != 0xF0
            || bytes[block.getSize() - 1] != 0xF7)
            std::abort();
    }
    return 0;
}
