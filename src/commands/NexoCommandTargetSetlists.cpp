#include "commands/NexoCommandTarget.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
void NexoCommandTarget::ShowSongsAndSetlists()
{
    juce::String refusal;
    if (m_deviceManager != nullptr && !m_deviceManager->Features().IsSetlistsSupported(refusal))
    {
        if (m_prompts != nullptr)
            m_prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", refusal, m_content);
        return;
    }
    if (m_windowActions.showSongsAndSetlists)
        m_windowActions.showSongsAndSetlists();
}
}
