/*
 * Builds the scene manager's commands as plain SceneMessage values and works out the masks,
 * channels and packed arguments that go with them; nothing is sent here. Bypass and channel
 * changes share SceneCommand, which picks between the current-scene command and the one that names
 * a scene, while the channel and bypass queries name their scene in every case. The functions keep
 * no state. Ranges of scenes, states and channels are checked by jassert only, so callers must
 * pass valid ones.
 */
#include "setlists/scenes/SceneMessages.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"

namespace setlists
{
namespace
{
// Both ends belong to the range, which makes 64 shunt ids.
constexpr std::uint32_t kFirstSceneShunt = 0x400;
constexpr std::uint32_t kLastSceneShunt = 0x43F;
constexpr std::uint8_t kKestrelModel = comm::MODEL_KESTREL;

bool InIdRange(std::uint32_t id, std::uint32_t first, std::uint32_t last)
{
    return id >= first && id <= last;
}

// A change to the row's own scene while that is current goes out without a scene byte; any other
// needs the given-scene command and the byte together. With row scene 2 current, scene 2 gets
// currentCommand, and scene 5 gets givenCommand with byte 5.
SceneMessage SceneCommand(const SceneOfRow& row, std::uint32_t scene, std::uint32_t currentCommand,
                          std::uint32_t givenCommand, std::uint32_t effectId, std::uint32_t value)
{
    jassert(scene < kSceneCount);
    SceneMessage message;
    message.arg1 = effectId;
    message.arg3 = value;
    if (scene == row.scene && row.isCurrent)
    {
        message.command = currentCommand;
        return message;
    }
    message.command = givenCommand;
    message.sceneByte = static_cast<std::uint8_t>(scene);
    return message;
}
}

bool IsSceneShunt(std::uint32_t effectId)
{
    return InIdRange(effectId, kFirstSceneShunt, kLastSceneShunt);
}

bool IsBypassRefused(std::uint8_t modelByte, std::uint32_t effectId)
{
    if (modelByte != kKestrelModel || effectId == 0 || IsSceneShunt(effectId))
        return true;
    return effectId == kestrel::kEffectIdControllers
           || InIdRange(effectId, kestrel::kFirstEffectIdMixer, kestrel::kLastEffectIdMixer)
           || InIdRange(effectId, kestrel::kFirstEffectIdRealtimeAnalyzer, kestrel::kLastEffectIdRealtimeAnalyzer)
           || InIdRange(effectId, kestrel::kFirstEffectIdFeedbackSend, kestrel::kLastEffectIdFeedbackSend)
           || effectId == kestrel::kEffectIdSceneMidi;
}

SceneMessage BypassMessage(const SceneOfRow& row, std::uint32_t scene, std::uint32_t effectId, std::uint32_t state)
{
    jassert(state <= 1); // 1 bypassed, 0 engaged
    return SceneCommand(row, scene, comm::CommandIds::kSetBypass, comm::CommandIds::kSetSceneBypass, effectId, state);
}

SceneMessage ChannelMessage(const SceneOfRow& row, std::uint32_t scene, std::uint32_t effectId, std::uint32_t channel)
{
    jassert(channel < 4); // channels A to D
    return SceneCommand(row, scene, comm::CommandIds::kSetChannel, comm::CommandIds::kSetSceneChannel, effectId,
                        channel);
}

SceneMessage ChannelQuery(std::uint32_t scene, std::uint32_t effectId)
{
    jassert(scene < kSceneCount);
    SceneMessage message;
    message.command = comm::CommandIds::kSceneChannelOf;
    message.arg1 = effectId;
    message.sceneByte = static_cast<std::uint8_t>(scene);
    return message;
}

SceneMessage BypassQuery(std::uint32_t scene, std::uint32_t effectId)
{
    // Same effect id and scene byte as the channel poll; only the command differs.
    auto message = ChannelQuery(scene, effectId);
    message.command = comm::CommandIds::kSceneBypassOf;
    return message;
}

SceneMessage ModifierQuery(std::uint32_t effectId, std::uint32_t bypassParameter)
{
    SceneMessage message;
    message.command = comm::CommandIds::kModifierOf;
    message.arg1 = effectId;
    message.arg2 = bypassParameter;
    return message;
}

std::array<std::uint8_t, kSceneNameFieldSize> SceneNameField(const juce::String& name)
{
    std::array<std::uint8_t, kSceneNameFieldSize> field;
    field.fill(0x20);
    // A name of 32 characters or more is cut to fill the field, with no padding or terminator
    // after it.
    const int length = juce::jmin(name.length(), static_cast<int>(kSceneNameFieldSize));
    for (int i = 0; i < length; ++i)
        field[static_cast<size_t>(i)] = static_cast<std::uint8_t>(name[i] & 0x7F);
    return field;
}

SceneMessage SceneNameMessage(std::uint32_t scene)
{
    jassert(scene < kSceneCount);
    SceneMessage message;
    message.command = comm::CommandIds::kSetSceneName;
    // The scene travels in arg2, so it survives when the name is given to EncodeSceneMessage as
    // payload, which would overwrite a scene byte.
    message.arg2 = scene;
    return message;
}

juce::String ShownSceneName(const juce::String& deviceName)
{
    if (deviceName.isEmpty())
        return {};
    // The raw first character decides, before trimming: a leading space passes and is trimmed
    // below, while a control character or anything above 0x7E hides the whole name.
    const auto first = deviceName[0];
    if (first < 0x20 || first > 0x7E)
        return {};
    return deviceName.substring(0, static_cast<int>(kSceneNameFieldSize)).trim();
}

std::uint32_t SceneCopyArgument(std::uint32_t targetMask, std::uint32_t sourceScene)
{
    jassert(targetMask < (1u << kSceneCount));
    jassert(sourceScene < kSceneCount);
    // The high half is a mask of targets: scenes 1 and 2 (mask 0x06) from scene 0 give 0x00060000.
    return (targetMask << 16) | sourceScene;
}

std::uint32_t SceneSwapArgument(std::uint32_t targetScene, std::uint32_t sourceScene)
{
    jassert(targetScene < kSceneCount && sourceScene < kSceneCount);
    // Here the high half is a scene index, not a mask: target 2 and source 5 give 0x00020005.
    return (targetScene << 16) | sourceScene;
}

std::uint32_t CopyTargetMask(int itemId, std::uint32_t rowScene)
{
    if (itemId >= 1 && itemId <= kSceneCount)
        return 1u << (itemId - 1);
    if (itemId == 9)
        return 0xFFu;
    // Row scene 2 gives 0xFF << 3, cut to 0xF8, which is scenes 3 to 7; for scene 7 nothing is
    // left and the mask is 0.
    if (itemId == 10)
        return (0xFFu << (rowScene + 1)) & 0xFFu;
    return 0;
}

std::uint32_t BulkChannelOfScene(int itemId, std::uint32_t scene)
{
    // Scene 5 gets 5 % 4 = 1, channel B, from item 7, and 5 / 2 = 2, channel C, from item 8.
    if (itemId == 7)
        return scene % 4;
    if (itemId == 8)
        return scene / 2;
    return static_cast<std::uint32_t>(juce::jlimit(0, 3, itemId - 3));
}

std::uint32_t BypassParameterOf(std::uint32_t effectId)
{
    if (effectId == 0 || IsSceneShunt(effectId))
        return kNoBypassParameter;
    const auto* info = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(effectId));
    // A negative bypassParam must be caught before the unsigned cast, which would turn -1 into
    // 4294967295.
    if (info == nullptr || info->bypassParam < 0)
        return kNoBypassParameter;
    return static_cast<std::uint32_t>(info->bypassParam);
}
}
