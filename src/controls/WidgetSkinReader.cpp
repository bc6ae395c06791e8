#include "controls/WidgetSkinReader.h"
#include "skin/SkinValues.h"

namespace controls
{
bool WidgetSkinReader::Has(const char* key) const
{
    return m_widget != nullptr && m_widget->getStringAttribute(key).isNotEmpty();
}

juce::String WidgetSkinReader::Text(const char* key) const
{
    return m_widget != nullptr ? m_widget->getStringAttribute(key) : juce::String();
}

int WidgetSkinReader::Int(const char* key, int absent) const
{
    if (m_widget == nullptr || !m_widget->hasAttribute(key))
        return absent;
    return skin::ReadSkinInt(m_widget->getStringAttribute(key));
}

double WidgetSkinReader::Decimal(const char* key, double absent) const
{
    if (m_widget == nullptr || !m_widget->hasAttribute(key))
        return absent;
    return m_widget->getStringAttribute(key).getDoubleValue();
}

bool WidgetSkinReader::Bool(const char* key) const
{
    return m_widget != nullptr && m_widget->getBoolAttribute(key, false);
}

int WidgetSkinReader::Justification(const char* key) const
{
    return Has(key) ? skin::GetSkinJustification(Text(key)) : 0;
}

bool WidgetSkinReader::Colour(const char* key, juce::Colour& target) const
{
    if (!Has(key))
        return false;
    target = skin::GetSkinColour(Text(key));
    return true;
}

bool WidgetSkinReader::Rect(const char* key, juce::Rectangle<int>& target) const
{
    if (!Has(key))
        return false;
    target = juce::Rectangle<int>::fromString(Text(key));
    return true;
}

bool WidgetSkinReader::Rect(const char* key, juce::Rectangle<float>& target) const
{
    if (!Has(key))
        return false;
    target = juce::Rectangle<float>::fromString(Text(key));
    return true;
}

bool WidgetSkinReader::Font(const char* key, juce::Font& target) const
{
    if (!Has(key) || m_skin == nullptr)
        return false;
    if (auto typeface = m_skin->GetTypeface(Text(key)))
        target = juce::Font(typeface);
    return true;
}

bool WidgetSkinReader::Image(const char* key, juce::Image& target) const
{
    if (!Has(key) || m_skin == nullptr)
        return false;
    target = m_skin->GetImageNamed(Text(key));
    return true;
}

bool WidgetSkinReader::Drawable(const char* key, const juce::Drawable*& target) const
{
    if (!Has(key) || m_skin == nullptr)
        return false;
    target = m_skin->GetDrawable(Text(key), false);
    return true;
}

juce::Rectangle<int> WidgetSkinReader::BoundsOrPosition() const
{
    juce::Rectangle<int> bounds;
    if (Rect("bounds", bounds))
        return bounds;
    return { Int("positionX"), Int("positionY"), Int("width"), Int("height") };
}
}
