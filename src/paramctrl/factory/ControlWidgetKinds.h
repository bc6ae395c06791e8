#pragma once

namespace paramctrl
{
// The widget class that a control kind makes.
enum class WidgetClass
{
    none,
    rotaryKnob, // KvRotaryKnob
    slider, // KvSliderComponent
    expertSlider, // LUMSlider
    toggle, // KvToggleCtrl
    paintedButton, // LUMPaintedButton
    blockButton, // KvPaintedButton
    dropDown, // KvDropDownCtrl
    namDropDown, // NamModelDropdown
    meter, // KvMeterCtrl
    label, // LUMLabelComponent
    menuArrowLabel, // LUMLabelComponent with the arrow glyph
    cabNameLabel, // CabNameLabel
    namText, // NamMetadataText
    graph, // KvGraphCtrl
    readoutCtrl, // KvReadoutCtrl
    cabNumReadout, // CabNumReadout
    editField, // KestrelReadout
    pivotCab, // PivotCabControl
    attributedLabel // AttributedLabel
};

// The widget class of a kind; none for the spacer and anything outside 2 to 116.
WidgetClass WidgetClassOfKind(int kind);
}
