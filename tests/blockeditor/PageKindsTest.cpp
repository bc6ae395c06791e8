#include "EditorRig.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/readout/KestrelReadout.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/ControlKinds.h"
#include "emulator/CurveShapes.h"
#include "paramctrl/factory/ControlWidgetKinds.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace pagekinds
{
// Whether the control is of the widget class that the kind makes.
bool IsWidgetOfKind(LUMEffectParam* control, int kind)
{
    using paramctrl::WidgetClass;
    switch (paramctrl::WidgetClassOfKind(kind))
    {
        case WidgetClass::rotaryKnob: return dynamic_cast<LUMRotaryKnob*>(control) != nullptr;
        case WidgetClass::toggle: return dynamic_cast<paramctrl::KvToggleCtrl*>(control) != nullptr;
        case WidgetClass::blockButton: return dynamic_cast<paramctrl::KvPaintedButton*>(control) != nullptr;
        case WidgetClass::dropDown: return dynamic_cast<paramctrl::KvDropDownCtrl*>(control) != nullptr;
        case WidgetClass::graph: return dynamic_cast<paramctrl::KvGraphCtrl*>(control) != nullptr;
        case WidgetClass::readoutCtrl: return dynamic_cast<paramctrl::KvReadoutCtrl*>(control) != nullptr;
        case WidgetClass::editField: return dynamic_cast<KestrelReadout*>(control) != nullptr;
        case WidgetClass::label: return dynamic_cast<LUMLabelComponent*>(control) != nullptr;
        case WidgetClass::paintedButton: return dynamic_cast<LUMPaintedButton*>(control) != nullptr;
        case WidgetClass::none:
        case WidgetClass::slider:
        case WidgetClass::expertSlider:
        case WidgetClass::namDropDown:
        case WidgetClass::meter:
        case WidgetClass::menuArrowLabel:
        case WidgetClass::cabNameLabel:
        case WidgetClass::namText:
        case WidgetClass::cabNumReadout:
        case WidgetClass::pivotCab:
        case WidgetClass::attributedLabel: return false;
    }
    return false;
}

// A page that places kinds no other page uses, on the block type and type value that show it.
struct KindPage
{
    int blockType;
    bool firstType; // the block's type parameter (id 0) is set to its first type, which the general variant serves
    int pageNumber;
    const char* pageName;
};

class PageKinds : public blockeditortest::EditorRig
{
protected:
    // Puts a block of the type in the preset when it has none, sets its type and opens it on the page.
    juce::uint16 OpenKindPage(const KindPage& c, int cell)
    {
        const auto effectId = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(c.blockType));
        SelectPlacedBlock(effectId, cell);
        if (c.firstType)
        {
            SetEmulatorValue(effectId, 0, 0, 0.0f);
            EXPECT_TRUE(RefreshUntil([&] {
                const auto* variant = editor->GetVariant();
                return variant != nullptr && variant->values.isEmpty() && editor->GetPageTab(c.pageNumber)->isVisible();
            })) << "the first type brings the block's general variant";
        }
        auto* tab = editor->GetPageTab(c.pageNumber);
        EXPECT_EQ(tab->getText(), c.pageName);
        tab->PostChangeOf(Activated, 0, true);
        return effectId;
    }

    static std::set<int> CurveLengths(LUMEffectParam* control)
    {
        std::set<int> lengths;
        if (const auto* display = dynamic_cast<paramctrl::KvGraphCtrl*>(control)->GetDisplay())
            for (const auto* curve : display->curves)
                lengths.insert(static_cast<int>(curve->Usable()));
        return lengths;
    }

    // The controls of a parameter read the device's value, follow a change made on the device and send a step
    // that the device keeps.
    void ExpectLiveBinding(juce::uint16 effectId, LUMEffectParam& control, const juce::String& kindName)
    {
        const int channel = editor->GetChannel();
        const int paramId = control.paramId;
        EXPECT_TRUE(RefreshUntil([&] { return control.valueText.isNotEmpty(); }))
            << kindName << " shows the device's value";
        const auto before = control.valueText;
        const float stored = EmulatorValue(effectId, paramId, channel);
        SetEmulatorValue(effectId, paramId, channel, stored < 0.5f ? 1.0f : 0.0f);
        EXPECT_TRUE(RefreshUntil([&] { return control.valueText != before; }))
            << kindName << " follows a change made on the device";

        const float moved = EmulatorValue(effectId, paramId, channel);
        control.PostChangeOf(static_cast<uint32_t>(moved > 0.5f ? StepDown : StepUp), 0, true);
        EXPECT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(effectId, paramId, channel) - moved) > 1e-6f; }))
            << kindName << " steps the device's value";
    }
};
}

