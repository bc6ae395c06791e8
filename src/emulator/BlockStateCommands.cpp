/*
 * Answers device commands by checking the request, finding the live block through m_blocks and
 * then reading or changing its state. A refused request returns its failure before any state is
 * changed. A command that changes a block also gives it a new change counter and marks the state
 * edited; the queries do neither. The counter doubles as the revision of the block's curves, so a
 * client that sees it move knows to fetch them again.
 */
#include "emulator/BlockStateCommands.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/BlockTypes.h"
#include "emulator/CurveShapes.h"
#include "emulator/IrCaptureService.h"
#include "emulator/ParamValues.h"

namespace emulator
{

// m_state and m_catalogue are references, so both objects must outlive this one.
BlockStateCommands::BlockStateCommands(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_catalogue(catalogue), m_blocks(state, catalogue)
{
}

DeviceCommand BlockStateCommands::SetBypass(const DeviceCommand& request, int scene)
{
    auto* block = m_blocks.Find(static_cast<int>(request.arg1));
    // The scene is used as an index, and -1 cast to size_t would become a huge one, so it is
    // refused first. Only the lower end is tested here; the caller must keep the scene below the
    // scene count.
    if (block == nullptr || scene < 0 || request.arg3 > 1)
        return FailureOf(request, status::kBadArgument);
    block->bypass[static_cast<size_t>(scene)] = request.arg3;
    NoteBlockChanged(m_state, *block);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand BlockStateCommands::QueryBypass(const DeviceCommand& request, int scene)
{
    const auto* block = m_blocks.Find(static_cast<int>(request.arg1));
    if (block == nullptr || scene < 0)
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    reply.arg3 = block->bypass[static_cast<size_t>(scene)];
    return reply;
}

DeviceCommand BlockStateCommands::SetChannel(const DeviceCommand& request, int scene)
{
    const int effectId = static_cast<int>(request.arg1);
    auto* block = m_blocks.Find(effectId);
    // A type with 0 channels, such as the shunt, refuses every request below, as no unsigned value
    // is less than 0. With 4 channels, arg3 may be 0 to 3.
    const auto channels = static_cast<uint32_t>(ChannelCountOfType(BlockTypeOfEffect(effectId)));
    if (block == nullptr || scene < 0 || request.arg3 >= channels)
        return FailureOf(request, status::kBadArgument);
    // Only the selection for this scene moves; the values stay stored under their own channels.
    block->channel[static_cast<size_t>(scene)] = request.arg3;
    NoteBlockChanged(m_state, *block);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand BlockStateCommands::QueryChannel(const DeviceCommand& request, int scene)
{
    const auto* block = m_blocks.Find(static_cast<int>(request.arg1));
    if (block == nullptr || scene < 0)
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    reply.arg3 = block->channel[static_cast<size_t>(scene)];
    return reply;
}

int BlockStateCommands::SceneOfPayload(const DeviceCommand& request)
{
    // The setters and queries test only for a negative scene, so the upper bound of a payload's
    // index has to be applied here. The empty test comes first because the first byte is read
    // right after it.
    if (request.payload.empty() || request.payload[0] >= kSceneCount)
        return -1;
    return request.payload[0];
}

DeviceCommand BlockStateCommands::ResetBlock(const DeviceCommand& request)
{
    auto* block = m_blocks.Find(static_cast<int>(request.arg1));
    if (block == nullptr)
        return FailureOf(request, status::kBadArgument);
    // Empties the stored values of the channel in use; the other channels, the bypass states and
    // the channel selections stay.
    block->values[m_blocks.CurrentChannel(static_cast<int>(request.arg1))].clear();
    NoteBlockChanged(m_state, *block);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand BlockStateCommands::SoftResetAmpChannel(const DeviceCommand& request)
{
    constexpr uint32_t kResetConfirmation = 16301;
    constexpr int kAmpBlockType = 10;
    const int effectId = static_cast<int>(request.arg1);
    auto* block = m_blocks.Find(effectId);
    // The confirmation travels in arg2. Effect ids 58 to 61 are of type 10, so id 62 is refused
    // even with the right confirmation.
    if (block == nullptr || BlockTypeOfEffect(effectId) != kAmpBlockType || request.arg2 != kResetConfirmation)
        return FailureOf(request, status::kBadArgument);
    block->values[m_blocks.CurrentChannel(effectId)].clear();
    NoteBlockChanged(m_state, *block);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand BlockStateCommands::CopyChannel(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    auto* block = m_blocks.Find(effectId);
    const int channels = ChannelCountOfType(BlockTypeOfEffect(effectId));
    // The size is tested before the two bytes are read. Both must be below the channel count, as
    // they index the block's values.
    if (block == nullptr || request.payload.size() < 2 || request.payload[0] >= channels
        || request.payload[1] >= channels)
        return FailureOf(request, status::kBadArgument);
    // The payload names the source first, then the destination: { 0, 2 } replaces everything
    // stored for channel 2 with what channel 0 holds. Nothing of the old destination is merged in.
    block->values[request.payload[1]] = block->values[request.payload[0]];
    NoteBlockChanged(m_state, *block);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand BlockStateCommands::ChangeCounter(const DeviceCommand& request)
{
    if (!KeepsChangeCounters(m_state.identity))
        return FailureOf(request, status::kUnknownCommand);
    const auto* block = m_blocks.Find(static_cast<int>(request.arg1));
    auto reply = ReplyTo(request);
    // A block that is not there answers 0 instead of a failure, unlike the bypass and channel
    // queries.
    reply.arg3 = block == nullptr ? 0 : block->changeCounter;
    return reply;
}

// Graph curves of a block (frequency response and the like): the revision follows the block's changes; the
// data is 128 little-endian floats drawn from the block's current values.
DeviceCommand BlockStateCommands::CurveRevision(const DeviceCommand& request)
{
    // The capture graph's id is taken out before the block lookup, since its curves come from the
    // capture state and not from a block.
    if (request.arg1 == kCaptureGraphId)
        return CaptureCurveRevision(m_state.capture, request);
    const auto* block = m_blocks.Find(static_cast<int>(request.arg1));
    if (block == nullptr || request.arg2 > 3)
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    // One counter serves curves 0 to 3, so any change to the block moves the revision of all four,
    // even of a curve that still looks the same.
    reply.arg3 = block->changeCounter;
    return reply;
}

DeviceCommand BlockStateCommands::CurveData(const DeviceCommand& request)
{
    if (request.arg1 == kCaptureGraphId)
        return CaptureCurveData(m_state.capture, request);
    const int effectId = static_cast<int>(request.arg1);
    const auto* block = m_blocks.Find(effectId);
    const auto* catalogued = m_catalogue.FindBlockOfEffect(effectId);
    if (block == nullptr || request.arg2 > 3)
        return FailureOf(request, status::kBadArgument);
    const auto channel = m_blocks.CurrentChannel(effectId);
    // Returns the whole entry, not just the parameter, because its key is the parameter id that
    // StoredValue needs. An uncatalogued block finds nothing, so its curves are drawn from zeros
    // and empty texts.
    const auto find = [catalogued](const juce::String& name) -> const std::pair<const int, CatalogueParam>* {
        if (catalogued != nullptr)
            for (const auto& entry : catalogued->params)
                if (entry.second.name == name)
                    return &entry;
        return nullptr;
    };
    CurveInputs inputs;
    // An unknown name reads as 0.0. Both functions capture locals by reference, so inputs must not
    // be used after this call returns.
    inputs.value = [&](const juce::String& name) {
        const auto* entry = find(name);
        return entry == nullptr ? 0.0
                                : DisplayValue(entry->second, m_blocks.StoredValue(effectId, entry->first, channel));
    };
    // Gives text only for a parameter that has choices; a purely numeric one reads as empty, like
    // an unknown name.
    inputs.choice = [&](const juce::String& name) {
        const auto* entry = find(name);
        return entry == nullptr || !entry->second.HasChoices()
                   ? juce::String()
                   : DisplayText(entry->second, m_blocks.StoredValue(effectId, entry->first, channel));
    };
    const auto points = CurvePoints(BlockTypeOfEffect(effectId), static_cast<int>(request.arg2), inputs);
    auto reply = ReplyTo(request);
    for (const float point : points)
    {
        const auto bits = FloatBits(point);
        // The lowest byte goes first: 1.0f has the bits 0x3F800000 and is sent as 00 00 80 3F.
        for (int shift = 0; shift < 32; shift += 8)
            reply.payload.push_back(static_cast<uint8_t>(bits >> shift));
    }
    return reply;
}

// The global block a block follows, or -1 when it follows none.
DeviceCommand BlockStateCommands::GlobalLink(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    if (m_blocks.Find(effectId) == nullptr)
        return FailureOf(request, status::kBadArgument);
    const auto& links = m_state.working.globalLinks;
    const auto found = links.find(effectId);
    auto reply = ReplyTo(request);
    // 0xFFFFFFFF is -1 as an unsigned value, so it cannot be confused with a global block number.
    reply.arg3 = found == links.end() ? 0xFFFFFFFFu : static_cast<uint32_t>(found->second);
    return reply;
}

// Arguments: the block, the load mode (0 link, 1 load, 2 link and load) and the global block 1-8, or 0 to
// unlink. The emulator keeps no global block contents, so a load leaves the block's values as they are.
DeviceCommand BlockStateCommands::LinkGlobal(const DeviceCommand& request)
{
    constexpr uint32_t kGlobalBlocks = 8;
    constexpr uint32_t kLastLoadMode = 2;
    const int effectId = static_cast<int>(request.arg1);
    auto* block = m_blocks.Find(effectId);
    // arg3 may equal kGlobalBlocks because the blocks count from 1 and 0 is kept for unlinking.
    if (block == nullptr || request.arg3 > kGlobalBlocks || request.arg2 > kLastLoadMode)
        return FailureOf(request, status::kBadArgument);
    auto& links = m_state.working.globalLinks;
    if (request.arg3 == 0)
    {
        // erase returns how many links it removed. With none to remove the request fails, and the
        // block gets neither a new counter nor an edited mark.
        if (links.erase(effectId) == 0)
            return FailureOf(request, status::kBadArgument);
    }
    else
        links[effectId] = static_cast<int>(request.arg3);
    NoteBlockChanged(m_state, *block);
    m_state.MarkEdited();
    return ReplyTo(request);
}
}
