/*
 * Draws popup menus, the menu bar and tooltips, and works out the sizes of menu rows and tooltips.
 * Sizes are measured in one method and used by another, so their margins and fonts must agree:
 * getIdealPopupMenuItemSize with drawPopupMenuItem, and getTooltipBounds with drawTooltip. Colours
 * come from the ids and members filled by LoadSkin, apart from the fixed greys of separators and
 * tooltips.
 */
#include "transfer/PakrunLookAndFeel.h"
#include <cmath>

namespace transfer
{
void PakrunLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    const juce::Rectangle<float> area(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    // The stored colour has an alpha of 0xfe only to keep the menu window from being opaque; the
    // fill itself is solid.
    g.setColour(findColour(juce::PopupMenu::backgroundColourId).withAlpha(1.0f));
    g.fillRoundedRectangle(area, 4.0f);
    g.setColour(m_menuBorderColour);
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(0.0f, area.getWidth() - 1.0f),
                           juce::jmax(0.0f, area.getHeight() - 1.0f), 3.5f, 1.0f);
}

void PakrunLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                          bool isActive, bool isHighlighted, bool isTicked, bool,
                                          const juce::String& text, const juce::String&, const juce::Drawable*,
                                          const juce::Colour* textColour)
{
    if (isSeparator)
    {
        g.setColour(juce::Colour(0xff2d2d2d));
        // The line lies in the middle of the 9 px separator row: 4 above, 1 for the line, 4 below.
        g.fillRect(area.getX(), area.getY() + 4, area.getWidth(), 1);
        return;
    }
    auto colour = textColour != nullptr ? *textColour : findColour(juce::PopupMenu::textColourId);
    // The highlight colour is chosen after the item's own colour and so replaces it. An inactive
    // item gets no highlight.
    if (isActive && isHighlighted)
    {
        g.setColour(findColour(juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect(area);
        colour = findColour(juce::PopupMenu::highlightedTextColourId);
    }
    // An opaque colour drops to round(255 * 0.35) = 89. This comes before the check mark, so mark
    // and text fade alike.
    if (!isActive)
        colour =
            colour.withAlpha(static_cast<juce::uint8>(juce::jmin(255, juce::roundToInt(colour.getAlpha() * 0.35f))));
    if (isTicked)
        DrawTickMark(g, colour,
                     { static_cast<float>(area.getX() + 18),
                       static_cast<float>(area.getY() + (area.getHeight() - 14) / 2 + 6) });
    g.setColour(colour);
    g.setFont(getPopupMenuFont());
    // Text keeps 28 px on the left for the check mark and 12 on the right; the inner limit stops
    // the width going below 0 in a narrow row.
    g.drawFittedText(text, area.getX() + 28, area.getY(), juce::jmax(area.getWidth() - 28, 12) - 12, area.getHeight(),
                     juce::Justification::centredLeft, 1);
}

void PakrunLookAndFeel::drawPopupMenuSectionHeader(juce::Graphics& g, const juce::Rectangle<int>& area,
                                                   const juce::String& sectionName)
{
    g.setFont(GetScaledFont(kMediumWeight, 10.0f));
    g.setColour(findColour(juce::PopupMenu::headerTextColourId));
    g.drawFittedText(sectionName, area.getX() + 12, area.getY(), juce::jmax(area.getWidth() - 12, 12) - 12,
                     area.getHeight(), juce::Justification::centredLeft, 1);
}

void PakrunLookAndFeel::getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator,
                                                  int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = 9;
        return;
    }
    idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight : 22;
    // The 40 is the 28 + 12 px of margins in drawPopupMenuItem. Rounding up avoids squeezing the
    // text: 83.2 px gives 84 + 40 = 124.
    idealWidth = static_cast<int>(std::ceil(getPopupMenuFont().getStringWidthFloat(text))) + 40;
}

void PakrunLookAndFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int, const juce::String& itemText,
                                        bool isMouseOverItem, bool isMenuOpen, bool, juce::MenuBarComponent& bar)
{
    juce::Colour colour = m_menuBarText;
    if (!bar.isEnabled())
        colour = bar.findColour(juce::PopupMenu::textColourId).withMultipliedAlpha(0.5f);
    else if (isMouseOverItem || isMenuOpen)
    {
        g.fillAll(bar.findColour(juce::PopupMenu::highlightedBackgroundColourId));
        colour = m_menuBarTextSelected;
    }
    g.setColour(colour);
    g.setFont(m_menuBarFont);
    g.drawFittedText(itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

juce::Rectangle<int> PakrunLookAndFeel::getTooltipBounds(const juce::String& tipText, juce::Point<int> screenPos,
                                                         juce::Rectangle<int> parentArea)
{
    // Uses the font drawTooltip uses, plus its 8 px margin on both sides.
    const int width = static_cast<int>(std::ceil(GetScaledFont(0, 12.0f).getStringWidthFloat(tipText))) + 16;
    constexpr int height = 22;
    juce::Rectangle<int> box(screenPos.x, screenPos.y + 20, width, height);
    // The anchor is a weak reference that turns null once the component is deleted, and the
    // tooltip then goes 20 px below the mouse.
    if (auto* anchor = m_tooltipAnchor.get())
    {
        const auto anchorArea = anchor->getScreenBounds();
        box.setPosition(anchorArea.getX(), anchorArea.getBottom() + 4);
        // With the window at x = 100 and the default of 839, the limit is 940. A tooltip reaching
        // past it is lined up with the anchor's right edge instead.
        const int limit = anchor->getTopLevelComponent()->getScreenX() + m_tooltipMaxRight + 1;
        if (box.getRight() > limit)
            box.setX(anchorArea.getRight() - width);
    }
    box.setWidth(juce::jmin(box.getWidth(), parentArea.getWidth()));
    box.setHeight(juce::jmin(box.getHeight(), parentArea.getHeight()));
    // The left and top edges win when the tooltip does not fit: in a parent from 0 to 300, a width
    // of 340 gives -40, which is raised to 0.
    box.setX(juce::jmax(parentArea.getX(), juce::jmin(box.getX(), parentArea.getRight() - width)));
    box.setY(juce::jmax(parentArea.getY(), juce::jmin(box.getY(), parentArea.getBottom() - height)));
    return box;
}

void PakrunLookAndFeel::drawTooltip(juce::Graphics& g, const juce::String& text, int width, int height)
{
    const juce::Rectangle<float> area(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(area, 4.0f);
    g.setColour(juce::Colour(0xff3a3a3a));
    g.drawRoundedRectangle(area.reduced(0.5f), 3.5f, 1.0f);
    g.setColour(juce::Colour(0xffd2d2d2));
    g.setFont(GetScaledFont(0, 12.0f));
    g.drawText(text, 8, 0, width - 16, height, juce::Justification::centredLeft, false);
}
}
