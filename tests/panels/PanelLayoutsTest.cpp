// Tests of this folder that put windows on the display include Xlib, whose KeyPress macro would rename
// juce::KeyPress in the panels' headers when they share a translation unit.
#ifdef KeyPress
#undef KeyPress
#endif
#include "app/UiPrompts.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "paramctrl/KvControlManager.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/readout/KestrelReadout.h"
#include "panels/tuner/TunerContent.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"
#include "support/t3k/Pump.h"

namespace panellayouts
{
struct Expected
{
    const char* name;
    juce::uint16 effectId;
    juce::uint16 paramId;
};

// The names and (effect, parameter) of a page's controls that apply to the firmware, in layout order.
std::vector<Expected> ControlsOf(const effects::EffectPage& page, effects::FirmwareVersion firmware,
                                 std::vector<juce::String>& names)
{
    std::vector<Expected> controls;
    for (const auto& entry : page.controls)
        if (entry->AppliesTo(firmware))
        {
            names.push_back(entry->name);
            controls.push_back({ nullptr, entry->effectId, entry->parameterId });
        }
    return controls;
}

class PanelLayouts : public ::testing::Test
{
protected:
    void SetUp() override { effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts); }

    // The names of the page's controls for the firmware, and checks each one's effect and parameter.
    std::vector<juce::String> Check(const effects::EffectPage& page, effects::FirmwareVersion firmware,
                                    const std::vector<Expected>& expected)
    {
        std::vector<juce::String> names;
        const auto controls = ControlsOf(page, firmware, names);
        EXPECT_EQ(controls.size(), expected.size()) << firmware.major;
        for (size_t i = 0; i < std::min(controls.size(), expected.size()); ++i)
        {
            EXPECT_EQ(names[i], juce::String(expected[i].name)) << i;
            EXPECT_EQ(controls[i].effectId, expected[i].effectId) << expected[i].name;
            EXPECT_EQ(controls[i].paramId, expected[i].paramId) << expected[i].name;
        }
        return names;
    }

    app::ScriptedUiPrompts prompts;
    effects::KvEffectLayoutManager layouts;
};
}

using panellayouts::PanelLayouts;

// The Output block's "LevelingPanel" variant: the amps' levels, each output's meters and level, and the NAM
// players' levels only on firmware that has the NAM Player block.
TEST_F(PanelLayouts, LevelingVariantOfTheOutputBlock)
{
    const auto* variant = effects::EffectLayoutManager::FindVariant(layouts.FindEffectLayout(46), "LevelingPanel");
    ASSERT_NE(variant, nullptr);
    ASSERT_EQ(variant->name, "LevelingPanel");
    ASSERT_FALSE(variant->pages.empty());
    const auto& page = *variant->pages.front();
    const std::vector<panellayouts::Expected> standard = {
        { "AMP 1", 0, 0xFFFF },    { "Level", 58, 21 },   { "AMP 2", 0, 0xFFFF }, { "Level", 59, 21 },
        { "OUTPUT 1", 0, 0xFFFF }, { "VU Left", 42, 16 }, { "VU Right", 42, 17 }, { "Level", 42, 12 },
        { "OUTPUT 2", 0, 0xFFFF }, { "VU Left", 43, 16 }, { "VU Right", 43, 17 }, { "Level", 43, 12 },
    };
    Check(page, { 32, 9 }, standard);
    auto withNam = standard;
    withNam.push_back({ "NAM 1", 0, 0xFFFF });
    withNam.push_back({ "Level", 206, 1 });
    withNam.push_back({ "NAM 2", 0, 0xFFFF });
    withNam.push_back({ "Level", 207, 1 });
    Check(page, { 33, 0 }, withNam);
    EXPECT_EQ(effects::EffectLayoutManager::FindVariant(layouts.FindEffectLayout(46), {})->name, "Output")
        << "the block editor keeps showing the Output variant";
}

// The tuner's settings page on the Global block; display mode and down-tuning from firmware 10.00.
TEST_F(PanelLayouts, TunerSettingsPage)
{
    const auto* variant = effects::EffectLayoutManager::FindVariant(layouts.FindEffectLayout(4), {});
    ASSERT_NE(variant, nullptr);
    ASSERT_FALSE(variant->pages.empty());
    const auto& page = *variant->pages.front();
    std::vector<panellayouts::Expected> old = {
        { "Source", 1, 100 }, { "Mute", 1, 6 }, { "Calibration", 1, 5 }, { "Offsets", 1, 8 }, { "E 1", 1, 9 },
        { "B 2", 1, 10 },     { "G 3", 1, 11 }, { "D 4", 1, 12 },        { "A 5", 1, 13 },    { "E 6", 1, 14 },
    };
    Check(page, { 9, 99 }, old);
    auto current = old;
    current.insert(current.begin() + 3, { { "Display Mode", 1, 7500 }, { "Downtune", 1, 133 } });
    Check(page, { 10, 0 }, current);
}

