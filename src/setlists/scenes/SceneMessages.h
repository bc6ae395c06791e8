#pragma once
#include "comm/wire/CommandIds.h"
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <optional>

namespace setlists
{
constexpr int kSceneCount = 8;
constexpr int kSceneColumnCount = 4;
constexpr std::uint32_t kNoBypassParameter = 65535;
constexpr size_t kSceneNameFieldSize = 32;
constexpr int kTypedSceneNameLength = 31;

// The device status words of a scene copy and a scene swap that has started.
constexpr std::uint32_t kCopySceneStartedStatus = 53;
constexpr std::uint32_t kSwapScenesStartedStatus = 55;

// One command message of the manager: the fields it fills, and the scene byte when it names a scene.
struct SceneMessage
{
    std::uint32_t command = 0;
    std::uint32_t arg1 = 0;
    std::uint32_t arg2 = 0;
    std::uint32_t arg3 = 0;
    std::optional<std::uint8_t> sceneByte;

    bool operator==(const SceneMessage& other) const
    {
        return command == other.command && arg1 == other.arg1 && arg2 == other.arg2 && arg3 == other.arg3
               && sceneByte == other.sceneByte;
    }
};

// Which scene a row speaks for, and whether that is the device's current scene.
struct SceneOfRow
{
    std::uint32_t scene = 0;
    bool isCurrent = false;
};

// Shunts carry no scene state.
bool IsSceneShunt(std::uint32_t effectId);

// Whether a bypass message for the block must not go out: another model than the Kestrel, no block, a
// shunt, the controllers, mixers, analyzers, feedback sends and the MIDI block.
bool IsBypassRefused(std::uint8_t modelByte, std::uint32_t effectId);

// The current-scene command when the scene is the row's own and current, else the given-scene one.
SceneMessage BypassMessage(const SceneOfRow& row, std::uint32_t scene, std::uint32_t effectId, std::uint32_t state);
SceneMessage ChannelMessage(const SceneOfRow& row, std::uint32_t scene, std::uint32_t effectId, std::uint32_t channel);

// The polls of one column's values in one scene.
SceneMessage ChannelQuery(std::uint32_t scene, std::uint32_t effectId);
SceneMessage BypassQuery(std::uint32_t scene, std::uint32_t effectId);
SceneMessage ModifierQuery(std::uint32_t effectId, std::uint32_t bypassParameter);

// The 32-byte name field: the low 7 bits of the first 32 characters, then spaces.
std::array<std::uint8_t, kSceneNameFieldSize> SceneNameField(const juce::String& name);
SceneMessage SceneNameMessage(std::uint32_t scene);

// A device scene name (read up to its first zero byte) as shown: empty unless it starts with a printable
// character; at most 32 characters, trimmed.
juce::String ShownSceneName(const juce::String& deviceName);

// The arguments of the device model's scene operations.
std::uint32_t SceneCopyArgument(std::uint32_t targetMask, std::uint32_t sourceScene);
std::uint32_t SceneSwapArgument(std::uint32_t targetScene, std::uint32_t sourceScene);
// The target mask of the scene menu's copy items: 1 to 8 one scene, 9 all, 10 the scenes after the row's.
std::uint32_t CopyTargetMask(int itemId, std::uint32_t rowScene);

// The channel a column's bulk item gives scene r: items 3 to 6 one channel for all, 7 A-B-C-D twice,
// 8 A-A-B-B-C-C-D-D.
std::uint32_t BulkChannelOfScene(int itemId, std::uint32_t scene);

// The bypass parameter of a block: the third special parameter of its type; kNoBypassParameter for no block,
// a shunt, or a type without one.
std::uint32_t BypassParameterOf(std::uint32_t effectId);
}
