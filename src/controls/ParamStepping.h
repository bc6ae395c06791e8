#pragma once
#include "controls/ParamChangeCode.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdint>

// A set of modifier keys that must be held exactly: each one down or up as given.
struct ParamModifierKeys
{
    bool shift = false;
    bool command = false;
    bool alt = false;
    bool Matches(const juce::ModifierKeys& mods) const
    {
        return mods.isShiftDown() == shift && mods.isCommandDown() == command && mods.isAltDown() == alt;
    }
};

// How a widget turns the wheel, the arrow keys and held modifier keys into step codes: the step mode, the wheel's
// on/off and direction, and the key sets for circular drag, fine steps and modifier assignment. Pure logic.
class ParamStepping
{
public:
    // The step code for a wheel move or arrow key: up or down in the effective step mode. The fine keys swap
    // mode 2 and mode 1.
    uint32_t StepCode(bool up, const juce::ModifierKeys& mods) const
    {
        auto mode = stepMode;
        if (fineKeys.Matches(mods))
            mode = (mode == 2) ? 1u : 2u;
        if (up)
            return mode == 2 ? StepUpAlternate : StepUp;
        return mode == 2 ? StepDownAlternate : StepDown;
    }
    // Wheel stepping: the code for a vertical delta, or 0 when the wheel is off or the event is a repeat.
    uint32_t WheelStepCode(float deltaY, const juce::ModifierKeys& mods, juce::int64 eventTime)
    {
        if (!wheelEnabled || eventTime == lastWheelTime)
            return EditCancelled;
        lastWheelTime = eventTime;
        const bool up = (deltaY < 0.0f) != (wheelReversed != 0);
        return StepCode(up, mods);
    }
    // Records a wheel event that steps nothing (the widget is disabled), so that its repeat is ignored too.
    void NoteWheelEvent(juce::int64 eventTime) { lastWheelTime = eventTime; }

    uint32_t stepMode = 1;
    uint8_t wheelEnabled = 1;
    uint8_t wheelReversed = 0;
    ParamModifierKeys dragModeKeys { false, false, true };
    ParamModifierKeys fineKeys { false, true, false };
    ParamModifierKeys assignKeys { false, false, false };

private:
    juce::int64 lastWheelTime = 0;
};
