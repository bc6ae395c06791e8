#pragma once
#include "controls/LUMLedComponent.h"
#include "skin/SkinManager.h"

namespace controls
{
// A lamp made from a skin element: an image lamp when "imageOn" is given, else a colour lamp. Null without
// a skin or an element.
std::unique_ptr<LUMLedComponent> BuildLedFromWidget(const skin::SkinManager* skin, const juce::XmlElement* widget,
                                                    const juce::String& name);
}
