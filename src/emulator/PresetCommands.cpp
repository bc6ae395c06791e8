/*
 * Answers preset and scene requests on one shared DeviceState. Edits go to the working copy, which
 * ChangePreset loads from the stored presets and SavePreset writes back to them. A handler that
 * can refuse a request does so before its first write, so a failure leaves the state as it was.
 * Changes of scene or preset also note the affected blocks as changed, while edits to names and
 * scenes mark the preset as edited.
 */
#include "emulator/PresetCommands.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/CpuLoad.h"
#include <algorithm>

namespace emulator
{
namespace
{
constexpr size_t kStateBlockSize = 640;
constexpr size_t kSceneNamesOffset = 48;
constexpr size_t kGridOffset = 304;

// Overwrites bytes in place and doesn't grow the buffer, so the caller must have sized it to hold
// the whole name field at the offset.
void PutName(Bytes& out, size_t offset, const juce::String& name)
{
    const auto field = NameField(name);
    std::copy(field.begin(), field.end(), out.begin() + static_cast<long>(offset));
}

// A payload shorter than a name field is read only as far as it goes, a longer one is cut at
// kNameLength.
juce::String NameFromPayload(const Bytes& payload)
{
    return NameFromField(payload.data(), std::min<size_t>(payload.size(), kNameLength));
}
}

PresetCommands::PresetCommands(DeviceState& state) : m_state(state) {}

DeviceCommand PresetCommands::CurrentState(const DeviceCommand& request)
{
    auto reply = ReplyTo(request);
    // The writes below go to fixed offsets, so the block must have its full size first. The grid
    // starts at 304 and leaves (640 - 304) / 4 = 84 words for cells.
    reply.payload.assign(kStateBlockSize, 0);
    PutWord32(reply.payload, 0, static_cast<uint32_t>(m_state.currentPreset));
    PutWord32(reply.payload, 4, m_state.edited ? 1 : 0);
    PutWord32(reply.payload, 8, static_cast<uint32_t>(m_state.currentScene));
    PutWord32(reply.payload, 12, FloatBits(TakeCpuLoadReading(m_state)));
    PutName(reply.payload, 16, m_state.working.name);
    for (size_t scene = 0; scene < kSceneCount; ++scene)
        PutName(reply.payload, kSceneNamesOffset + kNameLength * scene, m_state.working.sceneNames[scene]);
    for (size_t cell = 0; cell < kGridCells; ++cell)
    {
        const auto& gridCell = m_state.working.grid[cell];
        // The effect id takes the low half and the input mask the high half: effect 58 with mask 2
        // gives 0x0002003A.
        PutWord32(reply.payload, kGridOffset + 4 * cell,
                  static_cast<uint32_t>(gridCell.effectId) | (static_cast<uint32_t>(gridCell.inputMask) << 16));
    }
    return reply;
}

// Loads a stored preset over the working copy, which drops unsaved edits, and starts again at
// scene 0. The index is unsigned, so a negative number sent by mistake is too large and is
// refused.
DeviceCommand PresetCommands::ChangePreset(const DeviceCommand& request)
{
    if (request.arg3 >= m_state.presets.size())
        return FailureOf(request, status::kBadArgument);
    m_state.currentPreset = static_cast<int>(request.arg3);
    m_state.working = m_state.presets[request.arg3];
    m_state.currentScene = 0;
    m_state.edited = false;
    m_state.gridPosition = 0;
    NoteAllBlocksChanged(m_state);
    return ReplyTo(request);
}

// Stores the working copy in the given slot, which also becomes the current preset. The current
// scene stays as it is.
DeviceCommand PresetCommands::SavePreset(const DeviceCommand& request)
{
    if (request.arg3 >= m_state.presets.size())
        return FailureOf(request, status::kBadArgument);
    m_state.presets[request.arg3] = m_state.working;
    m_state.currentPreset = static_cast<int>(request.arg3);
    m_state.edited = false;
    return ReplyTo(request);
}

// Reads the stored preset, so a new name in the working copy shows here only after a save.
DeviceCommand PresetCommands::PresetName(const DeviceCommand& request)
{
    if (request.arg3 >= m_state.presets.size())
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    reply.payload = NameField(m_state.presets[request.arg3].name);
    return reply;
}

DeviceCommand PresetCommands::PresetSummary(const DeviceCommand& request)
{
    constexpr size_t kSummarySize = 640;
    constexpr size_t kSceneNamesOffset = 48;
    constexpr size_t kSceneNameBytes = 32;
    if (request.arg3 >= m_state.presets.size())
        return FailureOf(request, status::kBadArgument);
    const auto& preset = m_state.presets[request.arg3];
    auto reply = ReplyTo(request);
    reply.payload.assign(kSummarySize, 0);
    // The preset number goes out low byte first: 300 is 0x012C and gives 0x2C, 0x01, 0, 0.
    for (size_t b = 0; b < 4; ++b)
        reply.payload[b] = static_cast<uint8_t>(request.arg3 >> (8 * b)); // the default scene (bytes 8-11) is 0
    for (size_t scene = 0; scene < kSceneCount; ++scene)
    {
        const auto field = NameField(preset.sceneNames[scene]);
        auto* start = reply.payload.data() + kSceneNamesOffset + scene * kSceneNameBytes;
        // Limiting the copy to the slot keeps a name from running into the next scene's; the rest
        // of a slot stays zero.
        std::copy_n(field.begin(), std::min(field.size(), kSceneNameBytes), start);
    }
    return reply;
}

// Renames the working copy only; the stored preset keeps its name until SavePreset. An empty
// payload is refused and doesn't clear the name.
DeviceCommand PresetCommands::SetPresetName(const DeviceCommand& request)
{
    if (request.payload.empty())
        return FailureOf(request, status::kBadArgument);
    m_state.working.name = NameFromPayload(request.payload);
    m_state.MarkEdited();
    return ReplyTo(request);
}

// Selecting a scene doesn't mark the preset as edited. All blocks are noted as changed, since
// channel and bypass are held per scene.
DeviceCommand PresetCommands::ChangeScene(const DeviceCommand& request)
{
    if (request.arg3 >= kSceneCount)
        return FailureOf(request, status::kBadArgument);
    m_state.currentScene = static_cast<int>(request.arg3);
    NoteAllBlocksChanged(m_state);
    return ReplyTo(request);
}

DeviceCommand PresetCommands::QueryScene(const DeviceCommand& request)
{
    auto reply = ReplyTo(request);
    reply.arg3 = static_cast<uint32_t>(m_state.currentScene);
    return reply;
}

// The scene index comes in argument 2 here, not in argument 3 as for ChangeScene.
DeviceCommand PresetCommands::SetSceneName(const DeviceCommand& request)
{
    if (request.arg2 >= kSceneCount || request.payload.empty())
        return FailureOf(request, status::kBadArgument);
    m_state.working.sceneNames[request.arg2] = NameFromPayload(request.payload);
    m_state.MarkEdited();
    return ReplyTo(request);
}

// Payload: target scene, source scene. Channel and bypass of each block are copied, the scene name
// isn't. Payload 3, 0 makes scene 3 play like scene 0.
DeviceCommand PresetCommands::CopyScene(const DeviceCommand& request)
{
    if (request.payload.size() < 2 || request.payload[0] >= kSceneCount || request.payload[1] >= kSceneCount)
        return FailureOf(request, status::kBadArgument);
    const size_t target = request.payload[0];
    const size_t source = request.payload[1];
    for (auto& entry : m_state.working.blocks)
    {
        entry.second.channel[target] = entry.second.channel[source];
        entry.second.bypass[target] = entry.second.bypass[source];
        NoteBlockChanged(m_state, entry.second);
    }
    m_state.MarkEdited();
    return ReplyTo(request);
}

// Payload: scene B, scene A. Channels, bypass states and names trade places.
DeviceCommand PresetCommands::SwapScenes(const DeviceCommand& request)
{
    if (request.payload.size() < 2 || request.payload[0] >= kSceneCount || request.payload[1] >= kSceneCount)
        return FailureOf(request, status::kBadArgument);
    const size_t sceneB = request.payload[0];
    const size_t sceneA = request.payload[1];
    // Swapping a scene with itself changes no values, yet the blocks are still noted and the
    // preset is marked as edited.
    for (auto& entry : m_state.working.blocks)
    {
        std::swap(entry.second.channel[sceneA], entry.second.channel[sceneB]);
        std::swap(entry.second.bypass[sceneA], entry.second.bypass[sceneB]);
        NoteBlockChanged(m_state, entry.second);
    }
    std::swap(m_state.working.sceneNames[sceneA], m_state.working.sceneNames[sceneB]);
    m_state.MarkEdited();
    return ReplyTo(request);
}
}
