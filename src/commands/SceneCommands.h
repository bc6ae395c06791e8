#pragma once
#include "commands/CommandContext.h"

namespace commands
{
// The scene commands: choose, swap and copy scenes of the current preset, and show or hide the scene manager.
// Message thread only.
class SceneCommands
{
public:
    explicit SceneCommands(CommandContext& context) : m_context(context) {}

    // Carries out a scene choice, swap or copy; false for any other id.
    bool Perform(int id);
    // The scene manager command: hides the shown manager; otherwise refused with the firmware gate's message,
    // else the window shows it.
    void ToggleSceneManager();

private:
    void ChangeScene(juce::uint32 scene);
    void CopyScene(juce::uint32 destinationMask);
    void SwapScenes(juce::uint32 destinationScene);

    CommandContext& m_context;
};
}
