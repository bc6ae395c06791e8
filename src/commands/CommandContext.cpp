/*
 * Wraps the container's nullable links in small helpers, so that command code can ask for scenes,
 * blocks, translations and alerts without testing each pointer itself. A missing link turns into a
 * neutral result: scene 0, effect id 0, the built-in text, no alert or no operation started.
 */
#include "commands/CommandContext.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "commands/CommandArithmetic.h"
#include "device/NexoDeviceManager.h"
#include "picker/PickerWindow.h"

namespace commands
{
CommandContext::CommandContext(const CommandTargetLinks& links) : CommandTargetLinks(links) {}

int CommandContext::PresetCount() const
{
    return PresetCountFor(firmware.model, firmware.major, firmware.minor, deviceInfo.MemorySize());
}

void CommandContext::StartWithArgument(int operation, juce::uint32 argument) const
{
    // A running operation keeps the argument it was given; the new request is dropped, not queued.
    if (device == nullptr || device->Operations().IsRunning(operation))
        return;
    auto& op = device->Operations().Get(operation);
    device->Operations().Start(&op);
    op.m_argumentA = argument;
}

juce::uint32 CommandContext::CurrentScene() const
{
    return device != nullptr ? device->CurrentPreset().Scene() : 0;
}

juce::uint16 CommandContext::EditorEffectId() const
{
    return editorEffectId ? editorEffectId() : juce::uint16(0);
}

juce::uint16 CommandContext::EditorFirstBlock() const
{
    const auto editor = EditorEffectId();
    if (editor != 0)
        return editor;
    return grid != nullptr ? grid->GetSelectedEffectId() : juce::uint16(0);
}

void CommandContext::Refuse(const juce::String& title, const juce::String& text) const
{
    if (prompts != nullptr)
        prompts->ShowMessage(app::UiPrompts::Icon::Warning, title, text, content);
}

juce::String CommandContext::Translated(juce::uint32 id, const juce::String& builtIn) const
{
    auto text = builtIn;
    if (language != nullptr)
        language->Translate(id, text);
    return text;
}

bool CommandContext::IsDialogShown() const
{
    return (picker != nullptr && picker->isVisible()) || (actions.isDialogShown && actions.isDialogShown());
}

void CommandContext::Later(std::function<void()> job)
{
    // The lambda holds a weak reference, so a context destroyed before the message arrives drops
    // the job. Whatever else the job captures is not covered by this check.
    juce::WeakReference<CommandContext> self(this);
    juce::MessageManager::callAsync([self, job = std::move(job)] {
        if (self.get() != nullptr)
            job();
    });
}
}
