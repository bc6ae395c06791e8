/*
 * Checks the page selector in two layers: the arithmetic that picks which five page numbers to
 * show, then a whole selector built from skin XML. The fixture builds the selector, sets page and
 * count through Show and records what the selector posts to its owner. Layout checks read
 * captions, enabled states and positions after Show, while the click test posts a button's change
 * and compares the event codes and pages heard.
 */
#include "controls/layout/LUMPaginationComponent.h"
#include "controls/layout/PageWindow.h"
#include "support/PostedChangeLog.h"
#include <gtest/gtest.h>

TEST(PageWindow, CaptionsAndSelection)
{
    // The selected button counts from 0. Page 7 of 12 is centred: the window starts at 5 and 7
    // sits at index 2. Page 11 would start at 9, but five pages may not run past 12, so the window
    // starts at 8 and 11 lands at index 3.
    struct
    {
        int page, count;
        bool changes;
        int first, selected;
    } cases[] = {
        { 2, 3, true, 1, 1 },    { 4, 5, true, 1, 3 },   { 7, 12, true, 5, 2 }, { 11, 12, true, 8, 3 },
        { 12, 12, true, 8, 4 },  { 2, 12, true, 1, 1 },  { 1, 12, true, 1, 0 }, { 3, 12, true, 1, 2 },
        { 13, 12, false, 0, 0 }, { 0, 12, false, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto w = controls::PageWindowFor(c.page, c.count);
        EXPECT_EQ(w.changes, c.changes) << c.page << " of " << c.count;
        if (!c.changes)
            continue;
        EXPECT_EQ(w.firstPage, c.first) << c.page << " of " << c.count;
        EXPECT_EQ(w.selectedButton, c.selected) << c.page << " of " << c.count;
    }
}

namespace
{
// Most of the buttons start at x 0 here because the layout places them, using the gaps 2, 1, 6 and
// 3 that ManyPagesAndTheRightEdge checks.
const char* const kPager = R"(<PaginationWidget bounds="500 10 300 20" pixelBufferBtnBounds="2" pixelBufferDivider="1"
    pixelBufferBtnNext="6" pixelBufferBtnLast="3">
  <Widget name="btnFirst" bounds="0 0 20 20" labelText="|&lt;" labelFontSize="12"/>
  <Widget name="btnPrev" bounds="22 0 20 20" labelText="&lt;" labelFontSize="12"/>
  <Widget name="btn1" bounds="44 0 10 20" labelFontSize="12"/>
  <Widget name="btn2" bounds="0 0 10 20" labelFontSize="12"/>
  <Widget name="btn3" bounds="0 0 10 20" labelFontSize="12"/>
  <Widget name="btn4" bounds="0 0 10 20" labelFontSize="12"/>
  <Widget name="btn5" bounds="0 0 10 20" labelFontSize="12"/>
  <Widget name="btnNext" bounds="0 0 20 20" labelText="&gt;" labelFontSize="12"/>
  <Widget name="btnLast" bounds="0 0 20 20" labelText="&gt;|" labelFontSize="12"/>
  <Widget name="labelDivider2" bounds="0 0 2 20" text="|"/>
</PaginationWidget>)";

struct PagerFixture : ::testing::Test
{
    void Show(int page, int count)
    {
        // Both fields are written first, since the three refresh calls take no arguments and work
        // from them.
        pager->currentPage = page;
        pager->pageCount = count;
        pager->UpdateEnabledStates();
        pager->LayoutButtons();
        pager->Update();
    }
    juce::StringArray Captions() const
    {
        juce::StringArray out;
        for (auto* b : pager->pageButtons)
            out.add(b->paramName);
        return out;
    }
    // A click as the button's binding reports it.
    void Click(LUMPaintedButton& b)
    {
        b.PostChangeOf(ButtonClicked, 0, true);
        // Delivers at once whatever the selector posted in answer, so two clicks in a row cannot
        // merge into one.
        pager->dispatchPendingMessages();
    }
    // The order of these members matters: the builder needs the skin and the element, and the log
    // needs the pager. Destruction runs backwards, so the log goes before the pager it listens to.
    skin::SkinManager skin;
    std::unique_ptr<juce::XmlElement> element { juce::parseXML(juce::String(kPager)) };
    std::unique_ptr<LUMPaginationComponent> pager { controls::BuildPaginationFromWidget(&skin, element.get()) };
    // The event codes and pages the pager's owner hears.
    testsupport::PostedChangeLog<int> owner { *pager };
};
}

TEST_F(PagerFixture, FewPages)
{
    ASSERT_EQ(pager->pageButtons.size(), 5);
    Show(2, 3);
    // With only 3 pages the captions still run to 5, and the two surplus buttons are disabled.
    EXPECT_EQ(Captions(), juce::StringArray({ "1", "2", "3", "4", "5" }));
    EXPECT_EQ(pager->selectedPageButton, pager->pageButtons[1]);
    EXPECT_FALSE(pager->pageButtons[3]->isEnabled());
    EXPECT_FALSE(pager->pageButtons[4]->isEnabled());
    EXPECT_TRUE(pager->nextButton->isEnabled());
    EXPECT_TRUE(pager->lastButton->isEnabled());
    EXPECT_TRUE(pager->firstButton->isEnabled());
}

TEST_F(PagerFixture, ManyPagesAndTheRightEdge)
{
    Show(7, 12);
    EXPECT_EQ(Captions(), juce::StringArray({ "5", "6", "7", "8", "9" }));
    const int rightEdge = pager->getRight();
    Show(12, 12);
    EXPECT_EQ(Captions(), juce::StringArray({ "8", "9", "10", "11", "12" }));
    EXPECT_EQ(pager->selectedPageButton, pager->pageButtons[4]);
    EXPECT_FALSE(pager->nextButton->isEnabled());
    EXPECT_FALSE(pager->lastButton->isEnabled());
    EXPECT_EQ(pager->getRight(), rightEdge) << "wider captions grow the row to the left";
    EXPECT_GT(pager->pageButtons[4]->getWidth(), pager->pageButtons[0]->getWidth()) << "two digits are wider";
    EXPECT_EQ(pager->pageButtons[1]->getX(), pager->pageButtons[0]->getRight() + 2);
    EXPECT_EQ(pager->dividers[1]->getX(), pager->pageButtons[0]->getRight() + 1);
    EXPECT_EQ(pager->nextButton->getX(), pager->pageButtons[4]->getRight() + 6);
    EXPECT_EQ(pager->lastButton->getX(), pager->nextButton->getRight() + 3);
}

TEST_F(PagerFixture, ClicksReportPages)
{
    Show(12, 12);
    Click(*pager->pageButtons[2]);
    Click(*pager->prevButton);
    Click(*pager->nextButton);
    Click(*pager->lastButton);
    Click(*pager->firstButton);
    using Ev = std::pair<int, int>;
    // Each pair is event code and page. At page 12 the window starts at 8, so the third button
    // means 10; then 9, 10, 12 and 1 follow. Next and last share code 4.
    EXPECT_EQ(owner.heard, std::vector<Ev>({ { 3, 10 }, { 2, 9 }, { 4, 10 }, { 4, 12 }, { 1, 1 } }));
    EXPECT_EQ(pager->currentPage, 1);
    EXPECT_EQ(Captions()[0], "1");

    pager->setEnabled(false);
    // Click posts the change without a mouse event, so the silence does not rest on JUCE keeping
    // clicks from disabled components.
    Click(*pager->lastButton);
    EXPECT_EQ(owner.heard.size(), 5u) << "a disabled selector relays nothing";
    EXPECT_EQ(pager->currentPage, 1);
}
