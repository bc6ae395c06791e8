#pragma once
#include "CommandTargetRig.h"
#include "picker/PickerWindow.h"
#include "skin/SkinArchive.h"

namespace commandstest
{
// The command target with the shared picker inside an owner, as the main window holds it; the picker's
// acceptance guard runs on its own manual clock.
class PickerTargetRig : public CommandTargetRig
{
protected:
    void SetUp() override
    {
        const auto loaded = skin::LoadEditorSkin(skinManager);
        ASSERT_TRUE(loaded.wasOk()) << loaded.getErrorMessage();
        picker = std::make_unique<PickerWindow>(1280, 932, "PickerWindow", &skinManager, prompts);
        picker->SetClock(pickerClock);
        owner.setSize(1280, 932);
        owner.addChildComponent(*picker);
        target->SetWindow(&owner, picker.get());
        ConnectDevice();
    }
    void TearDown() override
    {
        target->SetWindow(nullptr, nullptr);
        owner.removeAllChildren();
        picker.reset();
    }

    app::ManualClock pickerClock;
    skin::SkinManager skinManager;
    juce::Component owner;
    std::unique_ptr<PickerWindow> picker;
};
}
