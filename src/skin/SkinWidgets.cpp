/*
 * Collects the widget elements of a skin section as pointers into the skin's own XML tree, so they
 * last only as long as that tree.
 */
#include "skin/SkinWidgets.h"

namespace skin
{
juce::Array<const juce::XmlElement*> WidgetsOf(const juce::XmlElement& element)
{
    juce::Array<const juce::XmlElement*> widgets;
    // Direct children only; widgets nested inside other widgets are not listed.
    for (const auto* child : element.getChildIterator())
        if (child->getTagName().equalsIgnoreCase("Widget"))
            widgets.add(child);
    return widgets;
}

juce::Array<const juce::XmlElement*> WidgetsOfSection(const SkinManager* skin, const juce::String& sectionName)
{
    const auto* section = skin != nullptr ? skin->FindSection(sectionName) : nullptr;
    return section != nullptr ? WidgetsOf(*section) : juce::Array<const juce::XmlElement*>();
}
}
