#pragma once
#include "effects/layouts/EditorControl.h"
#include "effects/layouts/PageElements.h"
#include "paramctrl/PageLayout.h"
#include "paramctrl/factory/ControlWidgetKinds.h"
#include "paramctrl/factory/KnobArcOrigins.h"
#include "paramctrl/factory/ParamFacts.h"

#include <functional>
#include <optional>

namespace paramctrl
{
// What the factory needs besides the layout entry: the caller's arguments and the user's preferences.
struct ControlPlanInputs
{
    juce::uint16 effectId = 0;
    const effects::EditorControl* entry = nullptr;
    const paramctrl::PageLayout* page = nullptr;
    bool onMixerGrid = false;
    int currentScene = 0; // 0 to 7; 0 when the device model knows none
    // What the device's definition says of a parameter (effect id, parameter id); unset: nothing is known.
    std::function<ParamFacts(juce::uint16, juce::uint16)> factsOf;
    int mouseScrolling = 0; // setting "MOUSE_SCROLLING"
};

// Where and how a layout entry's widget is made and bound.
struct ControlPlan
{
    int kind = 0; // the layout's kind, or the kind that fits the parameter's definition where the layout's does not
    ParamFacts facts;
    WidgetClass widget = WidgetClass::none;
    int blockType = 0;
    juce::uint16 effectId = 0;
    juce::uint16 paramId = effects::kNoParameter;
    juce::uint16 modifierParamId = effects::kNoParameter;
    juce::Point<int> position;
    bool withGlobalMix = false;
    juce::uint16 globalMixParamId = effects::kNoParameter;
    ArcOrigin arcOrigin = ArcOrigin::start;
    juce::uint32 stepMode = 1;
    bool wheelEnabled = true;
    bool wheelReversed = false;
    bool wheelChanged = false; // the preference changed one of the two flags above
};

// The plan of one layout entry, its kind chosen to fit the parameter's definition; nothing for a null entry, a kind without a widget, or a Scene MIDI entry
// whose command number (its "name") is not 1 to 8.
std::optional<ControlPlan> PlanParameterCtrl(const ControlPlanInputs& inputs);

// A Scene MIDI entry's parameter: field + 8 x scene + command - 1 for the four field starts
// (0, 64, 128, 192); other parameters stay. Nothing when the name is not a command number 1 to 8.
std::optional<juce::uint16> SceneMidiParamId(juce::uint16 paramId, const juce::String& name, int scene);

// The Global Mix parameter of a block's mix knob, or nothing when (effect id, parameter) is no such knob.
std::optional<juce::uint16> GlobalMixParamOf(juce::uint16 effectId, int blockType, juce::uint16 paramId);

// The binding's step mode: 1 for the cab-number readout and for enumerated value kinds, else 2.
juce::uint32 StepModeFor(int kind, int valueKind);
}
