/*
 * Checks how the manager dialog's skin attributes become typed values, including the defaults and
 * limits that apply when a key is absent or out of range. Each test hands attribute text to a
 * helper, which wraps it in a one-element XML document and reads it through ReadManagerSkinValues.
 * The document is built anew for each call, so the tests share no state.
 */
#include "manager/ManagerSkinValues.h"
#include <gtest/gtest.h>

namespace manager
{
namespace
{
ManagerSkinValues ValuesOf(const char* attributes)
{
    // The text must keep the tag well formed: parseXML returns null for broken XML, and the result
    // is dereferenced at once. The space after the element name separates it from the first
    // attribute.
    const auto xml = juce::parseXML(juce::String("<Tulvar-Manage-Dialog ") + attributes + "/>");
    return ReadManagerSkinValues(nullptr, *xml);
}
}

// Badges show only with a badge font; its height is 12 unless the skin says otherwise.
TEST(ManagerSkinValues, BadgesNeedTheirFont)
{
    struct Case
    {
        const char* attributes;
        bool badges;
        float height;
    };
    // A size of 15 without a font is ignored and reads as 0, so the second row expects the same
    // result as the empty skin.
    const Case cases[] = {
        { "", false, 0.0f },
        { "badgeFontSize=\"15\"", false, 0.0f },
        { "fontBadge=\"Fonts/Roboto-Bold.ttf\"", true, 12.0f },
        { "fontBadge=\"Fonts/Roboto-Bold.ttf\" badgeFontSize=\"15\"", true, 15.0f },
    };
    for (const auto& c : cases)
    {
        const auto v = ValuesOf(c.attributes);
        EXPECT_EQ(v.hasBadgeFont, c.badges) << c.attributes;
        EXPECT_FLOAT_EQ(v.badgeFontSize, c.height) << c.attributes;
    }
}

// Column lines are at least one pixel wide and transparent unless coloured; a badge area never goes negative.
TEST(ManagerSkinValues, ColumnLinesAndBadgeAreaStayInRange)
{
    struct Case
    {
        const char* attributes;
        int dividerWidth;
        juce::uint32 dividerColour;
        int badgeArea;
    };
    // Widths of 0 and -4 both come out as 1. Colours are hex text with alpha first, so ff444444 is
    // an opaque grey.
    const Case cases[] = {
        { "", 1, 0x00000000, 0 },
        { "columnDividerWidth=\"0\" badgeAreaWidth=\"-3\"", 1, 0x00000000, 0 },
        { "columnDividerWidth=\"-4\"", 1, 0x00000000, 0 },
        { "columnDividerWidth=\"2\" columnDividerColor=\"ff444444\" badgeAreaWidth=\"14\"", 2, 0xFF444444, 14 },
    };
    for (const auto& c : cases)
    {
        const auto v = ValuesOf(c.attributes);
        EXPECT_EQ(v.columnDividerWidth, c.dividerWidth) << c.attributes;
        EXPECT_EQ(v.columnDividerColor.getARGB(), c.dividerColour) << c.attributes;
        EXPECT_EQ(v.badgeAreaWidth, c.badgeArea) << c.attributes;
    }
}

// The flags and colours of the selection, the rename editor, the change markers and the browser's help text.
TEST(ManagerSkinValues, SelectionRenameAndMarkerKeys)
{
    // With no keys set, a colour reads as 0, which is fully transparent; hasPendingColor
    // separately records whether that key was given.
    const auto absent = ValuesOf("");
    EXPECT_FALSE(absent.hoverOverlay);
    EXPECT_FALSE(absent.inplaceEditNameOnly);
    EXPECT_FALSE(absent.hasPendingColor) << "without it the cells show the red dot";
    EXPECT_EQ(absent.selectionColorUnfocused.getARGB(), 0u);
    EXPECT_EQ(absent.hintHighlightColor.getARGB(), 0u) << "no highlight of SAVE and CLOSE";

    const auto given = ValuesOf("hoverOverlay=\"true\" inplaceEditNameOnly=\"true\" pendingColor=\"ffff7466\" "
                                "selectionColorUnfocused=\"ff303030\" hintHighlightColor=\"fff0f0f0\"");
    EXPECT_TRUE(given.hoverOverlay);
    EXPECT_TRUE(given.inplaceEditNameOnly);
    EXPECT_TRUE(given.hasPendingColor);
    EXPECT_EQ(given.pendingColor.getARGB(), 0xFFFF7466u);
    EXPECT_EQ(given.selectionColorUnfocused.getARGB(), 0xFF303030u);
    EXPECT_EQ(given.hintHighlightColor.getARGB(), 0xFFF0F0F0u);
}
}
