/*
 * Checks how the browser list places its search row and cell list, first through the pure
 * measuring functions and then through the widget. MeasureSearchGaps turns the skin's placement
 * into distances from the panel edges, and PlaceSearchRow applies those distances to a new width.
 * The widget tests read a small skin section, resize the list and compare child bounds with the
 * same arithmetic. The last test builds the list from the editor skin and samples rendered pixels.
 */
#include "TestSkin.h"
#include "paramctrl/widgets/KvBrowserList.h"
#include "skin/SkinArchive.h"
#include "skin/SkinValues.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace browserlayouttest
{
// The search row of the editor's skin: panel 8,2,199,26 with side margin 8, field 18,3,180,24, button at x 186.
const char* const kSection = R"(<BrowserList>
  <Widget name="searchBackground" color="FF202020" height="30"/>
  <Widget name="searchField" bounds="18 3 180 24"/>
  <Widget name="list" bounds="0 30 220 400"/>
  <Widget name="fieldSearch" bounds="8 2 199 26" sideMargin="8" fillColor="FF303030"/>
  <Widget name="btnSearchClear" bounds="186 8 14 14" imageNormal="x.svg"/>
  <Widget name="emptyListText" bounds="20 50 300 800" text="Drop files here." fontColor="FF999999" textJustify="topLeft"/>
</BrowserList>)";

std::unique_ptr<KvBrowserList> Browser(skin::SkinManager& skin, const juce::String& section)
{
    // The section and its image must be in the skin before the list is built, because the
    // constructor reads them; the tests inspect the result with no further load call.
    paramctrltest::LoadSkinXml(skin, section);
    paramctrltest::LoadEntry(
        skin, "x.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14"><path d="M2 2 L12 12"/></svg>)");
    return std::make_unique<KvBrowserList>(&skin);
}
}

using namespace browserlayouttest;

TEST(BrowserSearchLayout, GapsFromTheSkinPlacement)
{
    const juce::Rectangle<int> field(18, 3, 180, 24), button(186, 8, 14, 14);
    // The panel spans x 8 to 207 and the field 18 to 198. That gives 18 - 8 = 10 on the left, 207
    // - 198 = 9 on the right, and 207 - 186 = 21 from the panel's right edge to the button's left
    // edge.
    const auto gaps = MeasureSearchGaps({ 8.0f, 2.0f, 199.0f, 26.0f }, &field, &button);
    EXPECT_EQ(gaps.fieldLeft, 10);
    EXPECT_EQ(gaps.fieldRight, 9);
    EXPECT_EQ(gaps.clearButton, 21);

    // The edges are added before rounding: 7.6 + 199.8 = 207.4. Rounding position and width first
    // would give 8 + 200 = 208 and a gap of 22.
    const auto rounded = MeasureSearchGaps({ 7.6f, 0.0f, 199.8f, 26.0f }, nullptr, &button);
    EXPECT_EQ(rounded.fieldLeft, 0) << "no field, no field gaps";
    EXPECT_EQ(rounded.fieldRight, 0);
    EXPECT_EQ(rounded.clearButton, 207 - 186) << "the panel's right edge 207.4 rounds to 207";
}

