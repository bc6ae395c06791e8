// Feeds arbitrary bytes to the ".blk" reader; an accepted image must write back and read again unchanged.
#include "effects/library/BlockFile.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    effects::BlockRecord record;
    if (effects::ParseBlockFile(data, size, record) != effects::kBlockLoadOk)
        return 0;

    const auto image = effects::SerializeBlockFile(record);
    effects::BlockRecord again;
    if (effects::ParseBlockFile(static_cast<const juce::uint8*>(image.getData()), image.getSize(), again)
            != effects::kBlockLoadOk
        || again.name != record.name)
        std::abort();
    const bool latest = static_cast<const juce::uint8*>(image.getData())[0] == effects::kBlockFileLatestVersion;
    if (latest && (again.blockDumps != record.blockDumps || again.modifiers.size() != record.modifiers.size()))
        std::abort();
    return 0;
}
