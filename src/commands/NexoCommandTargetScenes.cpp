#include "commands/NexoCommandTarget.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
void NexoCommandTarget::ToggleSceneManager()
{
    if (m_windowActions.hideSceneManager && m_windowActions.hideSceneManager())
        return;
    juce::String refusal;
    if (m_deviceManager != nullptr && !m_deviceManager->Features().IsSceneManagerSupported(refusal))
    {
        if (m_prompts != nullptr)
            m_prompts->ShowMessage(app::UiPrompts::Icon::Info, "Scene Manager", refusal, m_content);
        return;
    }
    if (m_windowActions.showSceneManager)
        m_windowActions.showSceneManager();
}
}
