#include "commands/NexoCommandTarget.h"

namespace commands
{
// "FC Per-Preset": hides the shown per-preset switch editor, otherwise shows it.
void NexoCommandTarget::TogglePPSwitchEditor()
{
    if (m_context.actions.hidePPSwitchEditor && m_context.actions.hidePPSwitchEditor())
        return;
    if (m_context.actions.showPPSwitchEditor)
        m_context.actions.showPPSwitchEditor();
}
}
