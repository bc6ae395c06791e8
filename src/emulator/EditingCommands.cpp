#include "emulator/CommandProcessor.h"
#include "emulator/BlockChangeCounters.h"

namespace emulator
{
// Payload: scene B, scene A. Channels, bypass states and names trade places.
DeviceCommand CommandProcessor::SwapScenes(const DeviceCommand& request)
{
    if (request.payload.size() < 2 || request.payload[0] >= kSceneCount || request.payload[1] >= kSceneCount)
        return FailureOf(request, status::kBadArgument);
    const size_t sceneB = request.payload[0];
    const size_t sceneA = request.payload[1];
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

// The global block a block follows, or -1 when it follows none.
DeviceCommand CommandProcessor::GlobalLink(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    if (FindBlock(effectId) == nullptr)
        return FailureOf(request, status::kBadArgument);
    const auto& links = m_state.working.globalLinks;
    const auto found = links.find(effectId);
    auto reply = ReplyTo(request);
    reply.arg3 = found == links.end() ? 0xFFFFFFFFu : static_cast<uint32_t>(found->second);
    return reply;
}

// Arguments: the block, the load mode (0 link, 1 load, 2 link and load) and the global block 1-8, or 0 to
// unlink. The emulator keeps no global block contents, so a load leaves the block's values as they are.
DeviceCommand CommandProcessor::LinkGlobal(const DeviceCommand& request)
{
    constexpr uint32_t kGlobalBlocks = 8;
    constexpr uint32_t kLastLoadMode = 2;
    const int effectId = static_cast<int>(request.arg1);
    auto* block = FindBlock(effectId);
    if (block == nullptr || request.arg3 > kGlobalBlocks || request.arg2 > kLastLoadMode)
        return FailureOf(request, status::kBadArgument);
    auto& links = m_state.working.globalLinks;
    if (request.arg3 == 0)
    {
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
