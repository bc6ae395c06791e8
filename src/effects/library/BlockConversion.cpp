/*
 * Rebuilds a saved block dump in the parameter numbering of the connected device. The dump is
 * parsed into an image, its values are split into equal runs per channel, each run is translated
 * between two parameter set versions, and a new dump is built from the result. The caller's dump
 * is replaced as the last step, so a failure before that leaves it as it was.
 */
#include "effects/library/BlockConversion.h"
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"
#include "effects/library/BlockFileCodes.h"
#include "effects/presets/BlockParamTranslation.h"
#include "effects/presets/ParamSetVersions.h"
#include <algorithm>

namespace effects
{
namespace
{
constexpr int kTargetModel = comm::MODEL_KESTREL;
constexpr size_t kMaxValueCount = 0x3FFF; // two septets in the header

bool HasMakerStart(const juce::MemoryBlock& dump)
{
    // The six-byte minimum also covers the read of the model at offset 4 in ConvertBlockDump.
    return dump.getSize() >= 6 && comm::HasMakerHeader(static_cast<const juce::uint8*>(dump.getData()), dump.getSize());
}
}

juce::int32 ConvertBlockDump(const BlockFirmware& firmware, const BlockDeviceVersion& device, juce::MemoryBlock& dump)
{
    // Without a connected device there is no numbering to convert to.
    if (device.deviceModel == 0 || device.deviceModel > 0x7F || !HasMakerStart(dump))
        return kBlockLoadIncompatibleType;
    const int sourceModel = static_cast<const juce::uint8*>(dump.getData())[4];

    comm::BlockDumpImage image;
    if (!comm::ParseBlockFile(static_cast<const juce::uint8*>(dump.getData()), dump.getSize(), image))
        return kBlockLoadIncompatibleType;

    const int channels = presets::GetBlockChannelCount(sourceModel, image.blockId);
    // Values lie channel after channel, so a count that does not divide evenly cannot be split:
    // 300 values over 2 channels give 150 each, 301 are refused.
    if (channels <= 0 || image.values.size() % (size_t) channels != 0)
        return kBlockLoadIncompatibleType;
    const auto* typeInfo = FindBlockTypeInfo(EffectIdToBlockType(image.blockId));
    if (typeInfo == nullptr || typeInfo->paramCount <= 0)
        return kBlockLoadIncompatibleType;
    const size_t sourceCount = image.values.size() / (size_t) channels;
    const size_t targetCount = (size_t) typeInfo->paramCount;
    // The rebuilt dump holds the channels together, so the limit applies to their total and not to
    // one channel.
    if (targetCount * (size_t) channels > kMaxValueCount)
        return kBlockLoadIncompatibleType;

    presets::ModelPair models;
    models.target = kTargetModel;
    models.source = sourceModel;
    models.targetVersion =
        presets::GetParamSetVersion(device.firmwareMajor & 0xBFu, device.firmwareMinor, device.deviceModel);
    models.sourceVersion = presets::GetParamSetVersion((juce::uint32) firmware.major & 0xBFu,
                                                       (juce::uint32) firmware.minor, (int) firmware.deviceModel);

    std::vector<juce::uint16> source(image.values.size());
    std::transform(image.values.begin(), image.values.end(), source.begin(),
                   [](juce::uint32 v) { return (juce::uint16)(v & 0xFFFF); });
    // Starts at zero, so a target parameter that the translation does not write stays 0.
    std::vector<juce::uint16> target(targetCount * (size_t) channels, 0);
    for (size_t c = 0; c < (size_t) channels; ++c)
        if (!presets::TranslateBlockParams(models, image.blockId, source.data() + c * sourceCount, sourceCount,
                                           target.data() + c * targetCount, targetCount, nullptr))
            return kBlockLoadIncompatibleType;

    dump = comm::BuildBlockDump(static_cast<juce::uint8>(device.deviceModel), image.blockId,
                                std::vector<juce::uint32>(target.begin(), target.end()));
    return kBlockLoadOk;
}
}