// The row keeps its gaps to the panel, and the panel spans the width less the side margins, never less than 0.
TEST(BrowserSearchLayout, RowFollowsTheListWidth)
{
    const BrowserSearchGaps gaps { 10, 9, 21 };
    struct Case
    {
        int width;
        BrowserSearchRow row;
    };
    // At width 400 the panel is 400 - 2 * 8 = 384 wide, the field 384 - 10 - 9 = 365, and the
    // button sits at 8 + 384 - 21 = 371. The narrow rows test the clamps: at 35 the panel's 19
    // pixels are used up by the two gaps, so the field is 0 wide. From 16 down the panel is 0
    // wide, and the button stays at 8 - 21 = -13, since its position is not clamped.
    const std::vector<Case> cases {
        { 400, { 8, 384, 18, 365, 371 } }, { 220, { 8, 204, 18, 185, 191 } }, { 37, { 8, 21, 18, 2, 8 } },
        { 36, { 8, 20, 18, 1, 7 } },       { 35, { 8, 19, 18, 0, 6 } },       { 16, { 8, 0, 18, 0, -13 } },
        { 10, { 8, 0, 18, 0, -13 } },      { 0, { 8, 0, 18, 0, -13 } },
    };
    for (const auto& c : cases)
    {
        const auto row = PlaceSearchRow(c.width, 8, gaps);
        EXPECT_EQ(row.panelX, c.row.panelX) << c.width;
        EXPECT_EQ(row.panelWidth, c.row.panelWidth) << c.width;
        EXPECT_EQ(row.fieldX, c.row.fieldX) << c.width;
        EXPECT_EQ(row.fieldWidth, c.row.fieldWidth) << c.width;
        EXPECT_EQ(row.clearButtonX, c.row.clearButtonX) << c.width;
    }
}

TEST(BrowserSearchLayout, ListHeightReachesTheBottom)
{
    struct Case
    {
        int height, y, expected;
    };
    // The height is what remains below y, and 0 once the list's top lies at or past the bottom.
    for (const auto& c :
         std::vector<Case> { { 400, 30, 370 }, { 31, 30, 1 }, { 30, 30, 0 }, { 10, 30, 0 }, { 0, 30, 0 }, { 0, 0, 0 } })
        EXPECT_EQ(StretchedListHeight(c.height, c.y), c.expected) << c.height << " " << c.y;
}

TEST(KvBrowserList, ReadsItsSearchRowAndMessage)
{
    skin::SkinManager skin;
    auto browser = Browser(skin, kSection);
    EXPECT_EQ(browser->sideMargin, 8);
    EXPECT_EQ(browser->searchPanel.bounds, juce::Rectangle<float>(8.0f, 2.0f, 199.0f, 26.0f));
    EXPECT_EQ(browser->gaps.fieldLeft, 10);
    EXPECT_EQ(browser->gaps.fieldRight, 9);
    EXPECT_EQ(browser->gaps.clearButton, 21);
    ASSERT_NE(browser->clearButton, nullptr);
    EXPECT_TRUE(browser->clearButton->isVisible()) << "shown when the skin does not hide it";
    // The last child is painted in front and is hit first, so the button stays clickable where it
    // overlaps the search field.
    EXPECT_EQ(browser->getIndexOfChildComponent(browser->clearButton.get()), browser->getNumChildComponents() - 1)
        << "on top";
    EXPECT_EQ(browser->emptyText, "Drop files here.");
    ASSERT_NE(browser->list, nullptr);
    // The message settings are handed on to the inner cell list as well as kept on the browser.
    EXPECT_EQ(browser->list->look.emptyText, "Drop files here.");
    EXPECT_EQ(browser->list->look.emptyTextColour, juce::Colour(0xFF999999));
    // JUCE's topLeft is the left flag 1 plus the top flag 8.
    EXPECT_EQ(browser->list->look.emptyTextJustification, 9);
    EXPECT_EQ(browser->list->look.emptyTextArea, juce::Rectangle<int>(20, 50, 300, 800));
}

