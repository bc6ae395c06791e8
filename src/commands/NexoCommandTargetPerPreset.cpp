#include "commands/NexoCommandTarget.h"

namespace commands
{
// "FC Per-Preset": hides the shown per-preset switch editor, otherwise shows it.
void NexoCommandTarget::TogglePPSwitchEditor()
{
    if (m_windowActions.hidePPSwitchEditor && m_windowActions.hidePPSwitchEditor())
        return;
    if (m_windowActions.showPPSwitchEditor)
        m_windowActions.showPPSwitchEditor();
}
}
