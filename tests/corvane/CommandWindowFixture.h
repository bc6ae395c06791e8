#pragma once
// Includes Xlib: a file includes it after every other header, and compiles apart from the unity build.
#include "commands/NexoCommandTarget.h"
#include "emulator/DeviceState.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/WindowOverRig.h"
#include "support/Display.h"
#include <X11/Xlib.h>

namespace contenttest
{
// The real main window over the emulated Kestrel with the command target wired as the editor wires it (the device
// model, the window and the command target share one); the heartbeat runs on the rig's manual clocks. A fixture's
// SetUp makes the target, then the window over it, and links the two.
class CommandWindow : public ::testing::Test
{
protected:
    // The command target over the rig's engine, device model, settings and prompts, and over the effect model where
    // one is given; it follows the device model's changes, and the rig shares the definitions cache.
    void MakeTarget(effects::EffectManager* effectModel)
    {
        commands::CommandTargetLinks targetLinks;
        targetLinks.engine = rig.engine.get();
        targetLinks.device = rig.device.get();
        targetLinks.settings = rig.settings.get();
        targetLinks.prompts = &rig.prompts;
        targetLinks.effects = effectModel;
        target = std::make_unique<commands::NexoCommandTarget>(targetLinks);
        rig.device->addChangeListener(target.get());
        rig.ShareDefinitionsCache();
    }

    void TearDown() override
    {
        if (target != nullptr)
        {
            rig.device->removeChangeListener(target.get());
            target->SetWindowActions({});
            target->SetManager(nullptr);
            target->SetBlockLinks(nullptr, {});
            target->SetWindow(nullptr, nullptr);
        }
        window.reset();
    }

    void Beat()
    {
        mwtest::BeatWindow(rig, *window);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }

    bool BeatUntil(const std::function<bool()>& done)
    {
        return mwtest::EmulatedRig::RunUntil(done, [this] { Beat(); });
    }

    // Beats until the device model holds the current preset with no operation running and the control bar takes
    // input again; a failure says which of those never came.
    ::testing::AssertionResult BeatUntilConnected()
    {
        if (BeatUntil([this] { return Connected(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << ConnectionState();
    }

    // The device model holds the current preset with no operation running, and the control bar takes input.
    bool Connected() const
    {
        const auto& device = *rig.device;
        return device.CurrentPreset().IsValid() && device.Operations().ActiveCount() == 0
               && content->GetControlBar()->AreControlsEnabled();
    }

    // What a wait for the device model tells of the connection when it fails.
    std::string ConnectionState() const
    {
        const auto& device = *rig.device;
        const auto& operations = device.Operations();
        juce::StringArray running;
        for (int number = 0; number < device::kOperationCount; ++number)
            if (operations.IsRunning(number))
                running.add(juce::String(number));
        return ("port open " + juce::String((int) rig.engine->IsConnected()) + ", version known "
                + juce::String((int) device.Identity().versionKnown) + ", preset held "
                + juce::String((int) device.CurrentPreset().IsValid()) + ", operations running ["
                + running.joinIntoString(" ") + "], status " + juce::String(operations.CurrentStatus(nullptr, nullptr))
                + ", control bar enabled " + juce::String((int) content->GetControlBar()->AreControlsEnabled()))
            .toStdString();
    }

    void Perform(int id)
    {
        juce::ApplicationCommandTarget::InvocationInfo info(id);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
        target->perform(info);
    }

    template <class T>
    T Emulated(const std::function<T(emulator::DeviceState&)>& read)
    {
        T value {};
        rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& state) { value = read(state); });
        return value;
    }

    mwtest::EmulatedRig rig;
    std::unique_ptr<commands::NexoCommandTarget> target;
    std::unique_ptr<mainwindow::MainAppWindow> window;
    mainwindow::MainContentComponent* content = nullptr;
};
}
