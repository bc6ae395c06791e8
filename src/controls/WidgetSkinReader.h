#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Reads the attributes of one skin Widget element by the common conversion rules.
// A null element reads as if every key were absent.
class WidgetSkinReader
{
public:
    WidgetSkinReader(const skin::SkinManager* skin, const juce::XmlElement* widget) : m_skin(skin), m_widget(widget) {}

    bool Has(const char* key) const;
    juce::String Text(const char* key) const;
    int Int(const char* key, int absent = 0) const;
    double Decimal(const char* key, double absent = 0.0) const;
    bool Bool(const char* key) const;
    int Justification(const char* key) const;

    // These change the target only when the key's text is non-empty; they return whether they did.
    bool Colour(const char* key, juce::Colour& target) const;
    bool Rect(const char* key, juce::Rectangle<int>& target) const;
    bool Rect(const char* key, juce::Rectangle<float>& target) const;
    bool Font(const char* key, juce::Font& target) const;
    bool Image(const char* key, juce::Image& target) const;
    bool Drawable(const char* key, const juce::Drawable*& target) const;

    // "bounds" when non-empty, else the four position keys.
    juce::Rectangle<int> BoundsOrPosition() const;

private:
    const skin::SkinManager* m_skin;
    const juce::XmlElement* m_widget;
};
}
