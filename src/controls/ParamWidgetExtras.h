#pragma once
#include "controls/ParamDeviceValue.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdint>
#include <optional>

namespace controls
{
class CurveGraph;
}
namespace LUM_NAM
{
struct NAM_METADATA;
}

// What the page shows on a parameter widget besides its value, and what it does with the widget as a component.
// Every call has a default: a widget without the part ignores it. Message thread only.
class ParamWidgetExtras
{
public:
    // Text in a label, a readout or a knob's value field.
    virtual void ShowText(const juce::String&) {}
    // A meter's level, and the level of its marker line.
    virtual void ShowLevel(float) {}
    virtual void ShowMarkerLevel(float) {}
    // The colour a slider fills its travel with.
    virtual void ShowFillColour(juce::Colour) {}
    // A list's items as short texts, texts, value ids and enabled flags, none of them selected.
    virtual void ShowItems(const juce::StringArray&, const juce::StringArray&, const juce::Array<int>&,
                           const juce::Array<bool>&)
    {
    }
    // A list's items given again, as ShowItems takes them: an open picker closes first; the item chosen stays
    // chosen when the new list has its value, else none is.
    virtual void RefillItems(const juce::StringArray&, const juce::StringArray&, const juce::Array<int>&,
                             const juce::Array<bool>&)
    {
    }
    // Whether the widget's list picker is open.
    virtual bool IsPickerOpen() const { return false; }
    // The widget's typed entry: closed, with a tooltip telling why; or digits only, at most maxDigits of them.
    virtual void LockValueField(const juce::String& /*tooltip*/) {}
    virtual void TakeDigitsOnly(int /*maxDigits*/) {}
    // The stored item the widget names, by bank and slot; a negative number keeps the one it names now.
    virtual void ShowSlotLocation(int /*bank*/, int /*slot*/) {}
    // The stored slot, by bank and slot, that a file dropped on the widget is written to.
    virtual void TakeTransferTarget(uint16_t /*bank*/, uint16_t /*slot*/) {}
    // The messages, end to end, that the last file dropped on the widget was packed into; empty for a widget
    // that takes no files.
    virtual juce::MemoryBlock TransferBytes() const { return {}; }
    // A NAM model's metadata; fallbackName stands for an empty model name.
    virtual void ShowNamMetadata(const LUM_NAM::NAM_METADATA&, const juce::String& /*fallbackName*/) {}
    // The device-computed curves the widget draws; null for a widget without any.
    virtual controls::CurveGraph* Curves() { return nullptr; }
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
