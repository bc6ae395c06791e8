// Fuzzes the NAM SysEx parser and the readdressing of a model's messages.
#include "nam/NamSysEx.h"
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const juce::MemoryBlock block(data, size);
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (LUM_NAM::ParseNamModelSyx(block, *model, bank, slot) && model->valid > 1)
        __builtin_trap();
    juce::MemoryBlock out;
    if (LUM_NAM::RetargetNamModelSyx(data, size, 127, 0, 16, out) && out.isEmpty())
        __builtin_trap();
    return 0;
}
