/*
 * Hides the scene manager if it is showing, otherwise shows it or explains why the device does not
 * support it.
 */
#include "commands/NexoCommandTarget.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
void NexoCommandTarget::ToggleSceneManager()
{
    // The callback returns true when it hid something, which ends the toggle before the support
    // check.
    if (m_context.actions.hideSceneManager && m_context.actions.hideSceneManager())
        return;
    juce::String refusal;
    if (m_context.device != nullptr && !m_context.device->Features().IsSceneManagerSupported(refusal))
    {
        if (m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Scene Manager", refusal, m_context.content);
        return;
    }
    if (m_context.actions.showSceneManager)
        m_context.actions.showSceneManager();
}
}
