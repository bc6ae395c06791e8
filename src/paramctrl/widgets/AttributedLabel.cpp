/*
 * Turns a skin's XML settings and a marked-up string into a component that draws styled text. The
 * settings are first read into a record, which the constructor combines with the parsed markup
 * into one attributed string. Painting then just draws that string, and the factory measures the
 * same string when a size is left open.
 */
#include "paramctrl/widgets/AttributedLabel.h"

#include "paramctrl/widgets/AttributedMarkup.h"
#include "skin/SkinValues.h"

#include <cmath>

namespace paramctrl
{
AttributedLabel::AttributedLabel(const skin::SkinManager* skin, const AttributedLabelKindProps& record,
                                 const juce::String& markup)
    : backgroundColour(record.backgroundColor)
{
    setInterceptsMouseClicks(false, false);
    attributedText.setJustification(juce::Justification(record.textJustify));
    attributedText.setWordWrap(record.wordWrap ? juce::AttributedString::byWord : juce::AttributedString::none);
    // Stays empty without a skin; the parser tests for that and then ignores font tags.
    TypefaceLookup lookup;
    if (skin != nullptr)
        lookup = [skin](const juce::String& name) { return skin->GetTypeface(name); };
    const auto parsed = ParseAttributedMarkup(markup, record.font, record.fontColor, record.lineSpacing, lookup);
    for (const auto& run : parsed.runs)
        attributedText.append(run.text, run.font, run.colour);
    // Spacing belongs to the whole string, not to a run, so it is set once from the parser's final
    // result.
    attributedText.setLineSpacing(parsed.extraLineSpacing);
}

void AttributedLabel::paint(juce::Graphics& g)
{
    if (backgroundColour.getAlpha() >= 1)
        g.fillAll(backgroundColour);
    attributedText.draw(g, getLocalBounds().toFloat());
}

void ReadAttributedLabelProps(const skin::SkinManager* skin, const juce::XmlElement* widget,
                              AttributedLabelKindProps& record)
{
    // Resetting first keeps values of an earlier read from surviving where an attribute is absent.
    record = AttributedLabelKindProps();
    if (widget == nullptr)
        return;
    const auto text = [widget](const char* name) { return widget->getStringAttribute(name); };
    if (skin != nullptr && text("font").isNotEmpty())
        if (auto typeface = skin->GetTypeface(text("font")))
            record.font = juce::Font(typeface);
    // Must follow the typeface step, because a font made from a typeface starts with its own
    // default height.
    record.font = record.font.withHeight((float) widget->getDoubleAttribute("fontSize", 15.0));
    if (text("fontColor").isNotEmpty())
        record.fontColor = skin::GetSkinColour(text("fontColor"));
    if (text("backgroundColor").isNotEmpty())
        record.backgroundColor = skin::GetSkinColour(text("backgroundColor"));
    if (text("textJustify").isNotEmpty())
        record.textJustify = skin::GetSkinJustification(text("textJustify"));
    record.wordWrap = widget->getBoolAttribute("wordWrap", true);
    record.lineSpacing = juce::jmax(0.0f, (float) widget->getDoubleAttribute("lineSpacing", 1.0));
}

std::unique_ptr<AttributedLabel> CreateAttributedLabel(const skin::SkinManager* skin,
                                                       const AttributedLabelKindProps& record,
                                                       const juce::String& markup, int width, int height)
{
    auto label = std::make_unique<AttributedLabel>(skin, record, markup);
    if (width < 1 || height < 1)
    {
        juce::TextLayout layout;
        // With no width given, the limit is wide enough that ordinary text breaks only at explicit
        // newlines. With width 200 and height 0, the text wraps at 200 and the height follows from
        // the lines.
        layout.createLayout(label->GetText(), width >= 1 ? (float) width : 100000.0f);
        // Rounding up keeps a fractional last pixel inside the label.
        if (width < 1)
            width = (int) std::ceil(layout.getWidth());
        if (height < 1)
            height = (int) std::ceil(layout.getHeight());
    }
    label->setSize(width, height);
    return label;
}
}
