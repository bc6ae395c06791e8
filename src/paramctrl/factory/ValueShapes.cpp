/*
 * Picks a control kind that can show a parameter's values. ValueShapeOfKind reduces the
 * definition's value kind to a shape, KindFitsValue judges a kind against that shape by its widget
 * class, and KindForValue keeps a fitting kind or swaps it for one of similar size. The functions
 * hold no state.
 */
#include "paramctrl/factory/ValueShapes.h"

#include "effects/layouts/ControlKinds.h"
#include "paramctrl/factory/ControlWidgetKinds.h"

namespace paramctrl
{
namespace K = effects::ControlKind;

namespace
{
// The footprint a kind takes on a page, which a replacement keeps.
enum class KindSize
{
    full,
    compact,
    mini,
    perform
};

KindSize SizeOfKind(int kind)
{
    switch (kind)
    {
        case K::kKnobCompact:
        case K::kKnobSmall:
        case K::kToggleCompact:
        case K::kDropdownCompact:
        case K::kDropdownCompact2:
        case K::kDropdownCompact3: return KindSize::compact;
        case K::kKnobMini:
        case K::kKnobMiniWide:
        case K::kKnobMiniReadout:
        case K::kKnobMiniReadout2:
        case K::kKnobMiniTight:
        case K::kToggle_halfwidth:
        case K::kDropdownMini:
        case K::kDropdownMiniReadout: return KindSize::mini;
        case K::kKnobPerform:
        case K::kTogglePerform:
        case K::kDropdownPerform: return KindSize::perform;
        // Kinds not listed count as full size, among them the sliders and number readouts, so
        // replacing one of those gives the full-size variant.
        default: return KindSize::full;
    }
}

bool IsNumberReadout(int kind)
{
    // The kinds are compared directly because the editField widget class also covers the MIDI
    // block readout, which is not judged by value shape.
    return kind == K::kReadoutValueFloat || kind == K::kReadoutValueInt;
}

// Whether the kind shows a parameter's value, so that the value's shape decides it.
bool ShowsAValue(int kind)
{
    const auto widget = WidgetClassOfKind(kind);
    return widget == WidgetClass::rotaryKnob || widget == WidgetClass::slider || widget == WidgetClass::expertSlider
           || widget == WidgetClass::toggle || widget == WidgetClass::dropDown || IsNumberReadout(kind);
}

int KindOfSize(KindSize size, int full, int compact, int mini, int perform)
{
    switch (size)
    {
        case KindSize::compact: return compact;
        case KindSize::mini: return mini;
        case KindSize::perform: return perform;
        // Full leaves the switch and shares the final return, so a value outside the enum also
        // gets the full-size kind.
        case KindSize::full: break;
    }
    return full;
}
}

ValueShape ValueShapeOfKind(int valueKind)
{
    switch (valueKind)
    {
        case 0: return ValueShape::continuous;
        case 1:
        case 10:
        case 11:
        case 12: return ValueShape::choice;
        case 2: return ValueShape::onOff;
        case 13: return ValueShape::momentary;
        case 14: return ValueShape::wholeNumber;
        // Numbers without a case, such as 3 to 9, become undescribed, and KindFitsValue then
        // accepts whatever the layout asks for.
        default: return ValueShape::undescribed;
    }
}

bool KindFitsValue(int kind, ValueShape shape, int valueTextCount)
{
    if (!ShowsAValue(kind))
        return true;
    const auto widget = WidgetClassOfKind(kind);
    switch (shape)
    {
        case ValueShape::undescribed: return true;
        case ValueShape::continuous:
            return widget == WidgetClass::rotaryKnob || widget == WidgetClass::slider
                   || widget == WidgetClass::expertSlider || IsNumberReadout(kind);
        case ValueShape::choice:
            // A toggle has two positions, so it suits a choice only with exactly two value texts.
            // With three, kTogglePerform is refused and KindForValue returns kDropdownPerform.
            return widget == WidgetClass::dropDown || (widget == WidgetClass::toggle && valueTextCount == 2);
        case ValueShape::onOff:
        case ValueShape::momentary: return widget == WidgetClass::toggle;
        // The float readout is accepted for continuous values but not here, so over a whole number
        // it is replaced by the integer readout.
        case ValueShape::wholeNumber: return kind == K::kReadoutValueInt || widget == WidgetClass::dropDown;
    }
    return true;
}

int KindForValue(int layoutKind, ValueShape shape, int valueTextCount)
{
    // Testing the fit first keeps the layout's own style: a slider over a continuous value stays a
    // slider instead of becoming a knob.
    if (KindFitsValue(layoutKind, shape, valueTextCount))
        return layoutKind;
    const auto size = SizeOfKind(layoutKind);
    switch (shape)
    {
        case ValueShape::continuous: return KindOfSize(size, K::kKnob, K::kKnobCompact, K::kKnobMini, K::kKnobPerform);
        case ValueShape::choice:
            return KindOfSize(size, K::kDropdown1, K::kDropdownCompact, K::kDropdownMini, K::kDropdownPerform);
        case ValueShape::onOff:
        case ValueShape::momentary:
            return KindOfSize(size, K::kToggle, K::kToggleCompact, K::kToggle_halfwidth, K::kTogglePerform);
        // There is one integer readout kind for all sizes, so this is the replacement that does
        // not keep the footprint.
        case ValueShape::wholeNumber: return K::kReadoutValueInt;
        case ValueShape::undescribed: break;
    }
    return layoutKind;
}
}