// Resizing places the search row and stretches the cell list over the rest, at any size.
TEST(KvBrowserList, LayoutFollowsItsSize)
{
    skin::SkinManager skin;
    auto browser = Browser(skin, kSection);
    struct Case
    {
        int width, height;
        juce::Rectangle<int> field, list;
        int buttonX;
        float panelWidth;
    };
    // Only horizontal positions and widths follow the size; the row keeps its skin y and height.
    // At 20 by 31 the panel is 4 wide, the button lands at 8 + 4 - 21 = -9 and the list keeps 31 -
    // 30 = 1 pixel of height. At 0 by 0 nothing turns negative except the button's x.
    const std::vector<Case> cases {
        { 400, 600, { 18, 3, 365, 24 }, { 0, 30, 400, 570 }, 371, 384.0f },
        { 220, 300, { 18, 3, 185, 24 }, { 0, 30, 220, 270 }, 191, 204.0f },
        { 20, 31, { 18, 3, 0, 24 }, { 0, 30, 20, 1 }, -9, 4.0f },
        { 5, 10, { 18, 3, 0, 24 }, { 0, 30, 5, 0 }, -13, 0.0f },
        { 0, 0, { 18, 3, 0, 24 }, { 0, 30, 0, 0 }, -13, 0.0f },
    };
    for (const auto& c : cases)
    {
        browser->setSize(c.width, c.height);
        EXPECT_EQ(browser->searchField->getBounds(), c.field) << c.width << "x" << c.height;
        // The field's text and label rectangles are relative to the field, so they must be resized
        // with it but start at 0, 0.
        EXPECT_EQ(browser->searchField->textRect, c.field.withZeroOrigin()) << c.width;
        EXPECT_EQ(browser->searchField->labelRect, c.field.withZeroOrigin()) << c.width;
        EXPECT_EQ(browser->list->getBounds(), c.list) << c.width << "x" << c.height;
        EXPECT_EQ(browser->clearButton->getBounds(), juce::Rectangle<int>(c.buttonX, 8, 14, 14)) << c.width;
        EXPECT_EQ(browser->searchPanel.bounds, juce::Rectangle<float>(8.0f, 2.0f, c.panelWidth, 26.0f)) << c.width;
    }
}

TEST(KvBrowserList, WithoutSideMarginTheSearchRowStays)
{
    skin::SkinManager skin;
    // Dropping the attribute turns the row layout off: the gaps are not measured and remain 0.
    // Field and button keep their skin bounds at any width, while the cell list is still stretched
    // to 500 - 30 = 470 high.
    auto section = juce::String(kSection).replace(" sideMargin=\"8\"", "");
    auto browser = Browser(skin, section);
    EXPECT_EQ(browser->sideMargin, 0);
    EXPECT_EQ(browser->gaps.fieldLeft, 0);
    browser->setSize(400, 500);
    EXPECT_EQ(browser->searchField->getBounds(), juce::Rectangle<int>(18, 3, 180, 24));
    EXPECT_EQ(browser->clearButton->getX(), 186);
    EXPECT_EQ(browser->list->getBounds(), juce::Rectangle<int>(0, 30, 400, 470)) << "the list still stretches";
}

TEST(KvBrowserList, ClearButtonHiddenWhenEmpty)
{
    struct Case
    {
        const char* what;
        bool hideWhenEmpty, searchField, visible;
    };
    // Hiding needs both the attribute and a search field whose text can be empty. Without a field
    // the button stays visible even though the flag itself was read.
    const std::vector<Case> cases {
        { "hideWhenEmpty with an empty search", true, true, false },
        { "hideWhenEmpty without a search field", true, false, true },
        { "no attribute", false, true, true },
    };
    for (const auto& c : cases)
    {
        auto section = juce::String(kSection);
        if (c.hideWhenEmpty)
            section = section.replace("name=\"btnSearchClear\"", "name=\"btnSearchClear\" hideWhenEmpty=\"true\"");
        // Renaming the widget makes the lookup by name miss it, which stands for a skin without a
        // search field.
        if (!c.searchField)
            section = section.replace("name=\"searchField\"", "name=\"otherField\"");
        skin::SkinManager skin;
        auto browser = Browser(skin, section);
        ASSERT_NE(browser->clearButton, nullptr) << c.what;
        EXPECT_EQ(browser->hideClearWhenEmpty, c.hideWhenEmpty) << c.what;
        EXPECT_EQ(browser->clearButton->isVisible(), c.visible) << c.what;
    }
}

