/*
 * Opens the songs and setlists view, or shows the device's reason for refusing. With no device the
 * support check is skipped and the view opens.
 */
#include "commands/NexoCommandTarget.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
void NexoCommandTarget::ShowSongsAndSetlists()
{
    juce::String refusal;
    if (m_context.device != nullptr && !m_context.device->Features().IsSetlistsSupported(refusal))
    {
        if (m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", refusal, m_context.content);
        return;
    }
    if (m_context.actions.showSongsAndSetlists)
        m_context.actions.showSongsAndSetlists();
}
}
