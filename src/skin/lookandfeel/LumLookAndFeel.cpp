/*
 * Draws menus, menu bars, tooltips, table headers, corner resizers and focus outlines with the
 * fonts, colours and sizes held in the look-and-feel's members. The skin has to be read into those
 * members before drawing, since several colours start transparent and several sizes at zero.
 * Cursors, popup items and tooltips are adjusted here and then passed to LookAndFeel_V3, while the
 * menu bar methods first choose one of two looks by the bar's model.
 */
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
namespace
{
class WindowProperties : public juce::FocusOutline::OutlineWindowProperties
{
public:
    juce::Rectangle<int> getOutlineBounds(juce::Component& focused) override
    {
        // Screen coordinates, one pixel larger on each side: a 100 x 20 component gets a 102 x 22
        // outline.
        return focused.getScreenBounds().expanded(1);
    }

    void drawOutline(juce::Graphics& g, int width, int height) override
    {
        juce::Path outline;
        outline.addRoundedRectangle(0.0f, 0.0f, (float) width, (float) height, 3.0f, 3.0f);
        juce::Path stroke;
        // The stroke is made into a shape of its own and filled, so only the ring is painted and
        // the inside is left alone.
        juce::PathStrokeType(1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
            .createStrokedPath(stroke, outline);
        g.setColour(juce::Colour(0xFFFFFFFF));
        g.fillPath(stroke);
    }
};

const juce::String kShortcutMarker = "shortcut: '";
}

LumLookAndFeel::LumLookAndFeel()
{
    setUsingNativeAlertWindows(true);
}

LumLookAndFeel::~LumLookAndFeel()
{
    // Released here so that the buttons go while the members declared after them, images and fonts
    // among them, still exist.
    m_settingsButton.reset();
    m_netbookButton.reset();
    m_pauseButton.reset();
}

std::unique_ptr<juce::FocusOutline> LumLookAndFeel::createFocusOutlineForComponent(juce::Component&)
{
    return std::make_unique<juce::FocusOutline>(std::make_unique<WindowProperties>());
}

juce::MouseCursor LumLookAndFeel::getMouseCursorFor(juce::Component& component)
{
    // The busy flag wins over any cursor a component has set for itself.
    if (m_busy)
        return juce::MouseCursor::WaitCursor;
    return LookAndFeel_V3::getMouseCursorFor(component);
}

juce::Font LumLookAndFeel::getAlertWindowMessageFont()
{
    return m_alertMessageFont;
}

juce::Font LumLookAndFeel::getAlertWindowFont()
{
    return m_alertFont;
}

void LumLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    g.fillAll(findColour(juce::PopupMenu::backgroundColourId));
    // Drawn after the fill, which would otherwise cover it. The border colour starts transparent,
    // so no border shows until one is set.
    g.setColour(m_popupMenuBorderColour);
    g.drawRect(juce::Rectangle<float>(0.0f, 0.0f, (float) width, (float) height), 1.0f);
}

void LumLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                       bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                       const juce::String& text, const juce::String& shortcutKeyText,
                                       const juce::Drawable* icon, const juce::Colour* textColour)
{
    // JUCE describes a single-key shortcut as "shortcut: 'S'". Cutting through the 11-character
    // marker leaves "S'", and dropping the closing quote leaves "S". Text without the marker, such
    // as "Ctrl+S", passes unchanged.
    auto shortcut = shortcutKeyText;
    const int marker = shortcut.indexOf(kShortcutMarker);
    if (marker >= 0)
        shortcut = shortcut.substring(marker + kShortcutMarker.length()).dropLastCharacters(1);
    LookAndFeel_V3::drawPopupMenuItem(g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu, text,
                                      shortcut, icon, textColour);
}

juce::Font LumLookAndFeel::getPopupMenuFont()
{
    return m_popupMenuFont;
}

const MenuBarLook& LumLookAndFeel::LookFor(const juce::MenuBarComponent& menuBar) const
{
    auto* model = const_cast<juce::MenuBarComponent&>(menuBar).getModel();
    // A bar without a model fails the cast as well and takes the main look.
    return dynamic_cast<ManagerMenuBarModel*>(model) != nullptr ? m_managerMenuBar : m_mainMenuBar;
}

void LumLookAndFeel::drawMenuBarBackground(juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    // Alpha is 0, so whatever lies behind the bar shows through.
    g.fillAll(juce::Colour(0x00000000));
}

juce::Font LumLookAndFeel::getMenuBarFont(juce::MenuBarComponent& menuBar, int, const juce::String&)
{
    const auto& look = LookFor(menuBar);
    // JUCE also measures item widths with this font, so drawMenuBarItem calls this method to keep
    // the drawn text and its space in step.
    return look.font.withHeight(look.fontSize);
}

void LumLookAndFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int itemIndex,
                                     const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen, bool,
                                     juce::MenuBarComponent& menuBar)
{
    const auto& look = LookFor(menuBar);
    juce::Colour textColour = look.topLevelTextColour;
    // Tested before the mouse state, so a disabled bar never shows a highlight.
    if (!menuBar.isEnabled())
    {
        // Half the skin's alpha: 255 becomes 128. The cast to uint8 below selects the overload
        // that takes 0 to 255 rather than a fraction.
        const int alpha = juce::jmin(255, juce::roundToInt(look.topLevelTextColour.getAlpha() * 0.5));
        textColour = look.topLevelTextColour.withAlpha((juce::uint8) alpha);
    }
    else if (isMouseOverItem || isMenuOpen)
    {
        g.fillAll(look.highlightColour);
        textColour = look.selectedTopLevelTextColour;
    }
    g.setColour(textColour);
    g.setFont(getMenuBarFont(menuBar, itemIndex, itemText));
    // One line at most; a minimum scale of 0 tells JUCE to use its default squeeze limit.
    g.drawFittedText(itemText, 0, 0, width, height, juce::Justification::centred, 1, 0.0f);
}