TEST(KvBrowserList, NoSectionKeepsTheBaseList)
{
    skin::SkinManager skin;
    auto browser = Browser(skin, "<Other/>");
    EXPECT_EQ(browser->sideMargin, 0);
    EXPECT_EQ(browser->list, nullptr);
    EXPECT_EQ(browser->clearButton, nullptr);
    // With no section there are no children to place, so resizing must cope with a null list and
    // button. Painting still works from default colours: y 10 falls in the search band and y 60
    // below it.
    browser->setSize(100, 100);
    const auto image = browser->createComponentSnapshot(browser->getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(50, 10).getARGB(), 0xFFD3D3D3u) << "the default search band";
    EXPECT_EQ(image.getPixelAt(50, 60).getARGB(), 0xFF555555u) << "the default background";
}

// The gallery's browser list: built from the editor skin at its gallery bounds.
TEST(KvBrowserList, GalleryRendersIt)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    const auto* gallery = skin.FindSection("Gallery");
    const auto* section = skin.FindSection("BrowserList");
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(section, nullptr);
    const juce::XmlElement* place = nullptr;
    for (auto* widget : gallery->getChildWithTagNameIterator("Widget"))
        if (widget->getStringAttribute("name") == "browserList")
            place = widget;
    ASSERT_NE(place, nullptr);
    // Expected colours are read from the skin itself, so the pixel checks follow a recoloured
    // skin. A missing widget records a failure and returns 0 instead of stopping the test.
    const auto colourOf = [section](const char* name, const char* key) {
        for (auto* widget : section->getChildWithTagNameIterator("Widget"))
            if (widget->getStringAttribute("name") == name)
                return skin::GetSkinColour(widget->getStringAttribute(key)).getARGB();
        ADD_FAILURE() << "no " << name;
        return 0u;
    };

    KvBrowserList browser(&skin);
    const auto bounds = juce::Rectangle<int>::fromString(place->getStringAttribute("bounds"));
    browser.setBounds(bounds);
    EXPECT_EQ(browser.getBounds(), bounds);
    EXPECT_EQ(browser.searchBarHeight, 30);
    ASSERT_NE(browser.list, nullptr);
    ASSERT_NE(browser.searchField, nullptr);
    ASSERT_NE(browser.clearButton, nullptr);
    EXPECT_EQ(browser.list->getBounds(), juce::Rectangle<int>(0, 30, bounds.getWidth(), bounds.getHeight() - 30));
    EXPECT_TRUE(browser.list->isVisible());
    EXPECT_TRUE(browser.searchField->isVisible());
    EXPECT_TRUE(browser.getLocalBounds().contains(browser.searchField->getBounds()));
    // The field's right edge plus its gap must meet the panel's right edge, which lies one side
    // margin in from the list's.
    EXPECT_EQ(browser.searchField->getRight() + browser.gaps.fieldRight, bounds.getWidth() - browser.sideMargin);
    EXPECT_FALSE(browser.clearButton->isVisible()) << "the skin hides it while the search is empty";

    const auto image = browser.createComponentSnapshot(browser.getLocalBounds(), true, 1.0f);
    const auto field = browser.searchField->getBounds();
    // The sample points avoid the panel: x 2 lies within the side margin, and y 28 lies between
    // the panel's bottom and the end of the 30-pixel band.
    EXPECT_EQ(image.getPixelAt(2, 15).getARGB(), colourOf("searchBackground", "color")) << "search band";
    EXPECT_EQ(image.getPixelAt(bounds.getWidth() - 3, 28).getARGB(), colourOf("searchBackground", "color"))
        << "search band at the right";
    EXPECT_EQ(image.getPixelAt(field.getCentreX(), field.getCentreY()).getARGB(), colourOf("fieldSearch", "fillColor"))
        << "search panel behind the field";
    EXPECT_EQ(image.getPixelAt(bounds.getWidth() - 10, bounds.getHeight() - 10).getARGB(),
              colourOf("backgroundFill", "color"))
        << "background below the rows";

    browser.searchField->SetText("plexi");
    // The button's visibility is brought up to date here explicitly after the text is set, and it
    // must then also lie inside the list.
    browser.UpdateClearButton();
    EXPECT_TRUE(browser.clearButton->isVisible());
    EXPECT_TRUE(browser.getLocalBounds().contains(browser.clearButton->getBounds()));
}
