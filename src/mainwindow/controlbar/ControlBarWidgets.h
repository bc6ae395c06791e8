#pragma once
#include <juce_core/juce_core.h>

namespace mainwindow
{
// How the bar makes a widget of "ControlUnitSkin".
enum class BarWidgetKind
{
    Background, // positioned image painted by the bar
    Image, // positioned image child
    Ignored,
    PaintedButton,
    DrawableButton,
    Label,
    ClickableLabel,
    Readout,
    SceneButtons,
    BubbleStyle,
    DropColour,
    Led,
    Meter,
    Panel,
    SlotPanel
};

struct BarWidgetDef
{
    const char* name;
    BarWidgetKind kind;
    bool hidden; // built hidden
    int commandId; // run on a click, 0 for none
};

// The widgets the bar knows, in no particular order; null for any other name.
const BarWidgetDef* FindBarWidget(const juce::String& name);
// Every entry, for the callers that list them.
juce::Array<const BarWidgetDef*> AllBarWidgets();

// The readouts of the preset and scene fields that the wide layout replaces, with their field panels.
bool IsFieldWidgetName(const juce::String& name);
}
