/*
 * Turns the text attributes of one skin element into numbers, rectangles, colours, fonts and
 * drawables. The readers go through Text, and rectangles through Numbers, so a missing attribute
 * follows the same path as an empty one.
 */
#include "paramctrl/records/SkinKeys.h"

#include "skin/SkinValues.h"

namespace paramctrl
{
namespace
{
juce::Array<float> Numbers(const juce::String& text)
{
    juce::Array<float> numbers;
    for (const auto& token : juce::StringArray::fromTokens(text.replaceCharacter(',', ' '), true))
        numbers.add(token.getFloatValue());
    // Pads short texts: "10,20" gives 10, 20, 0, 0. Numbers after the fourth are ignored by the
    // rectangle readers.
    while (numbers.size() < 4)
        numbers.add(0.0f);
    return numbers;
}
}

float SkinKeys::Float(const char* key, float absent) const
{
    // The fallback stands in only for a missing attribute; one present but empty reads as 0.
    return m_widget.hasAttribute(key) ? Text(key).getFloatValue() : absent;
}

juce::Colour SkinKeys::Colour(const char* key) const
{
    return skin::GetSkinColour(Text(key));
}

int SkinKeys::Justification(const char* key) const
{
    return skin::GetSkinJustification(Text(key));
}

juce::Rectangle<int> SkinKeys::IntRect(const char* key) const
{
    const auto n = Numbers(Text(key));
    // The casts cut off fractions, so 10.9 becomes 10.
    return { (int) n[0], (int) n[1], (int) n[2], (int) n[3] };
}

juce::Rectangle<float> SkinKeys::FloatRect(const char* key) const
{
    const auto n = Numbers(Text(key));
    return { n[0], n[1], n[2], n[3] };
}

void SkinKeys::Font(const char* key, juce::Font& target) const
{
    if (IsEmpty(key))
        return;
    // A name without a typeface also leaves the target as it was.
    if (auto typeface = m_skin.GetTypeface(Text(key)))
        target = juce::Font(typeface);
}

void SkinKeys::Drawable(const char* key, const juce::Drawable*& target) const
{
    if (!IsEmpty(key))
        target = m_skin.GetDrawable(Text(key), false);
}
}