juce::Rectangle<int> LumLookAndFeel::getTooltipBounds(const juce::String& tipText, juce::Point<int> screenPos,
                                                      juce::Rectangle<int> parentArea)
{
    const auto base = LookAndFeel_V3::getTooltipBounds(tipText, screenPos, parentArea);
    // With no padding or offset set, which is the default, JUCE's own placement stands.
    if (m_tooltipPaddingX == 0 && m_tooltipPaddingY == 0 && m_tooltipOffsetY == 0)
        return base;

    const int width = juce::jmax(0, base.getWidth() + 2 * m_tooltipPaddingX);
    const int height = juce::jmax(0, base.getHeight() + 2 * m_tooltipPaddingY);
    const int x = base.getX() - m_tooltipPaddingX;
    // The padded box's middle tells which side of the pointer JUCE chose. The edge facing the
    // pointer then moves away by the offset. With padding 4, offset 3, height 20 and the pointer
    // at 100, a base y of 106 becomes 109, and a base y of 74 becomes 63, its bottom going from 94
    // to 91.
    const bool belowPointer = (base.getY() - m_tooltipPaddingY) + height / 2 > screenPos.y;
    const int y =
        belowPointer ? base.getY() + m_tooltipOffsetY : base.getY() - 2 * m_tooltipPaddingY - m_tooltipOffsetY;
    // Padding and offset can push the box past the parent's edge, so it is fitted again.
    return juce::Rectangle<int>(x, y, width, height).constrainedWithin(parentArea);
}

void LumLookAndFeel::drawTooltip(juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setFont(m_tooltipFont);
    LookAndFeel_V3::drawTooltip(g, text, width, height);
}

void LumLookAndFeel::drawCornerResizer(juce::Graphics& g, int, int, bool, bool)
{
    const juce::Colour light(0x99909090), dark(0xFF222222);
    for (int i = 0; i < 8; ++i)
    {
        // Four pairs of a light and a dark diagonal: offsets 0 and 0.9, then 3.6 and 4.5, up to
        // 10.8 and 11.7. The grip keeps its 13-pixel extent whatever size is passed.
        const float offset = 0.9f * (float) ((i / 2) * 4 + (i % 2));
        g.setColour(i % 2 == 0 ? light : dark);
        g.drawLine(offset, 13.0f, 13.0f, offset, 0.9f);
    }
}

void LumLookAndFeel::drawTableHeaderBackground(juce::Graphics& g, juce::TableHeaderComponent& header)
{
    const auto height = (float) header.getHeight();
    g.setGradientFill(
        juce::ColourGradient(m_tableHeaderGradientTop, 0.0f, 0.0f, m_tableHeaderGradientBottom, 0.0f, height, false));
    g.fillRect(0, 0, header.getWidth(), header.getHeight());
}

void LumLookAndFeel::drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent&,
                                           const juce::String& columnName, int, int width, int height, bool, bool,
                                           int columnFlags)
{
    g.setColour(m_tableHeaderDividerColour);
    // The divider lies inside the column's right edge: width 100 and divider 2 fill from x = 98.
    g.fillRect(width - m_tableHeaderDividerWidth, 0, m_tableHeaderDividerWidth, height);

    const auto font = m_tableHeaderFont.withHeight(m_tableHeaderFontSize);
    // Four pixels are left free on each side; columns narrower than 8 get an empty area rather
    // than a negative width.
    juce::Rectangle<int> textArea(4, 0, juce::jmax(width - 8, 0), juce::jmax(height, 0));

    const bool forwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
    const bool backwards = (columnFlags & juce::TableHeaderComponent::sortedBackwards) != 0;
    if (forwards || backwards)
    {
        juce::Path arrow;
        // y grows downwards, so the negative tip points up for a forwards sort and the positive
        // one down for backwards.
        arrow.addTriangle(0.0f, 0.0f, 0.5f, forwards ? -0.8f : 0.8f, 1.0f, 0.0f);
        // Taking the strip out of textArea keeps the name clear of the arrow: at width 100 and
        // height 20 the strip takes 10 of the 92 pixels and the text keeps 82.
        const auto strip = textArea.removeFromRight(juce::jmin(textArea.getWidth(), height / 2));
        const auto arrowArea = strip.toFloat().reduced(2.0f);
        g.setColour(juce::Colour(0x99000000));
        // Headers under 10 pixels high leave no arrow area after the 2-pixel inset, and there is
        // nothing to scale the arrow into.
        if (!arrowArea.isEmpty())
            g.fillPath(arrow, arrow.getTransformToScaleToFit(arrowArea, true));
    }

    // Set again because the arrow may have changed the colour.
    g.setColour(m_tableHeaderFontColour);
    g.setFont(font);
    g.drawFittedText(columnName, textArea, juce::Justification::centredLeft, 1, 0.0f);
}
}
