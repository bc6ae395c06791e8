#pragma once
#include "app/UiPrompts.h"
#include "controls/ParamBinding.h"
#include <deque>
#include <string>
#include <utility>
#include <vector>
#include <juce_gui_basics/juce_gui_basics.h>

namespace buttontest
{
// A mouse event at a position of a component, as the framework would deliver it.
inline juce::MouseEvent MouseAt(juce::Component& target, juce::Point<int> pos,
                                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier, int clicks = 1,
                                juce::int64 timeMs = 1000, juce::Component* origin = nullptr)
{
    const auto time = juce::Time(timeMs);
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), pos.toFloat(), mods,
                            juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target,
                            origin != nullptr ? origin : &target, time, pos.toFloat(), time, clicks, false);
}

inline const juce::ModifierKeys kRight { juce::ModifierKeys::rightButtonModifier };
inline const juce::ModifierKeys kCtrlLeft { juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier };

// Writes down the typed calls a binding makes to the listener bound to it: "value", "acted <code> <detail>",
// "began", "ended".
struct CallRecorder : ParamWidgetListener
{
    explicit CallRecorder(LUMEffectParam& b) : binding(b) { binding.BindListener(this); }
    ~CallRecorder() { binding.BindListener(nullptr); }
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&) override { Note(widget, "value"); }
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override
    {
        Note(widget, "acted " + std::to_string(action) + " " + std::to_string(detail));
    }
    void ParamGestureBegan(LUMEffectParam& widget) override { Note(widget, "began"); }
    void ParamGestureEnded(LUMEffectParam& widget) override { Note(widget, "ended"); }
    // A call about another widget than the one bound is written down as such.
    void Note(LUMEffectParam& widget, const std::string& call)
    {
        calls.push_back(&widget == &binding ? call : "other");
    }
    // Delivers pending asynchronous changes and returns the calls seen so far, forgetting them.
    std::vector<std::string> Flush()
    {
        binding.dispatchPendingMessages();
        return std::exchange(calls, {});
    }

    LUMEffectParam& binding;
    std::vector<std::string> calls;
};

// Answers pop-up menus from a queue and keeps the last menu shown.
struct MenuScript : app::UiPrompts
{
    void ShowMessage(Icon, const juce::String&, const juce::String&, juce::Component*, Primary) override {}
    bool AskOkCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                     juce::Component*, Primary) override
    {
        return false;
    }
    Answer AskYesNoCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                          juce::Component*, Primary) override
    {
        return Answer::Cancel;
    }
    bool ChooseFile(ChooserMode, const juce::String&, const juce::File&, const juce::String&, juce::File&) override
    {
        return false;
    }
    int ShowMenu(const juce::PopupMenu& menu, juce::Component* target) override
    {
        ++shown;
        lastMenu = menu;
        lastTarget = target;
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    int shown = 0;
    juce::PopupMenu lastMenu;
    juce::Component* lastTarget = nullptr;
};
}
