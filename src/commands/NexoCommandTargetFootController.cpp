/*
 * Hides the switch editor if hiding reports success, otherwise shows it, skipping unset callbacks.
 */
#include "commands/NexoCommandTarget.h"

namespace commands
{
void NexoCommandTarget::ToggleFcSwitchEditor()
{
    if (m_context.actions.hideFcSwitchEditor && m_context.actions.hideFcSwitchEditor())
        return;
    if (m_context.actions.showFcSwitchEditor)
        m_context.actions.showFcSwitchEditor();
}
}
