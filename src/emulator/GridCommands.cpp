#include "emulator/BlockChangeCounters.h"
#include "emulator/BlockTypes.h"
#include "emulator/CommandProcessor.h"
#include <iterator>

namespace emulator
{
namespace
{
bool IsEmptyPlace(const GridCell& cell)
{
    return cell.effectId == 0 || cell.effectId >= kFirstShuntId;
}

bool IsUsableInstance(int effectId)
{
    const auto ids = EffectIdsOfType(BlockTypeOfEffect(effectId));
    const auto maxInstances = static_cast<size_t>(MaxInstancesOfType(BlockTypeOfEffect(effectId)));
    for (size_t i = 0; i < ids.size() && i < maxInstances; ++i)
        if (ids[i] == effectId)
            return true;
    return false;
}
}

DeviceCommand CommandProcessor::SetGridPosition(const DeviceCommand& request)
{
    if (request.arg3 >= kGridCells)
        return FailureOf(request, status::kBadArgument);
    m_state.gridPosition = static_cast<int>(request.arg3);
    return ReplyTo(request);
}

DeviceCommand CommandProcessor::Availability(const DeviceCommand& request)
{
    auto reply = ReplyTo(request);
    const int blockType = static_cast<int>(request.arg3);
    const int freeId = blockType == kShuntBlockType ? FreeShuntId() : FreeEffectIdOfType(blockType);
    reply.arg3 = static_cast<uint32_t>(freeId);
    return reply;
}

DeviceCommand CommandProcessor::InsertBlock(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    auto& cell = m_state.working.grid[static_cast<size_t>(m_state.gridPosition)];
    const bool shunt = effectId >= kFirstShuntId;
    if (!IsGridBlock(effectId) || (!shunt && !IsUsableInstance(effectId)) || !IsEmptyPlace(cell))
        return FailureOf(request, status::kBadArgument);
    if (GridHolds(effectId) || !InsertAllowed(effectId))
        return FailureOf(request, status::kRefused);
    cell.effectId = static_cast<uint16_t>(effectId);
    if (!shunt)
    {
        auto& inserted = m_state.working.blocks[effectId];
        inserted = BlockState {};
        NoteBlockChanged(m_state, inserted);
    }
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand CommandProcessor::DeleteBlock(const DeviceCommand& request)
{
    auto& cell = m_state.working.grid[static_cast<size_t>(m_state.gridPosition)];
    if (cell.effectId == 0)
        return FailureOf(request, status::kBadArgument);
    // The block goes with its modifiers and its global link, so inserting it again starts it afresh.
    auto& modifiers = m_state.working.modifiers;
    for (auto it = modifiers.begin(); it != modifiers.end();)
        it = it->first.first == cell.effectId ? modifiers.erase(it) : std::next(it);
    m_state.working.globalLinks.erase(cell.effectId);
    m_state.working.blocks.erase(cell.effectId);
    cell.effectId = 0;
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand CommandProcessor::SwapBlocks(const DeviceCommand& request)
{
    if (request.payload.size() < 2 || request.payload[0] >= kGridCells || request.payload[1] >= kGridCells)
        return FailureOf(request, status::kBadArgument);
    auto& first = m_state.working.grid[request.payload[0]];
    auto& second = m_state.working.grid[request.payload[1]];
    std::swap(first.effectId, second.effectId);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand CommandProcessor::ConnectCells(const DeviceCommand& request)
{
    // Payload: source cell, target cell in the next column; arg3 1 connects, anything else disconnects.
    if (request.payload.size() < 2 || request.payload[0] >= kGridCells || request.payload[1] >= kGridCells)
        return FailureOf(request, status::kBadArgument);
    const int source = request.payload[0];
    const int target = request.payload[1];
    if (target / kGridRows != source / kGridRows + 1)
        return FailureOf(request, status::kBadArgument);
    auto& mask = m_state.working.grid[static_cast<size_t>(target)].inputMask;
    const auto bit = static_cast<uint16_t>(1u << (source % kGridRows));
    mask = request.arg3 == 1 ? static_cast<uint16_t>(mask | bit) : static_cast<uint16_t>(mask & ~bit);
    m_state.MarkEdited();
    return ReplyTo(request);
}
}
