#include "skin/SkinTypefaceMatch.h"

namespace skin
{
namespace
{
// The styles that answer the asked one: a plain font (JUCE's placeholder style, none, or "Regular") takes a
// family's plain face by any of the names faces give it, as JUCE's own lookup does.
juce::StringArray AnsweringStyles(const juce::String& style)
{
    if (style.isEmpty() || style == juce::Font::getDefaultStyle() || style == "Regular")
        return { "Regular", "Roman", "Book" };
    return { style };
}
}

juce::Typeface::Ptr FindSkinTypeface(const SkinManager& skin, const juce::String& family, const juce::String& style)
{
    if (family.isEmpty())
        return nullptr;
    const auto compactFamily = family.removeCharacters(" ");
    juce::StringArray likely, others;
    for (const auto& name : skin.GetTypefaceEntryNames())
        (name.containsIgnoreCase(compactFamily) ? likely : others).add(name);
    likely.addArray(others);
    const auto answering = AnsweringStyles(style);
    for (const auto& name : likely)
        if (auto typeface = skin.GetTypeface(name);
            typeface != nullptr && typeface->getName() == family && answering.contains(typeface->getStyle()))
            return typeface;
    return nullptr;
}
}
