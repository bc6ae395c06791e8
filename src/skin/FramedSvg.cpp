#include "skin/FramedSvg.h"
#include <cmath>
#include <cstdlib>
#include <vector>

namespace skin
{
namespace
{
class FramedDrawable final : public juce::DrawableComposite
{
public:
    FramedDrawable(const juce::DrawableComposite& drawn, juce::Rectangle<float> frame)
        : juce::DrawableComposite(drawn), m_frame(frame)
    {
    }

    juce::Rectangle<float> getDrawableBounds() const override { return m_frame; }

    std::unique_ptr<juce::Drawable> createCopy() const override { return std::make_unique<FramedDrawable>(*this); }

private:
    juce::Rectangle<float> m_frame;
};

// A length in user units ("24" or "24px"); 0 for units that need a context to measure.
float UserUnits(const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto number = trimmed.endsWithIgnoreCase("px") ? trimmed.dropLastCharacters(2) : trimmed;
    return number.containsOnly("0123456789.") ? number.getFloatValue() : 0.0f;
}

// JUCE's SVG parser turns coordinates into whole pixels without a range check, so a huge coordinate, or a tiny view
// box or a transform that scales one up, overflows its integers. An icon needs none of these.
constexpr double kMaxSvgNumber = 1.0e4;
constexpr double kMinViewBoxSide = 1.0;

// Attributes whose digits are no coordinates: names, links and namespaces.
bool HoldsNoCoordinates(const juce::String& attribute)
{
    return attribute == "id" || attribute == "class" || attribute == "font-family" || attribute.endsWith("href")
           || attribute.startsWith("xmlns");
}

// Every number in the text, skipping a colour's hex digits after "#".
std::vector<double> NumbersIn(const juce::String& text)
{
    std::vector<double> numbers;
    const auto utf8 = text.toStdString();
    const char* p = utf8.c_str();
    while (*p != 0)
    {
        if (*p == '#')
        {
            ++p;
            while (juce::CharacterFunctions::isLetterOrDigit((juce::juce_wchar) *p))
                ++p;
        }
        else if (juce::CharacterFunctions::isDigit(*p) || (*p == '.' && juce::CharacterFunctions::isDigit(p[1])))
        {
            char* end = nullptr;
            numbers.push_back(std::strtod(p, &end));
            p = end > p ? end : p + 1;
        }
        else
            ++p;
    }
    return numbers;
}

// True when the element and its children hold no transform, no svg element inside another, no view box side between
// 0 and kMinViewBoxSide, and no number larger than kMaxSvgNumber.
bool HasDrawableGeometry(const juce::XmlElement& element, bool nested)
{
    if (nested && element.getTagNameWithoutNamespace().equalsIgnoreCase("svg"))
        return false;
    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        const auto name = element.getAttributeName(i);
        if (name.equalsIgnoreCase("transform") || name.equalsIgnoreCase("gradientTransform")
            || name.equalsIgnoreCase("patternTransform"))
            return false;
        if (HoldsNoCoordinates(name))
            continue;
        const auto numbers = NumbersIn(element.getAttributeValue(i));
        for (const auto number : numbers)
            if (!(std::abs(number) <= kMaxSvgNumber))
                return false;
        if (name == "viewBox" && numbers.size() == 4)
            for (const auto side : { numbers[2], numbers[3] })
                if (side != 0.0 && side < kMinViewBoxSide)
                    return false;
    }
    for (const auto* child : element.getChildIterator())
        if (!HasDrawableGeometry(*child, true))
            return false;
    return true;
}
}

std::unique_ptr<juce::Drawable> DrawableFromSvg(const juce::XmlElement& svg)
{
    if (!HasDrawableGeometry(svg, false))
        return nullptr;
    auto drawn = juce::Drawable::createFromSVG(svg);
    auto* composite = dynamic_cast<juce::DrawableComposite*>(drawn.get());
    const auto width = UserUnits(svg.getStringAttribute("width"));
    const auto height = UserUnits(svg.getStringAttribute("height"));
    if (composite == nullptr || width <= 0.0f || height <= 0.0f)
        return drawn;
    return std::make_unique<FramedDrawable>(*composite, juce::Rectangle<float>(width, height));
}
}
