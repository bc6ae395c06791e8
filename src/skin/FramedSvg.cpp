#include "skin/FramedSvg.h"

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
}

std::unique_ptr<juce::Drawable> DrawableFromSvg(const juce::XmlElement& svg)
{
    auto drawn = juce::Drawable::createFromSVG(svg);
    auto* composite = dynamic_cast<juce::DrawableComposite*>(drawn.get());
    const auto width = UserUnits(svg.getStringAttribute("width"));
    const auto height = UserUnits(svg.getStringAttribute("height"));
    if (composite == nullptr || width <= 0.0f || height <= 0.0f)
        return drawn;
    return std::make_unique<FramedDrawable>(*composite, juce::Rectangle<float>(width, height));
}
}
