/*
 * Handles the performance panel toggle and the commands that assign to a perform slot, each only
 * when its callback is set.
 */
#include "commands/NexoCommandTarget.h"

namespace commands
{
bool NexoCommandTarget::HasPerformanceHandler(int id) const
{
    if (id == kPerformanceControlsCommand)
        return static_cast<bool>(m_context.actions.togglePerformPanel);
    return id >= kFirstPerformSlotCommand && id <= kLastPerformSlotCommand
           && static_cast<bool>(m_context.actions.assignToPerformSlot);
}

bool NexoCommandTarget::PerformPerformanceCommand(int id)
{
    if (!HasPerformanceHandler(id))
        return false;
    if (id == kPerformanceControlsCommand)
    {
        m_context.actions.togglePerformPanel();
        return true;
    }
    constexpr int kSlotsPerSet = 10;
    const int index = id - kFirstPerformSlotCommand;
    // Splits the command's offset into slot and set: offset 9 gives slot 9 and false, offset 13
    // gives slot 3 and true.
    m_context.actions.assignToPerformSlot(static_cast<std::uint32_t>(index % kSlotsPerSet), index >= kSlotsPerSet);
    return true;
}
}
