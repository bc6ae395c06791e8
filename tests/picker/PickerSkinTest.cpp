/*
 * Checks how the picker's skin section becomes values and positions: defaults and limits from bare
 * XML elements first, then the values of the editor's real skin, and last a built picker whose
 * status line moves with the footer toggles. ReadPickerSkinValues supplies the numbers and
 * PlaceStatusLine uses the toggles' bounds and visibility to fit the line beside them.
 */
#include "PickerFixture.h"
#include "skin/SkinValues.h"

using namespace picker;

TEST(PickerSkin, MissingAttributesTakeTheirDefaults)
{
    const juce::XmlElement empty("PickerWindow");
    // The null skin manager shows that the defaults need no loaded skin.
    const auto v = ReadPickerSkinValues(nullptr, empty);
    EXPECT_TRUE(v.dlgBounds.isEmpty());
    EXPECT_EQ(v.dialogOutlineColor.getARGB(), 0xFF000000u);
    EXPECT_EQ(v.namesColor.getARGB(), 0xFF000000u);
    EXPECT_EQ(v.assignedNumberColor.getARGB(), 0xFF888888u);
    EXPECT_EQ(v.stripeColor.getARGB(), 0xFFD3D3D3u);
    // Unlike the other defaults here this one is fully transparent, since its alpha is 0 too.
    EXPECT_EQ(v.bankOutlineColor.getARGB(), 0u);
    EXPECT_FLOAT_EQ(v.bankOutlineRadius, 4.0f);
    EXPECT_TRUE(v.boldCurrentItem && v.underlineCurrentItem);
    EXPECT_FLOAT_EQ(v.badgeFontSize, 0.0f);

    juce::XmlElement odd("PickerWindow");
    // Negative sizes are raised to 0 rather than passed on to the layout.
    odd.setAttribute("cellFillInset", "-4");
    odd.setAttribute("badgeAreaWidth", "-1");
    odd.setAttribute("badgeFontSize", "12"); // without "fontBadge" it counts as 0
    EXPECT_EQ(ReadPickerSkinValues(nullptr, odd).cellFillInset, 0);
    EXPECT_EQ(ReadPickerSkinValues(nullptr, odd).badgeAreaWidth, 0);
    EXPECT_FLOAT_EQ(ReadPickerSkinValues(nullptr, odd).badgeFontSize, 0.0f);
}

TEST(PickerSkin, RectanglesAndTheStatusLinePlace)
{
    // Commas and spaces both separate the numbers, and missing ones count as 0.
    EXPECT_EQ(ReadSkinRect("24,90,1234,808"), juce::Rectangle<int>(24, 90, 1234, 808));
    EXPECT_EQ(ReadSkinRect("1 2 3 4"), juce::Rectangle<int>(1, 2, 3, 4));
    EXPECT_EQ(ReadSkinRect("5,6"), juce::Rectangle<int>(5, 6, 0, 0));

    // A juce::Component starts out invisible, so the first placement below sees both toggles as
    // hidden although they have bounds.
    juce::Component sortAlpha, fcBanks;
    sortAlpha.setBounds(40, 852, 90, 28);
    fcBanks.setBounds(138, 852, 90, 28);
    const juce::Rectangle<int> skinBounds(40, 852, 530, 28);
    EXPECT_EQ(PlaceStatusLine(skinBounds, &sortAlpha, &fcBanks), skinBounds) << "hidden toggles leave it alone";
    sortAlpha.setVisible(true);
    // The line starts 16 pixels after the visible toggle's right edge: 40 + 90 + 16 = 146.
    EXPECT_EQ(PlaceStatusLine(skinBounds, &sortAlpha, &fcBanks).getX(), 146);
    fcBanks.setVisible(true);
    // The right edge stays at 40 + 530 = 570 while the left one moves to 138 + 90 + 16 = 244,
    // which leaves a width of 326.
    EXPECT_EQ(PlaceStatusLine(skinBounds, &sortAlpha, &fcBanks), juce::Rectangle<int>(244, 852, 326, 28));
    // Now the left edge would be 600 + 90 + 16 = 706, past the right edge at 570.
    fcBanks.setBounds(600, 852, 90, 28);
    EXPECT_EQ(PlaceStatusLine(skinBounds, &sortAlpha, &fcBanks).getWidth(), 0) << "never a negative width";
}

TEST(PickerSkin, TheEditorSkinCarriesTheSharedPickerSection)
{
    skin::SkinManager skinManager;
    ASSERT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
    const auto* section = skinManager.FindSection("PickerWindow");
    ASSERT_NE(section, nullptr);
    const auto v = ReadPickerSkinValues(&skinManager, *section);
    EXPECT_EQ(v.viewportBounds, juce::Rectangle<int>(25, 157, 1232, 671));
    EXPECT_EQ(v.cellWidth, 232);
    EXPECT_EQ(v.cellHeight, 26);
    EXPECT_EQ(v.selectionAccentColor.getARGB(), 0xFF00FFFFu) << "named colours resolve";
    EXPECT_FALSE(v.boldCurrentItem || v.underlineCurrentItem);
    EXPECT_FLOAT_EQ(v.badgeFontSize, 12.0f);
    juce::StringArray names;
    for (const auto* widget : section->getChildWithTagNameIterator("Widget"))
        names.add(widget->getStringAttribute("name"));
    for (const auto* wanted : { "editSearch", "statusLine", "btnJump", "btnManage", "btnSave", "btnCancel",
                                "dropdownBank", "btnClose", "btnSortAlpha", "btnFcBank" })
        EXPECT_TRUE(names.contains(wanted)) << wanted;
    EXPECT_LT(names.indexOf("slotJumpButton"), names.indexOf("btnJump")) << "the slot gives the jump spacing";
}

using PickerLayout = pickertest::PickerFixture;

TEST_F(PickerLayout, FooterTogglesMoveTheStatusLine)
{
    auto* status = picker->GetControls().GetStatusLine();
    ASSERT_NE(status, nullptr);
    // Kept for the last check: with both toggles hidden again the line must return exactly here,
    // so placements must not add up.
    const auto skinX = status->getX();
    picker->SetSortAlphaButton(true, false);
    EXPECT_EQ(status->getX(), picker->GetControls().GetSortAlphaButton()->getRight() + 16);
    picker->SetFcBanksButton(true, true);
    // With both toggles shown the line follows FC Banks, the one further right.
    EXPECT_EQ(status->getX(), picker->GetControls().GetFcBanksButton()->getRight() + 16);
    EXPECT_TRUE(picker->GetControls().GetFcBanksButton()->isEnabled());
    picker->SetSortAlphaButton(true, true);
    EXPECT_FALSE(picker->IsFcBanksOn()) << "Sort A-Z switches FC Banks off";
    EXPECT_FALSE(picker->GetControls().GetFcBanksButton()->isEnabled());
    picker->SetSortAlphaButton(false, false);
    picker->SetFcBanksButton(false, false);
    EXPECT_EQ(status->getX(), skinX);
}
