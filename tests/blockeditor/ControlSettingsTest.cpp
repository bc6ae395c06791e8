/*
 * Checks that changed control settings reach the knobs already on show in a block editor. The
 * fixture loads settings from a temporary folder, hands them to the editor and waits for a knob;
 * the test then writes new values, dispatches the change message and compares each knob's state.
 */
#include "EditorRig.h"
#include "app/KvGlobalConfiguration.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "support/TempFolder.h"

namespace controlsettingstest
{
using blockeditortest::EditorRig;

// The block editor over settings of its own, told of changed control settings by a broadcaster that stands
// for the preferences dialog.
class ControlSettings : public EditorRig
{
protected:
    void SetUp() override
    {
        EditorRig::SetUp();
        settings.Load();
        auto services = Services();
        services.settings = &settings;
        MakeEditor(services);
        preferences.addChangeListener(editor.get());
        editor->SetControlSettingsSource(&preferences);
        editor->SelectBlock(blockeditortest::FirstBlockOfPreset(*manager), true);
        // Without a knob the test's loop would compare nothing and still pass; a failure here
        // keeps the test body from running.
        ASSERT_TRUE(RefreshUntil([this] { return FindControl<paramctrl::KvRotaryKnob>() != nullptr; }));
    }
    void TearDown() override
    {
        // The broadcaster holds a plain pointer, so it must drop the editor while that still
        // exists.
        preferences.removeChangeListener(editor.get());
        EditorRig::TearDown();
    }

    // Declaration order matters: locations takes its paths from temp, and settings is built from
    // locations.
    testsupport::TempFolder temp;
    app::SettingsLocations locations { temp.child("config"), temp.child("docs") };
    app::KvGlobalConfiguration settings { prompts, locations };
    juce::ChangeBroadcaster preferences;
};
}

using controlsettingstest::ControlSettings;

// Two settings changed before the message loop runs reach the editor as one message: it applies all of them.
TEST_F(ControlSettings, OneMessageAppliesEveryChangedSetting)
{
    struct Case
    {
        int tracking, contrast, scrolling;
        int dragMode;
        float opacity;
        juce::uint8 wheelEnabled, wheelReversed;
    };
    // Scrolling 3 turns the wheel off, 2 turns it on reversed, 1 on and unreversed.
    const Case cases[] = {
        { 2, 1, 3, LUMRotaryKnob::CircularDrag, 0.5f, 0, 0 },
        { 1, 2, 2, LUMRotaryKnob::LinearDrag, 0.75f, 1, 1 },
        { 1, 3, 1, LUMRotaryKnob::LinearDrag, 1.0f, 1, 0 },
    };
    for (const auto& c : cases)
    {
        settings.m_knobTracking = c.tracking;
        settings.m_knobContrast = c.contrast;
        settings.m_mouseScrolling = c.scrolling;
        preferences.sendChangeMessage();
        preferences.sendChangeMessage();
        // Delivers the pending message synchronously, so the knobs can be checked straight away.
        preferences.dispatchPendingMessages();
        for (auto* control : editor->GetParamControls())
            if (auto* knob = dynamic_cast<paramctrl::KvRotaryKnob*>(control))
            {
                EXPECT_EQ(knob->dragMode, c.dragMode) << c.tracking;
                EXPECT_EQ(knob->GetArcOpacity(), c.opacity) << c.contrast;
                EXPECT_EQ(knob->stepping.wheelEnabled, c.wheelEnabled) << c.scrolling;
                EXPECT_EQ(knob->stepping.wheelReversed, c.wheelReversed) << c.scrolling;
            }
    }
}
