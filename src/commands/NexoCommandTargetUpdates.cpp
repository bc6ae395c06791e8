/*
 * Passes the two update commands on to the main window's callback as a kind of check, 2300 as 0
 * and 2303 as 1.
 */
#include "commands/NexoCommandTarget.h"

namespace commands
{
namespace
{
constexpr int kCheckForEditorUpdates = 2300;
constexpr int kCheckForFirmwareUpdates = 2303;

// The kind of check the main window queues for a command, or -1.
int UpdateCheckKindOf(int id)
{
    switch (id)
    {
        case kCheckForEditorUpdates: return 0;
        case kCheckForFirmwareUpdates: return 1;
        default: return -1;
    }
}
}

bool NexoCommandTarget::HasUpdateHandler(int id) const
{
    return UpdateCheckKindOf(id) >= 0 && m_context.actions.requestUpdateCheck;
}

bool NexoCommandTarget::PerformUpdateCommand(int id)
{
    // Also ensures that the callback is set and that -1 is never passed on.
    if (!HasUpdateHandler(id))
        return false;
    m_context.actions.requestUpdateCheck(UpdateCheckKindOf(id));
    return true;
}
}
