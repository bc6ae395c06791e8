#include "manager/ChangeGlyphs.h"

namespace manager
{
std::unique_ptr<juce::Drawable> CreateGlyphDrawable(const juce::Path& path, juce::Colour colour)
{
    auto glyph = std::make_unique<juce::DrawableComposite>();
    const auto size = static_cast<float>(kChangeGlyphSize);
    auto extent = std::make_unique<juce::DrawableRectangle>();
    extent->setRectangle(juce::Parallelogram<float>({ 0.0f, 0.0f, size, size }));
    extent->setFill(juce::Colours::transparentBlack);
    auto shape = std::make_unique<juce::DrawablePath>();
    shape->setPath(path);
    shape->setFill(colour);
    glyph->addAndMakeVisible(extent.release());
    glyph->addAndMakeVisible(shape.release());
    glyph->resetContentAreaAndBoundingBoxToFitChildren();
    return glyph;
}

std::unique_ptr<juce::Drawable> PendingGlyph(juce::Colour colour)
{
    juce::Path dot;
    dot.addEllipse(1.0f, 1.0f, 8.0f, 8.0f);
    return CreateGlyphDrawable(dot, colour);
}

std::unique_ptr<juce::Drawable> SavedGlyph(juce::Colour colour)
{
    juce::Path check;
    check.startNewSubPath(1.5f, 5.5f);
    check.lineTo(4.0f, 8.0f);
    check.lineTo(8.5f, 2.0f);
    juce::Path outline;
    juce::PathStrokeType(1.75f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath(outline, check, {}, 1.0f);
    return CreateGlyphDrawable(outline, colour);
}
}
