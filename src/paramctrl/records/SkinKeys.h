#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace paramctrl
{
// Reads a kind record's keys: a missing key is an empty text, which numbers, colours and rectangles
// read as 0. Rectangles are four numbers separated by commas or blanks.
class SkinKeys
{
public:
    SkinKeys(const skin::SkinManager& skin, const juce::XmlElement& widget) : m_skin(skin), m_widget(widget) {}

    juce::String Text(const char* key) const { return m_widget.getStringAttribute(key); }
    bool IsEmpty(const char* key) const { return Text(key).isEmpty(); }
    int Int(const char* key) const { return Text(key).getIntValue(); }
    float Float(const char* key, float absent) const;
    bool Bool(const char* key) const { return m_widget.getBoolAttribute(key, false); }
    juce::Colour Colour(const char* key) const;
    int Justification(const char* key) const;
    juce::Rectangle<int> IntRect(const char* key) const;
    juce::Rectangle<float> FloatRect(const char* key) const;
    // A font of the named typeface when the text is not empty; the target is left alone otherwise.
    void Font(const char* key, juce::Font& target) const;
    // The skin drawable of that exact entry name (null when none) when the text is not empty.
    void Drawable(const char* key, const juce::Drawable*& target) const;

    const skin::SkinManager& Skin() const { return m_skin; }

private:
    const skin::SkinManager& m_skin;
    const juce::XmlElement& m_widget;
};
}
