#pragma once
#include "PickerTestItems.h"
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "picker/PickerWindow.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

namespace pickertest
{
// Records the picker's change messages with the result read back at each.
struct ResultListener : juce::ChangeListener
{
    struct Seen
    {
        PickerResult state;
        juce::Array<int> ids;
    };
    void changeListenerCallback(juce::ChangeBroadcaster* source) override
    {
        auto* picker = dynamic_cast<PickerWindow*>(source);
        Seen seen;
        seen.state = picker->GetSelectedItems(seen.ids);
        messages.push_back(seen);
    }
    std::vector<Seen> messages;
};

// The shared picker built from the editor skin, on a manual clock with scripted dialogs, inside an owner window.
class PickerFixture : public ::testing::Test
{
protected:
    PickerFixture()
    {
        const auto loaded = skin::LoadEditorSkin(skinManager);
        EXPECT_TRUE(loaded.wasOk()) << loaded.getErrorMessage();
        picker = std::make_unique<PickerWindow>(1280, 932, "PickerWindow", &skinManager, prompts);
        picker->SetClock(clock);
        owner.setSize(1280, 932);
        owner.addChildComponent(*picker);
    }
    ~PickerFixture() override
    {
        owner.removeAllChildren();
        picker.reset();
    }

    // Delivers the picker's pending change message.
    void Deliver() { picker->dispatchPendingMessages(); }

    void ShowItems(int count, int current = 0)
    {
        TestItems items(count, [](int i) { return "Preset " + juce::String(i); });
        picker->Show(&listener, items.items, {}, current, true, {});
    }

    // A mouse press on the list's cell at position index, carried through the cell's and the list's messages.
    void PressCell(int index, int clicks = 1)
    {
        PressCellInBurst(index, clicks);
        DeliverBurst();
    }

    // A mouse press on a cell whose messages wait, as for events that arrive in one burst before the message loop
    // runs again; DeliverBurst carries them on.
    void PressCellInBurst(int index, int clicks)
    {
        auto* cell = picker->GetControls().GetList()->cells[index];
        const auto at = cell->getLocalBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), at,
                                     juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                                     0.0f, 0.0f, 0.0f, 0.0f, cell, cell, time, at, time, clicks, false);
        cell->mouseDown(press);
    }
    void DeliverBurst()
    {
        auto* list = picker->GetControls().GetList();
        for (auto* cell : list->cells)
            cell->dispatchPendingMessages();
        list->dispatchPendingMessages();
        Deliver();
    }

    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    skin::SkinManager skinManager;
    juce::Component owner;
    std::unique_ptr<PickerWindow> picker;
    ResultListener listener;
};
}
