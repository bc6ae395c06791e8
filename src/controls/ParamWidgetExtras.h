#pragma once
#include "controls/ParamDeviceValue.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

// What every parameter widget does as a component besides showing its value. What only some widgets show (a text,
// levels, a list's items, a NAM model's metadata, curves, ...) is a part of its own under controls/parts, which a
// caller asks the widget for with As<Part>(). Message thread only.
class ParamWidgetExtras
{
public:
    // The widget's part of the given kind (WidgetText, WidgetItemList, controls::CurveGraph, ...); null for a
    // widget without it.
    template <typename Part>
    Part* As()
    {
        return dynamic_cast<Part*>(this);
    }
    // The component the widget is; null for a binding without one.
    juce::Component* AsComponent() { return dynamic_cast<juce::Component*>(this); }
    // A widget made from the skin takes its panel's zoom: it records its unscaled bounds, without a transform.
    // A binding without a zoom part ignores it.
    void TakeZoom(double scale);
    // The on/off state of a button widget, shown without notifying its listeners; none for any other widget.
    std::optional<bool> ToggleState();
    void ShowToggleState(bool on);
    // How the widget shows a value the device reported, after the binding kept it.
    virtual void ShowDeviceValue(const ParamDeviceValue&) {}

protected:
    ~ParamWidgetExtras() = default;
};

inline std::optional<bool> ParamWidgetExtras::ToggleState()
{
    if (auto* button = dynamic_cast<juce::Button*>(this))
        return button->getToggleState();
    return std::nullopt;
}

inline void ParamWidgetExtras::ShowToggleState(bool on)
{
    if (auto* button = dynamic_cast<juce::Button*>(this))
        button->setToggleState(on, juce::dontSendNotification);
}

inline void ParamWidgetExtras::TakeZoom(double scale)
{
    if (auto* zoomable = dynamic_cast<skin::LUMResizableComponent*>(this))
    {
        zoomable->m_scale = scale;
        zoomable->ApplyScale(false);
    }
}