using pagekinds::KindPage;
using pagekinds::PageKinds;

// Each knob on a page reads the value it turns: the small knobs of the Chorus's LFO page ("LFO Phase", "Delay
// Range") showed none.
TEST_F(PageKinds, EveryKnobShowsTheValueItTurns)
{
    OpenKindPage({ 16, true, 2, "LFO" }, 0);
    int knobs = 0;
    for (auto* control : editor->GetParamControls())
    {
        auto* knob = dynamic_cast<LUMRotaryKnob*>(control);
        if (knob == nullptr || !knob->isVisible() || knob->paramId == effects::kNoParameter)
            continue;
        ++knobs;
        SCOPED_TRACE(knob->paramName);
        auto* readout = knob->GetReadout();
        ASSERT_NE(readout, nullptr);
        EXPECT_TRUE(readout->isVisible());
        EXPECT_GE(readout->getHeight(), 12) << "tall enough for a line of text";
        EXPECT_TRUE(knob->getLocalBounds().contains(readout->getBounds()));
        EXPECT_TRUE(RefreshUntil([&] { return knob->valueText.isNotEmpty(); }));
        EXPECT_EQ(readout->GetText(), knob->valueText);
    }
    EXPECT_GE(knobs, 4);
}

// A slider's name stays readable beside its value: the horizontal slider's readout lay over its name
// (Compressor > Meter showed "4.00" where "Ratio" goes).
TEST_F(PageKinds, ASlidersReadoutLeavesItsNameInSight)
{
    OpenKindPage({ 7, false, 2, "Meter" }, 0);
    int sliders = 0;
    for (auto* control : editor->GetParamControls())
    {
        auto* slider = dynamic_cast<LUMSliderComponent*>(control);
        if (slider == nullptr || !slider->isVisible())
            continue;
        ++sliders;
        SCOPED_TRACE(slider->paramName);
        ASSERT_NE(slider->GetReadout(), nullptr);
        EXPECT_FALSE(slider->GetReadout()->getBounds().intersects(slider->labelRect));
        EXPECT_TRUE(slider->getLocalBounds().contains(slider->labelRect));
    }
    EXPECT_GE(sliders, 1);
}

