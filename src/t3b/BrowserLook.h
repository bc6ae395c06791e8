#pragma once
#include <juce_graphics/juce_graphics.h>
#include <optional>

// The browser's own look for scroll bars and popup menus: colours and measures, apart from the drawing.
namespace t3b::browserlook
{
inline const juce::Colour scrollThumb { 0xFF3A3A3A };
inline const juce::Colour menuFill { 0xFF1F1F1F };
// The menu window's own background: transparent, so the rounded corners show what lies behind them.
inline const juce::Colour menuWindowFill { 0x001F1F1F };
inline const juce::Colour menuOutline { 0xFF333333 };
inline const juce::Colour menuHighlight { 0xFF2C2C2C };
inline const juce::Colour menuHighlightedText { 0xFFFFFFFF };
inline const juce::Colour menuSeparator { 0xFF2E2E2E };

constexpr int kScrollBarWidth = 14;
constexpr float kThumbInset = 3.0f;
constexpr float kMenuCorner = 8.0f;
constexpr float kItemCorner = 4.0f;
constexpr int kMenuBorder = 6;
constexpr int kItemTextInset = 12;
constexpr float kMenuFontHeight = 15.0f;
constexpr int kItemHeight = 36;
constexpr int kSeparatorWidth = 50;
constexpr int kSeparatorHeight = 9;

// The thumb's pill: the thumb's stretch of the bar, inset on every side and never of negative size; nothing for a
// thumb shorter than a pixel.
std::optional<juce::Rectangle<float>> ScrollThumb(juce::Rectangle<int> bar, bool vertical, int thumbStart,
                                                  int thumbSize);
// The size a menu item asks for, from its text's width in the menu font.
juce::Point<int> IdealMenuItemSize(int textWidth, bool isSeparator);
// Where an item's text goes, and the one-pixel line a separator draws.
juce::Rectangle<int> MenuItemTextArea(juce::Rectangle<int> item);
juce::Rectangle<int> SeparatorLine(juce::Rectangle<int> item);
// The menu window's outline, half a pixel in so the line falls on whole pixels.
juce::Rectangle<float> MenuOutline(int width, int height);
}
