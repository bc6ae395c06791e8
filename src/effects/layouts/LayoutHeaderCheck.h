#pragma once
#include "app/UiPrompts.h"

#include <map>
#include <memory>

namespace effects
{
// Layout files by entry name (the compiled-in set, or any other set for tests).
using LayoutArchive = std::map<juce::String, juce::String>;

// The layout files compiled into the program.
const LayoutArchive& CompiledInLayouts();

// The reason a parsed layout document is refused ("Invalid application name." ...), empty when it passes.
juce::String CheckLayoutHeader(const juce::XmlElement& root);

// The parsed document of the entry, or null: silently when the entry is missing or not XML, with a
// warning through prompts when its header fails the check.
std::unique_ptr<juce::XmlElement> ValidateLayoutXmlHeader(const LayoutArchive& archive, const juce::String& entryName,
                                                          app::UiPrompts& prompts);
}
