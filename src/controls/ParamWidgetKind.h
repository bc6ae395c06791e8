#pragma once

// The kinds of parameter widget an owner tells apart. A widget derived from another answers its base's kind.
enum class ParamWidgetKind
{
    Other,
    Label,
    Knob,
    Slider,
    Toggle,
    PaintedButton,
    DropDown,
    Graph,
    Meter,
    Readout,
    CabNumber,
    TextReadout,
    NamText
};
