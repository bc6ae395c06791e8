#pragma once
#include "support/ComponentChecks.h"
#include "support/ScreenChecks.h"

namespace testsupport
{
// The key a menu item shows beside its text: its own, else its command's first key, as JUCE's menus show it.
inline juce::String KeyTextOf(const juce::PopupMenu::Item& item)
{
    if (item.shortcutKeyDescription.isNotEmpty())
        return item.shortcutKeyDescription;
    if (item.commandManager == nullptr || item.itemID == 0)
        return {};
    const auto keys = item.commandManager->getKeyMappings()->getKeyPressesAssignedToCommand(item.itemID);
    return keys.isEmpty() ? juce::String() : keys.getReference(0).getTextDescriptionWithIcons();
}

// Why an item's text is not drawn whole in its row, laid out as the look draws a menu item: the tick's column on
// the left, the submenu arrow and a margin on the right, the text on one line squeezed at most to JUCE's minimum
// scale, and the key right-aligned in the same strip, at three quarters of the font; empty when it is whole.
inline juce::String MenuItemCut(juce::LookAndFeel& look, const juce::PopupMenu::Item& item, juce::Rectangle<int> row)
{
    if (item.isSeparator || item.customComponent != nullptr || item.text.trim().isEmpty())
        return {};
    auto font = look.getPopupMenuFont();
    const auto arrow = static_cast<int>(0.6f * font.getAscent());
    if (font.getHeight() > static_cast<float>(row.getHeight()) / 1.3f)
        font.setHeight(static_cast<float>(row.getHeight()) / 1.3f);
    auto area = row.reduced(1);
    area.removeFromLeft(area.getHeight() * 5 / 4);
    if (item.subMenu != nullptr && (item.itemID == 0 || item.subMenu->getNumItems() > 0))
        area.removeFromRight(arrow);
    area.removeFromRight(3);
    if (!DrawnWhole(font, item.text, area.toFloat(), juce::Justification::centredLeft, 1,
                    juce::Font::getDefaultMinimumHorizontalScaleFactor()))
        return "\"" + item.text + "\" cut in " + juce::String(area.getWidth()) + " px";
    const auto key = KeyTextOf(item);
    if (key.isEmpty())
        return {};
    auto keyFont = font.withHeight(font.getHeight() * 0.75f);
    keyFont.setHorizontalScale(0.95f);
    const auto keyWidth = keyFont.getStringWidthFloat(key);
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText(font, item.text, static_cast<float>(area.getX()), static_cast<float>(area.getY()),
                         static_cast<float>(area.getWidth()), static_cast<float>(area.getHeight()),
                         juce::Justification::centredLeft, 1, juce::Font::getDefaultMinimumHorizontalScaleFactor());
    const auto textRight = glyphs.getBoundingBox(0, -1, false).getRight();
    if (textRight > static_cast<float>(area.getRight()) - keyWidth)
        return "\"" + item.text + "\" runs into its key \"" + key + "\"";
    return {};
}

// The items of a shown menu window whose text is cut or runs into its key, each where the window shows it. The
// window's item rows are its children in the menu's order.
inline std::vector<ScreenFault> CutMenuItems(juce::Component& window, const juce::PopupMenu& menu)
{
    std::vector<juce::Component*> rows;
    for (auto* child : window.getChildren())
        if (child->isVisible() && ClassOf(*child).endsWith("ItemComponent"))
            rows.push_back(child);
    std::vector<ScreenFault> faults;
    size_t index = 0;
    for (juce::PopupMenu::MenuItemIterator items(menu); items.next() && index < rows.size(); ++index)
    {
        const auto& item = items.getItem();
        auto* row = rows[index];
        if (const auto why = MenuItemCut(window.getLookAndFeel(), item, row->getLocalBounds()); why.isNotEmpty())
            faults.push_back({ "clipped menu item", why, "\"" + item.text + "\"", AreaIn(window, *row) });
    }
    return faults;
}
}
