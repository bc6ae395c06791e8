#include "controls/ParamStepping.h"
#include <gtest/gtest.h>

// One wheel event after another: a repeat of the last event steps nothing, whether the last one stepped or was
// only noted (the widget was disabled); a wheel that is off steps nothing and leaves the last event as it was.
TEST(ParamStepping, WheelEventsStepOncePerEvent)
{
    struct Step
    {
        const char* what;
        bool noteOnly;
        bool wheelOn;
        juce::int64 time;
        float deltaY;
        uint32_t want;
    };
    const Step steps[] = {
        { "first event up", false, true, 10, -1.0f, StepUp },
        { "its repeat", false, true, 10, -1.0f, EditCancelled },
        { "next event down", false, true, 11, 1.0f, StepDown },
        { "noted while disabled", true, true, 12, -1.0f, EditCancelled },
        { "the noted event again", false, true, 12, -1.0f, EditCancelled },
        { "wheel off", false, false, 13, -1.0f, EditCancelled },
        { "the same event with the wheel on", false, true, 13, -1.0f, StepUp },
    };
    ParamStepping stepping;
    const juce::ModifierKeys none;
    for (const auto& s : steps)
    {
        stepping.wheelEnabled = s.wheelOn ? 1 : 0;
        if (s.noteOnly)
        {
            stepping.NoteWheelEvent(s.time);
            continue;
        }
        EXPECT_EQ(stepping.WheelStepCode(s.deltaY, none, s.time), s.want) << s.what;
    }
}
