/*
 * Maps scene menu ids to operations on the connected device and toggles the scene manager. Copies
 * and swaps go through the shared command context as a packed argument holding the target and the
 * current scene, while a scene change calls the device directly. Refusals are shown as messages if
 * prompts are available.
 */
#include "commands/SceneCommands.h"
#include "app/AppCommandIds.h"
#include "app/UiPrompts.h"
#include "commands/CommandArithmetic.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
bool SceneCommands::Perform(int id)
{
    // Scenes are counted from 0, and the subtraction relies on each group of eight ids being
    // consecutive. The third id of a group gives scene 2, or for a copy the mask 1 << 2 = 4.
    if (InRange(id, app::cmd::kChooseScene1, app::cmd::kChooseScene8))
        ChangeScene(static_cast<juce::uint32>(id - app::cmd::kChooseScene1));
    else if (InRange(id, app::cmd::kSwapCurrentSceneWithScene1, app::cmd::kSwapCurrentSceneWithScene8))
        SwapScenes(static_cast<juce::uint32>(id - app::cmd::kSwapCurrentSceneWithScene1));
    else if (InRange(id, app::cmd::kCopyCurrentSceneToScene1, app::cmd::kCopyCurrentSceneToScene8))
        CopyScene(1u << (id - app::cmd::kCopyCurrentSceneToScene1));
    else if (id == app::cmd::kCopyCurrentSceneToALL)
        CopyScene(0xFF);
    else if (id == app::cmd::kCopyCurrentSceneToEND)
        CopyScene(ScenesAfter(m_context.CurrentScene()));
    else
        return false;
    return true;
}

void SceneCommands::ChangeScene(juce::uint32 scene)
{
    if (m_context.device != nullptr)
        m_context.device->ChangeScene(scene);
}

// Bit n of the mask selects scene n, so 0xFF addresses eight scenes in one operation.
void SceneCommands::CopyScene(juce::uint32 destinationMask)
{
    m_context.StartWithArgument(device::OP_COPY_SCENE, CopySceneArgument(destinationMask, m_context.CurrentScene()));
}

void SceneCommands::SwapScenes(juce::uint32 destinationScene)
{
    if (m_context.device == nullptr)
        return;
    const auto& firmware = m_context.device->Identity().firmware;
    // An empty refusal means that this model and firmware can swap; the check must come before the
    // operation starts.
    const auto refusal = SceneSwapRefusal(m_context.device->GetModelId(), firmware.major, firmware.minor);
    if (refusal.isNotEmpty())
    {
        if (m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", refusal, m_context.content);
        return;
    }
    m_context.StartWithArgument(device::OP_SWAP_SCENES, SwapSceneArgument(destinationScene, m_context.CurrentScene()));
}

void SceneCommands::ToggleSceneManager()
{
    // Hiding is tried before the firmware gate, so a manager that is already open can be closed
    // whatever the device supports.
    if (m_context.actions.hideSceneManager && m_context.actions.hideSceneManager())
        return;
    juce::String refusal;
    // With no device the gate is skipped and the manager is still shown.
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
