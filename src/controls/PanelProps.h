#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// A rounded panel painted by its owner: fill, gradient, outline and up to two dividers.
struct PanelProps
{
    float radius = 0.0f;
    juce::Colour fillColor;
    bool gradient_valid = false;
    bool gradient_vertical = false;
    juce::Colour gradient_clr1, gradient_clr2;
    float gradient_offset1 = 0.0f, gradient_offset2 = 0.0f;
    float stroke = 0.0f;
    juce::Colour strokeColor;
    juce::Rectangle<float> bounds, boundsDivider1, boundsDivider2;
    juce::Colour dividerColor;
    float dividerRadius = 0.0f;
};

// A plain filled shape behind buttons; the steps place repeated copies.
struct SlotPanelProps
{
    juce::Colour fillColor;
    float radius = 0.0f;
    juce::Rectangle<float> bounds;
    int deltaX = 0;
    int deltaY = 0;
};

void ReadPanelProps(const juce::XmlElement* widget, PanelProps& props);
void PaintSkinPanel(juce::Graphics& g, const PanelProps& props);
// Writes only the keys it reads; a null element leaves the record alone.
void ReadSlotPanelProps(const juce::XmlElement* widget, SlotPanelProps& props);
void PaintSkinSlotPanel(juce::Graphics& g, const SlotPanelProps& props);
}
