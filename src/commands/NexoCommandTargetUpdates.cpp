#include "commands/NexoCommandTarget.h"

namespace commands
{
namespace
{
constexpr int kCheckForEditorUpdates = 2300;
}

bool NexoCommandTarget::HasUpdateHandler(int id) const
{
    return id == kCheckForEditorUpdates && m_windowActions.requestUpdateCheck;
}

bool NexoCommandTarget::PerformUpdateCommand(int id)
{
    if (!HasUpdateHandler(id))
        return false;
    m_windowActions.requestUpdateCheck(0);
    return true;
}
}