// Every kind placed on these pages is made as its widget, shows inside the editor, and where it names a parameter
// reads and writes that parameter on the emulated Kestrel; graphs show whole curves, and the empty control holds
// its parameter without showing.
TEST_F(PageKinds, EachPlacedKindShowsOnItsPageAndWorksItsParameter)
{
    const KindPage pages[] = {
        { 16, true, 2, "LFO" }, // Chorus: mini knobs, LFO and tight drop-downs, horizontal toggle
        { 17, true, 2, "LFO" }, // Flanger: the LFO-off and 1.5 drop-downs, half-width toggle, reversed button
        { 19, true, 3, "LFO" }, // Phaser: the 1.5 drop-down family and the wide graph
        { 24, true, 3, "Modulation" }, // Filter: thin, compact, mini and unlabelled drop-downs
        { 31, false, 4, "Voice Types" }, // Synth: left-label drop-downs and readouts, empty control, slider ticks
        { 2, false, 7, "Graphs" }, // Controllers: the ADSR graph with its marker
    };
    const std::set<juce::String> kindsPlacedHere = {
        "knobMiniWide",
        "knobMiniReadout",
        "knobMiniReadout2",
        "knobMiniTight",
        "labelSliderTicks",
        "toggleHorz",
        "toggle-halfwidth",
        "btnSquareReverse",
        "dropdown1mhz",
        "dropdown1LFO",
        "dropdown1LFO-Off",
        "dropdown1Tight",
        "dropdown1TightXtra",
        "dropdown1Tight1Line",
        "dropdown1p5",
        "dropdown1p5Tight",
        "dropdown1p5Mini",
        "dropdown1p5NoLabel",
        "dropdown1p5ThinTight1Line",
        "dropdownThin1Line",
        "dropdownThin2Line",
        "dropdownCompact",
        "dropdownCompact2",
        "dropdownCompact3",
        "dropdownNoLabel",
        "dropdownMini",
        "dropdownMiniReadout",
        "dropdownLeftLabel",
        "dropdownLeftLabelShort",
        "dropdownLeftLabelLong",
        "graph3",
        "graph_adsr_marker",
        "readoutCtrl8",
        "readoutValueInt",

        "readoutLeftLabel",
        "emptyControl",
    };
    std::set<juce::String> seen;
    int cell = 0;
    for (const auto& c : pages)
    {
        SCOPED_TRACE(juce::String(c.blockType) + " " + c.pageName);
        const auto effectId = OpenKindPage(c, cell++);
        const auto* page = editor->GetPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->name, c.pageName);
        const auto& entries = page->parameterControls;
        const auto& made = editor->GetParamControls();
        // The page's parameters are made first, then its Level/Mix column.
        ASSERT_EQ(static_cast<size_t>(made.size()), entries.size() + page->mixerControls.size())
            << "every entry of the page is made";
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const auto& entry = *entries[i];
            auto* control = made[static_cast<int>(i)];
            const juce::String kindName = effects::ControlKindName(entry.kind);
            SCOPED_TRACE(kindName + " " + entry.name);
            if (kindsPlacedHere.count(kindName) == 0)
                continue;
            seen.insert(kindName);
            ASSERT_TRUE(pagekinds::IsWidgetOfKind(control, entry.kind));
            auto* component = dynamic_cast<juce::Component*>(control);
            ASSERT_NE(component, nullptr);
            EXPECT_TRUE(editor->getLocalBounds().contains(component->getBounds()));
            if (entry.kind == effects::ControlKind::kEmptyControl)
            {
                EXPECT_FALSE(component->isVisible()) << "an empty control holds its place and shows nothing";
                EXPECT_EQ(control->paramId, entry.parameterId);
                continue;
            }
            EXPECT_TRUE(component->isVisible());
            if (paramctrl::WidgetClassOfKind(entry.kind) == paramctrl::WidgetClass::graph)
            {
                EXPECT_TRUE(RefreshUntil([&] { return CurveLengths(control).count(emulator::kCurvePoints) == 1; }))
                    << "the graph shows a whole curve from the device";
                continue;
            }
            if (entry.parameterId == effects::kNoParameter)
                continue;
            EXPECT_EQ(control->paramId, entry.parameterId);
            ExpectLiveBinding(effectId, *control, kindName);
        }
    }
    EXPECT_EQ(seen, kindsPlacedHere) << "every kind of the table is on one of the pages";
    EXPECT_TRUE(prompts.shown.empty());
}

