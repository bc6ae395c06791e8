// Feeds arbitrary bytes to the ".blk" reader; an accepted image must write back and read again unchanged,
// and each of its dumps goes through the block conversion, whose output must read back as a block dump.
#include "comm/wire/DumpCollectors.h"
#include "effects/library/BlockConversion.h"
#include "effects/library/BlockFile.h"
#include <algorithm>
#include <cstdlib>

namespace
{
// JUCE's MemoryBlock comparison hands memcmp a null pointer for empty blocks; compare bytes ourselves.
bool SameDumps(const std::vector<juce::MemoryBlock>& a, const std::vector<juce::MemoryBlock>& b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const juce::MemoryBlock& x, const juce::MemoryBlock& y) {
            const auto* xs = static_cast<const char*>(x.getData());
            const auto* ys = static_cast<const char*>(y.getData());
            return x.getSize() == y.getSize() && (x.getSize() == 0 || std::equal(xs, xs + x.getSize(), ys));
        });
}

void CheckConversion(const effects::BlockRecord& record, juce::MemoryBlock dump)
{
    const effects::BlockFirmware firmware { record.deviceVersion.deviceModel, record.deviceVersion.firmwareMajor,
                                            record.deviceVersion.firmwareMinor };
    if (effects::ConvertBlockDump(firmware, { 16, 31, 4 }, dump) != effects::kBlockLoadOk)
        return;
    comm::BlockDumpImage image;
    if (!comm::ParseBlockFile(static_cast<const uint8_t*>(dump.getData()), dump.getSize(), image))
        std::abort();
}
}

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
    if (latest
        && (!SameDumps(again.blockDumps, record.blockDumps) || again.modifiers.size() != record.modifiers.size()))
        std::abort();
    for (const auto& dump : record.blockDumps)
        CheckConversion(record, dump);
    return 0;
}
