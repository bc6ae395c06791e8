#pragma once

namespace paramctrl
{
// What a parameter's values are, as its definition's value kind tells.
enum class ValueShape
{
    undescribed, // no definition, or a value kind whose meaning the editor does not know
    continuous, // a knob's range
    choice, // one of a list of values
    onOff, // a switch
    momentary, // pressed and let go
    wholeNumber // a count or number without value texts
};

// The shape of a definition's value kind (bits 4 to 7 of its type word).
ValueShape ValueShapeOfKind(int valueKind);

// Whether a control kind shows and sets values of the shape. Only the kinds that show a value (knobs, sliders,
// toggles, drop-downs, number readouts) are judged; every other kind (labels, meters, graphs, buttons, name and
// cab readouts) fits any shape. A toggle fits a choice of two values; a whole number is typed or picked from a
// drop-down (which names the values from lists of its own, as a foot controller's layouts).
bool KindFitsValue(int kind, ValueShape shape, int valueTextCount);

// The kind to build for a layout's kind over a parameter of the shape: the layout's kind when it fits, otherwise
// the kind of the same size that does (a drop-down for a choice, a toggle for a switch, a number readout for a
// whole number, a knob for a continuous value).
int KindForValue(int layoutKind, ValueShape shape, int valueTextCount);
}
