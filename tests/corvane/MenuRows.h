/*
 * Copies one level of a pop-up menu into plain rows for tests to check; the text list and the
 * search both go through that copy, so each call walks the menu anew.
 */
#pragma once
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace menutest
{
// One entry of a pop-up menu as a user sees it.
struct Row
{
    juce::String text;
    int id = 0;
    bool enabled = false;
    bool separator = false;
    // Borrowed from the menu's own item, so it holds only while that menu lives unchanged.
    const juce::PopupMenu* submenu = nullptr;
    juce::Image icon;
};

inline std::vector<Row> Rows(const juce::PopupMenu& menu)
{
    std::vector<Row> rows;
    juce::PopupMenu::MenuItemIterator it(menu);
    while (it.next())
    {
        const auto& item = it.getItem();
        Row row { item.text, item.itemID, item.isEnabled, item.isSeparator, item.subMenu.get(), {} };
        // An item with no image, or another kind of drawable, keeps a null icon.
        if (auto* image = dynamic_cast<const juce::DrawableImage*>(item.image.get()))
            row.icon = image->getImage();
        rows.push_back(row);
    }
    return rows;
}

inline juce::StringArray Texts(const juce::PopupMenu& menu)
{
    juce::StringArray texts;
    for (const auto& row : Rows(menu))
        texts.add(row.separator ? juce::String("-") : row.text);
    return texts;
}

// The row with that text; fails the test when there is none.
inline Row Find(const juce::PopupMenu& menu, const juce::String& text)
{
    for (const auto& row : Rows(menu))
        if (row.text == text)
            return row;
    // Not fatal: the caller goes on with a default row, id 0 and disabled.
    ADD_FAILURE() << "no menu row " << text;
    return {};
}
}
