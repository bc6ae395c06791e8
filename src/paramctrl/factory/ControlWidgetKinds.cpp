/*
 * Turns a layout's control kind into the class of widget that shows it, with no state of its own.
 * Blocks of consecutive kinds are tested as ranges first, and the switch then names the scattered
 * ones singly. CreateParameterCtrl switches over the same classes, and the value shape code uses
 * them to judge whether a kind suits a parameter.
 */
#include "paramctrl/factory/ControlWidgetKinds.h"

#include "effects/layouts/ControlKinds.h"

namespace paramctrl
{
namespace K = effects::ControlKind;

WidgetClass WidgetClassOfKind(int kind)
{
    // The range tests rest on the numeric order of the kind constants: a kind numbered between the
    // two ends joins the class without any change here, and renumbering an end moves the border.
    if (kind >= K::kKnob && kind <= K::kKnobPerform)
        return WidgetClass::rotaryKnob;
    if (kind >= K::kToggle && kind <= K::kTogglePerform)
        return WidgetClass::toggle;
    if (kind >= K::kBtnRectangle && kind <= K::kBtnSquare)
        return WidgetClass::paintedButton;
    if (kind >= K::kBtnBypass && kind <= K::kBtnSquareReverse)
        return WidgetClass::blockButton;
    if (kind >= K::kDropdown1 && kind <= K::kDropdownExpertSmall)
        return WidgetClass::dropDown;
    if (kind >= K::kMeterRelVertNoReadout && kind <= K::kMeterGainHeadroom)
        return WidgetClass::meter;
    if (kind >= K::kGraph3 && kind <= K::kGraph_cabZoom_mm)
        return WidgetClass::graph;
    // Only kinds outside all the ranges above get this far, so a case for a kind inside one of
    // them would have no effect.
    switch (kind)
    {
        case K::kSlider:
        case K::kSliderMiniA:
        case K::kSliderMiniB:
        case K::kHslider: return WidgetClass::slider;
        case K::kSliderExpert: return WidgetClass::expertSlider;
        case K::kDropdownNamType: return WidgetClass::namDropDown;
        case K::kLabelSliderTicks:
        case K::kSectionLabel:
        case K::kLabelBold:
        case K::kLabelModifier:
        case K::kLabelSeperator:
        case K::kLabelExpertHeader:
        case K::kEmptyControl: return WidgetClass::label;
        case K::kLabelMenuArrow: return WidgetClass::menuArrowLabel;
        case K::kLabelCabName: return WidgetClass::cabNameLabel;
        case K::kTextNamMetadata:
        case K::kTextNamNote: return WidgetClass::namText;
        case K::kReadoutCtrl:
        case K::kReadoutCtrl8:
        case K::kReadoutNameLong:
        case K::kReadoutNameShort:
        case K::kReadoutNameShortRO:
        case K::kReadoutLeftLabel: return WidgetClass::readoutCtrl;
        case K::kReadoutCabNumber: return WidgetClass::cabNumReadout;
        case K::kReadoutValueFloat:
        case K::kReadoutValueInt:
        case K::kReadoutMidiBlock: return WidgetClass::editField;
        case K::kPivotCabControl: return WidgetClass::pivotCab;
        case K::kLabelAttributed: return WidgetClass::attributedLabel;
        default: return WidgetClass::none;
    }
}
}