// "Settings" swaps the readings for the page's controls and back; closing the tuner leaves none behind.
TEST_F(PanelLayouts, TunerSettingsButtonBuildsAndRemovesTheControls)
{
    paramctrl::ControlManagerServices services;
    services.skin = &testsupport::EditorSkin();
    services.layouts = &layouts;
    services.prompts = &prompts;
    paramctrl::KvControlManager controls(services);
    controls.LoadGenericControls(services.skin);
    appui::PanelServices panelServices;
    panelServices.skin = &testsupport::EditorSkin();
    panels::tuner::TunerContent tuner(panelServices, &layouts, &controls);
    auto* button = tuner.GetSettingsButton();
    ASSERT_NE(button, nullptr) << "our skin gives the Settings button";
    tuner.Open();
    for (int round = 0; round < 2; ++round)
    {
        // The click is posted: it arrives when the message loop delivers it.
        button->triggerClick();
        t3ktest::pumpUntil([&] { return tuner.IsSettingsShown(); });
        EXPECT_TRUE(tuner.IsSettingsShown());
        EXPECT_EQ(tuner.GetSettingsPage().GetControls().size(), 10u) << "no firmware: no display mode, no downtune";
        EXPECT_EQ(tuner.GetSettingsPage().getNumChildComponents(), 10);
        button->triggerClick();
        t3ktest::pumpUntil([&] { return !tuner.IsSettingsShown(); });
        EXPECT_FALSE(tuner.IsSettingsShown());
        EXPECT_TRUE(tuner.GetSettingsPage().GetControls().empty());
    }
    tuner.ShowSettings(true);
    tuner.Close();
    EXPECT_FALSE(tuner.IsSettingsShown());
    EXPECT_EQ(tuner.GetSettingsPage().getNumChildComponents(), 0);
}

// While a settings value is being typed, neither Close, Escape nor a click outside the panel closes the tuner:
// the typed value stays for Return; once it is entered, they close as ever.
TEST_F(PanelLayouts, ATypedTunerSettingKeepsTheTunerOpen)
{
    paramctrl::ControlManagerServices services;
    services.skin = &testsupport::EditorSkin();
    services.layouts = &layouts;
    services.prompts = &prompts;
    paramctrl::KvControlManager controls(services);
    controls.LoadGenericControls(services.skin);
    appui::PanelServices panelServices;
    panelServices.skin = &testsupport::EditorSkin();
    panels::tuner::TunerContent tuner(panelServices, &layouts, &controls);
    juce::Component parent;
    parent.setSize(panels::tuner::TunerContent::kWidth, panels::tuner::TunerContent::kHeight);
    parent.addChildComponent(tuner);
    tuner.Open();
    tuner.ShowSettings(true);
    KestrelReadout* readout = nullptr;
    for (const auto& control : tuner.GetSettingsPage().GetControls())
        if (auto* knob = dynamic_cast<LUMRotaryKnob*>(control.get()); knob != nullptr && readout == nullptr)
            readout = knob->GetReadout();
    ASSERT_NE(readout, nullptr) << "a knob with a value field";
    readout->ShowEditor();
    ASSERT_TRUE(tuner.GetSettingsPage().IsValueEditorOpen());

    const auto outside = juce::Point<float>(10.0f, 10.0f);
    const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), outside, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &tuner, &tuner, juce::Time::getCurrentTime(), outside,
                                 juce::Time::getCurrentTime(), 1, false);
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "Close", [&] { tuner.buttonClicked(tuner.GetCloseButton()); } },
        { "Escape", [&] { EXPECT_FALSE(tuner.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey))); } },
        { "a click outside", [&] { tuner.mouseDown(click); } },
    };
    for (const auto& [way, act] : ways)
    {
        act();
        EXPECT_TRUE(tuner.isVisible()) << way;
        EXPECT_TRUE(tuner.GetSettingsPage().IsValueEditorOpen()) << way << ": the typed value stays";
    }
    readout->HideEditor();
    tuner.mouseDown(click);
    EXPECT_FALSE(tuner.isVisible()) << "nothing typed: the click closes";
}
