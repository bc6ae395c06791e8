#include "controls/ParamChangeCode.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "panels/leveling/LevelingLayout.h"
#include "panels/leveling/SceneKeys.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

using namespace panels;
using namespace panels::leveling;

// What a value change of each kind of control sends: positions with 82, indexes and entry values with 9.
TEST(ParamChangeRequests, ValueOfEachControlKind)
{
    LUMRotaryKnob knob;
    knob.minAngle = -2.0f;
    knob.maxAngle = 2.0f;
    knob.SetAngle(-1.0f);
    LUMRotaryKnob flatKnob;
    flatKnob.minAngle = flatKnob.maxAngle = 1.0f;
    flatKnob.SetAngle(1.0f);
    paramctrl::KvToggleCtrl toggle;
    app::ScriptedUiPrompts prompts;
    paramctrl::KvDropDownCtrl dropDown(prompts);
    LUMPaintedButton button(0, 0, 10, 10);
    button.requestedValue = true;

    struct Case
    {
        const char* kind;
        LUMEffectParam* control;
        juce::uint32 command;
        float value;
    } const cases[] = {
        { "knob a quarter up its range", &knob, 82, 0.25f },
        { "knob without range", &flatKnob, 82, 0.0f },
        { "toggle off", &toggle, 82, 0.0f },
        { "drop-down without entry", &dropDown, 9, 0.0f },
        { "other control: its integer value", &button, 9, 1.0f },
    };
    for (const auto& c : cases)
    {
        const auto request = RequestForChange(ValueChanged, c.control->GetWireValue(), 0.0f);
        ASSERT_TRUE(request.has_value()) << c.kind;
        EXPECT_EQ(request->command, c.command) << c.kind;
        EXPECT_FLOAT_EQ(request->value, c.value) << c.kind;
        EXPECT_TRUE(request->coalesce) << c.kind;
    }
}

// Steps, the reset and typed values; codes that edit nothing send nothing.
TEST(ParamChangeRequests, ChangeCodes)
{
    const ParamWireValue position { ParamWireValue::Kind::Fraction, 0.5f };
    struct Case
    {
        juce::uint32 code;
        juce::uint32 command;
        float value;
        bool coalesce;
    } const cases[] = {
        { ButtonClicked, 82, 0.5f, true },   { ValueChanged, 82, 0.5f, true }, { StepUp, 10, 0.0f, true },
        { StepUpAlternate, 12, 0.0f, true }, { StepDown, 11, 0.0f, true },     { StepDownAlternate, 13, 0.0f, true },
        { DoubleClick, 15, 0.0f, false },    { ValueTyped, 9, -3.5f, false },
    };
    for (const auto& c : cases)
    {
        const auto request = RequestForChange(c.code, position, -3.5f);
        ASSERT_TRUE(request.has_value()) << c.code;
        EXPECT_EQ(request->command, c.command) << c.code;
        EXPECT_FLOAT_EQ(request->value, c.value) << c.code;
        EXPECT_EQ(request->coalesce, c.coalesce) << c.code;
    }
    for (const juce::uint32 code : std::initializer_list<juce::uint32> {
             EditCancelled, Activated, ModifierRequested, SecondaryClicked, PickerAction, ContextMenuRequested, 99u })
        EXPECT_FALSE(RequestForChange(code, position, 0.0f).has_value()) << code;
}

// Our skin's two layouts: the standard one and the wider one of devices with the NAM Player block.
TEST(LevelingLayout, OurSkinGivesBothLayouts)
{
    const auto* section = testsupport::EditorSkin().FindSection("LevelingPanel");
    ASSERT_NE(section, nullptr);
    const auto layouts = ReadLevelingLayouts(section, { 24, 360, 98, 30 }, { 22.0f, 358.0f, 102.0f, 34.0f });
    ASSERT_TRUE(layouts.standard.valid);
    EXPECT_EQ(layouts.standard.panel, juce::Rectangle<int>(0, 0, 788, 416));
    ASSERT_TRUE(layouts.namPlayer.valid);
    EXPECT_EQ(layouts.namPlayer.panel, juce::Rectangle<int>(0, 0, 980, 416));
    EXPECT_EQ(layouts.namPlayer.saveButton, juce::Rectangle<int>(24, 360, 98, 30));
    EXPECT_EQ(layouts.Choose(true), &layouts.namPlayer);
    EXPECT_EQ(layouts.Choose(false), &layouts.standard);
}

// A NAM child without sizes keeps the standard ones; no section gives no layout at all.
TEST(LevelingLayout, MissingPartsFallBack)
{
    const auto section = juce::parseXML(R"(<LevelingPanel width="580" height="500">
        <NamPlayer width="655"><Widget name="btnSave" bounds="93,440,83,35"/><Widget name="slotSave"/></NamPlayer>
    </LevelingPanel>)");
    ASSERT_NE(section, nullptr);
    const juce::Rectangle<float> slot { 48.0f, 438.0f, 87.0f, 39.0f };
    const auto layouts = ReadLevelingLayouts(section.get(), { 50, 440, 83, 35 }, slot);
    EXPECT_EQ(layouts.namPlayer.panel, juce::Rectangle<int>(0, 0, 655, 500));
    EXPECT_EQ(layouts.namPlayer.saveButton, juce::Rectangle<int>(93, 440, 83, 35));
    EXPECT_EQ(layouts.namPlayer.saveSlot, slot) << "a widget without bounds keeps the standard slot";

    const auto none = ReadLevelingLayouts(nullptr, {}, {});
    EXPECT_FALSE(none.standard.valid);
    EXPECT_EQ(none.Choose(true), nullptr);
}

// Command-1 to Command-8 choose scenes 1 to 8; X11's DEL for Control-8 is scene 8 too; nothing else is a scene.
TEST(LevelingKeys, SceneOfCommandDigits)
{
    const auto command = juce::ModifierKeys::commandModifier;
    const struct
    {
        juce::KeyPress key;
        int scene;
    } cases[] = {
        { juce::KeyPress('1', command, 0), 0 },
        { juce::KeyPress('2', command, 0), 1 },
        { juce::KeyPress('8', command, 0), 7 },
        { juce::KeyPress(0x7F, command, 0), 7 },
        { juce::KeyPress('9', command, 0), -1 },
        { juce::KeyPress('0', command, 0), -1 },
        { juce::KeyPress('8'), -1 },
        { juce::KeyPress(0x7F), -1 },
        { juce::KeyPress('L', command, 0), -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneOfKey(c.key), c.scene) << c.key.getTextDescription();
}
