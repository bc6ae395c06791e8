#pragma once
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// A lamp: lit while it and all its ancestors are enabled; drawn as a filled circle or from two images.
class LUMLedComponent : public juce::Component, public skin::LUMResizableComponent, public juce::SettableTooltipClient
{
public:
    LUMLedComponent(float strokeWidth, juce::Colour strokeColour, juce::Colour onFill, juce::Colour offFill);
    LUMLedComponent(const juce::Image& onImage, const juce::Image& offImage, const juce::String& name);

    bool IsLit() const;
    void enablementChanged() override { repaint(); }
    void paint(juce::Graphics& g) override;

    bool useImages = false;
    juce::Image onImage, offImage;
    float strokeWidth = 0.0f;
    juce::Colour strokeColour, onFill, offFill;
};
