#include "commands/NexoCommandTarget.h"

namespace commands
{
void NexoCommandTarget::ToggleFcSwitchEditor()
{
    if (m_windowActions.hideFcSwitchEditor && m_windowActions.hideFcSwitchEditor())
        return;
    if (m_windowActions.showFcSwitchEditor)
        m_windowActions.showFcSwitchEditor();
}
}
