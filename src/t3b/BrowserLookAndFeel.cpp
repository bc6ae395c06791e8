/*
 * Paints the scroll thumbs and popup menus of a dark V4 look, with the measures and geometry taken
 * from browserlook and the text colour from the shared palette. The constructor stores the menu
 * colours in the look itself. The menu background is painted first and the items over it. The size
 * an item asks for and the text it draws both use getPopupMenuFont, so changing the font there
 * keeps the two in step.
 */
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/BrowserLook.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"

namespace t3b
{
BrowserLookAndFeel::BrowserLookAndFeel()
{
    setColour(juce::PopupMenu::backgroundColourId, browserlook::menuWindowFill);
    setColour(juce::PopupMenu::textColourId, colours::textPrimary);
    setColour(juce::PopupMenu::highlightedBackgroundColourId, browserlook::menuHighlight);
    setColour(juce::PopupMenu::highlightedTextColourId, browserlook::menuHighlightedText);
}

void BrowserLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                       bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool, bool)
{
    // Empty for a thumb shorter than a pixel; then the bar paints nothing at all, as there is no
    // track.
    const auto thumb =
        browserlook::ScrollThumb({ x, y, width, height }, isScrollbarVertical, thumbStartPosition, thumbSize);
    if (!thumb)
        return;
    g.setColour(browserlook::scrollThumb);
    // Half the shorter side rounds the ends fully whichever way the bar runs: a thumb 8 wide and
    // 40 high gets a radius of 4.
    g.fillRoundedRectangle(*thumb, juce::jmin(thumb->getWidth(), thumb->getHeight()) / 2.0f);
}

int BrowserLookAndFeel::getDefaultScrollbarWidth()
{
    return browserlook::kScrollBarWidth;
}

void BrowserLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    g.setColour(browserlook::menuFill);
    g.fillRoundedRectangle(0.0f, 0.0f, (float) width, (float) height, browserlook::kMenuCorner);
    g.setColour(browserlook::menuOutline);
    g.drawRoundedRectangle(browserlook::MenuOutline(width, height), browserlook::kMenuCorner, 1.0f);
}

// Disabled and ticked items look like the others, and neither sub-menu arrows, shortcuts nor icons are drawn.
void BrowserLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool,
                                           bool isHighlighted, bool, bool, const juce::String& text,
                                           const juce::String&, const juce::Drawable*, const juce::Colour* textColour)
{
    // A separator is only its line, so it returns before the highlight and the text.
    if (isSeparator)
    {
        g.setColour(browserlook::menuSeparator);
        g.fillRect(browserlook::SeparatorLine(area));
        return;
    }
    if (isHighlighted)
    {
        g.setColour(browserlook::menuHighlight);
        g.fillRoundedRectangle(area.toFloat(), browserlook::kItemCorner);
    }
    // A colour set on the item itself wins, highlighted or not; null means the item has none.
    g.setColour(textColour != nullptr ? *textColour : colours::textPrimary);
    g.setFont(getPopupMenuFont());
    g.drawText(text, browserlook::MenuItemTextArea(area), juce::Justification::centredLeft, true);
}

juce::Font BrowserLookAndFeel::getPopupMenuFont()
{
    return UiFont(Plain, browserlook::kMenuFontHeight);
}

void BrowserLookAndFeel::getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator, int, int& idealWidth,
                                                   int& idealHeight)
{
    // A separator has no text to measure and passes 0.
    const auto size =
        browserlook::IdealMenuItemSize(isSeparator ? 0 : TextWidth(getPopupMenuFont(), text), isSeparator);
    idealWidth = size.x;
    idealHeight = size.y;
}

int BrowserLookAndFeel::getPopupMenuBorderSize()
{
    return browserlook::kMenuBorder;
}
}
