#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// The "Widget" children of element (the tag compared without case), in order.
juce::Array<const juce::XmlElement*> WidgetsOf(const juce::XmlElement& element);

// The "Widget" children of the skin's named section; none without a skin or the section.
juce::Array<const juce::XmlElement*> WidgetsOfSection(const SkinManager* skin, const juce::String& sectionName);
}
