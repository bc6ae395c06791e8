/*
 * Finds the slot's full-resolution upload, joins the values of its data frames and builds a
 * standard dump from them.
 */
#include "emulator/UploadedCabDump.h"

namespace emulator
{
namespace uploadedcab
{
constexpr int kFullResSlotsPerBank = 16384;
constexpr size_t kLongestCabDump = 8192;
constexpr int kGroupsPerValue = 5;
}

Frames CabDumpOfFullResUpload(const DeviceState& state, uint8_t model, int cabNumber)
{
    // The two numberings differ in slots per bank: cab 2060 is bank 2, slot 12, so its key is 2 *
    // 16384 + 12 = 32780.
    const auto uploaded =
        state.fullResIrDumps.find(cabNumber / 1024 * uploadedcab::kFullResSlotsPerBank + cabNumber % 1024);
    if (uploaded == state.fullResIrDumps.end())
        return {};
    const auto frames = SplitFrames(uploaded->second);
    std::vector<uint32_t> values;
    std::vector<uint32_t> chunk;
    // Skips the first and last frames; writing i + 1 avoids wrapping when there are no frames.
    for (size_t i = 1; i + 1 < frames.size(); ++i)
    {
        if (!ReadDataValues(frames[i], uploadedcab::kGroupsPerValue, chunk))
            return {};
        values.insert(values.end(), chunk.begin(), chunk.end());
    }
    if (values.size() > uploadedcab::kLongestCabDump)
        values.resize(uploadedcab::kLongestCabDump);
    return BuildCabDump(model, cabNumber, values);
}
}
