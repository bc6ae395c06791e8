#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace manager
{
// The marks beside the number of a changed slot, so that pending and saved slots differ by more than colour. Each
// spans 10 x 10 units whatever its path covers, so that a cell scales every mark alike.
constexpr int kChangeGlyphSize = 10;

// A transparent 10 x 10 square with the path filled in the colour on top of it.
std::unique_ptr<juce::Drawable> CreateGlyphDrawable(const juce::Path& path, juce::Colour colour);
// A pending slot's dot: the circle in (1, 1, 8, 8).
std::unique_ptr<juce::Drawable> PendingGlyph(juce::Colour colour);
// A saved slot's check mark: (1.5, 5.5), (4, 8), (8.5, 2) stroked 1.75 wide with round joints and ends.
std::unique_ptr<juce::Drawable> SavedGlyph(juce::Colour colour);
}