// The Scene MIDI "Settings" page shows one row per command of the current scene: its type and channel lists, its
// number and value readouts and its test button, each bound to that command's parameter of its field. The rows
// follow the device: a command typed CC there enables its channel, number and value, and its number shows the
// device's; a number typed into the readout reaches the device.
TEST_F(PageKinds, SceneMidiRowsEditTheCommandsOfTheCurrentScene)
{
    const auto effectId = OpenKindPage({ 53, false, 0, "Settings" }, 0);
    const auto* page = editor->GetPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->name, "Settings");
    const auto& made = editor->GetParamControls();
    ASSERT_EQ(static_cast<size_t>(made.size()), page->controls.size()) << "every entry of the page is made";
    const auto controlOf = [&](int paramId) -> LUMEffectParam* {
        for (auto* control : made)
            if (control->paramId == paramId)
                return control;
        return nullptr;
    };
    struct Field
    {
        int first;
        paramctrl::WidgetClass widget;
    };
    const Field fields[] = { { 0, paramctrl::WidgetClass::dropDown },
                             { 64, paramctrl::WidgetClass::dropDown },
                             { 128, paramctrl::WidgetClass::editField },
                             { 192, paramctrl::WidgetClass::editField },
                             { 258, paramctrl::WidgetClass::paintedButton } };
    const int kinds[] = { effects::ControlKind::kDropdownNoLabel, effects::ControlKind::kDropdownNoLabel,
                          effects::ControlKind::kReadoutMidiBlock, effects::ControlKind::kReadoutMidiBlock,
                          effects::ControlKind::kBtnRectangle };
    for (int command = 0; command < 8; ++command)
        for (size_t f = 0; f < std::size(fields); ++f)
        {
            SCOPED_TRACE("command " + juce::String(command + 1) + ", field " + juce::String(fields[f].first));
            auto* control = controlOf(fields[f].first + command);
            ASSERT_NE(control, nullptr) << "the row binds its command's parameter";
            ASSERT_EQ(paramctrl::WidgetClassOfKind(kinds[f]), fields[f].widget);
            EXPECT_TRUE(pagekinds::IsWidgetOfKind(control, kinds[f]));
            auto* component = dynamic_cast<juce::Component*>(control);
            ASSERT_NE(component, nullptr);
            EXPECT_TRUE(component->isVisible());
            EXPECT_TRUE(editor->getLocalBounds().contains(component->getBounds())) << component->getBounds().toString();
        }

    // Without a type on the device, a command's channel, number and value are closed; command 3 becomes a CC on
    // the device, which opens them, and command 4's stay closed.
    constexpr int kCommand = 2;
    const auto enabled = [&](int paramId) { return dynamic_cast<juce::Component*>(controlOf(paramId))->isEnabled(); };
    const auto rowOpen = [&](int command) {
        return enabled(64 + command) || enabled(128 + command) || enabled(192 + command);
    };
    EXPECT_TRUE(RefreshUntil([&] {
        for (int command = 0; command < 8; ++command)
            if (rowOpen(command))
                return false;
        return true;
    })) << "commands without a type are closed";
    SetEmulatorValue(effectId, 128 + kCommand, 0, 42.0f / 127.0f);
    SetEmulatorValue(effectId, kCommand, 0, 0.5f);
    // (A status change of the device opens the whole page until the types are read again.)
    EXPECT_TRUE(RefreshUntil([&] {
        return enabled(64 + kCommand) && enabled(128 + kCommand) && enabled(192 + kCommand) && !rowOpen(kCommand + 1);
    })) << "a CC command opens its channel, number and value, a command without a type stays closed";
    auto* number = dynamic_cast<KestrelReadout*>(controlOf(128 + kCommand));
    EXPECT_TRUE(RefreshUntil([&] { return number->GetText() == "42"; })) << number->GetText();

    number->enteredText = "77";
    number->PostChangeOf(ValueTyped, 0, true);
    EXPECT_TRUE(RefreshUntil([&] {
        return std::abs(EmulatorValue(effectId, 128 + kCommand, 0) - 77.0f / 127.0f) < 1e-4f;
    })) << EmulatorValue(effectId, 128 + kCommand, 0) * 127.0f;
    EXPECT_TRUE(RefreshUntil([&] { return number->GetText() == "77"; })) << number->GetText();
    EXPECT_TRUE(prompts.shown.empty());
}

// The Output block's "Scenes" page shows the eight scene levels as sliders, the current scene's lit and the others
// grey, as the device's values arrive.
TEST_F(PageKinds, OutputScenesPageLightsTheCurrentScenesLevel)
{
    OpenKindPage({ 46, false, 4, "Scenes" }, 0);
    ASSERT_NE(editor->GetPage(), nullptr);
    ASSERT_EQ(editor->GetPage()->name, "Scenes");
    const int current = static_cast<int>(manager->CurrentPreset().Scene());
    std::map<int, LUMSliderComponent*> sliders;
    for (auto* control : editor->GetParamControls())
        if (auto* slider = dynamic_cast<LUMSliderComponent*>(control))
            sliders[control->paramId] = slider;
    ASSERT_EQ(sliders.size(), 8u);
    for (int scene = 0; scene < 8; ++scene)
        ASSERT_EQ(sliders.count(18 + scene), 1u) << "scene " << scene + 1;
    EXPECT_TRUE(RefreshUntil([&] {
        for (const auto& [paramId, slider] : sliders)
            if (slider->fillColour != juce::Colour(paramId - 18 == current ? 0xFF00CCFFu : 0xFF888888u))
                return false;
        return true;
    })) << "scene "
        << current + 1 << " lit, the others grey";
}
