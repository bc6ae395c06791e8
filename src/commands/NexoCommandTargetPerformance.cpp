#include "commands/NexoCommandTarget.h"

namespace commands
{
bool NexoCommandTarget::HasPerformanceHandler(int id) const
{
    if (id == kPerformanceControlsCommand)
        return static_cast<bool>(m_windowActions.togglePerformPanel);
    return id >= kFirstPerformSlotCommand && id <= kLastPerformSlotCommand
           && static_cast<bool>(m_windowActions.assignToPerformSlot);
}

bool NexoCommandTarget::PerformPerformanceCommand(int id)
{
    if (!HasPerformanceHandler(id))
        return false;
    if (id == kPerformanceControlsCommand)
    {
        m_windowActions.togglePerformPanel();
        return true;
    }
    constexpr int kSlotsPerSet = 10;
    const int index = id - kFirstPerformSlotCommand;
    m_windowActions.assignToPerformSlot(static_cast<std::uint32_t>(index % kSlotsPerSet), index >= kSlotsPerSet);
    return true;
}
}
