#include "ManagerOverRig.h"
#include "app/KvGlobalConfiguration.h"
#include "support/t3k/Pump.h"

using managerrig::ManagerOverRig;

// The splitter parts the list area: the file browser on its left, the device list on its right; each tab kind
// keeps its own splitter place and its own browser list.
TEST_F(ManagerOverRig, BrowserPaneSitsLeftOfTheSplitterAtTheTabsStoredPlace)
{
    Connect();
    rig->settings->m_browserSplitterCab = 0.5;
    rig->settings->m_browserSplitterPreset = std::numeric_limits<double>::quiet_NaN();
    ShowFilled(1);
    auto* browser = manager->Pane().GetBrowser();
    auto* splitter = manager->FindWidget("windowSplitter");
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(splitter, nullptr);
    EXPECT_TRUE(browser->isShowing());
    EXPECT_EQ(browser->currentList, BrowserListComponent::kCabList);
    // List area 25, 146, 1232 x 694; the bar is 8 wide and the browser inset by 2.
    EXPECT_EQ(splitter->getX(), 25 + juce::roundToInt(0.5 * (1232 - 8)));
    EXPECT_EQ(browser->getBounds(), juce::Rectangle<int>(27, 148, splitter->getX() - 25 - 4, 694 - 4));
    EXPECT_EQ(manager->GetList()->getX(), splitter->getRight());
    EXPECT_EQ(manager->GetList()->getRight(), 25 + 1232);

    // A stored place that is no fraction leaves the bar where it is.
    const int cabX = splitter->getX();
    ShowFilled(0);
    EXPECT_EQ(splitter->getX(), cabX);
    EXPECT_EQ(browser->currentList, BrowserListComponent::kPresetList);

    // A settled drag is stored for the shown tab's kind.
    static_cast<LUMWindowSplitter*>(splitter)->SetPosition(true, 0.25);
    // The settled place reaches the manager through the message loop.
    t3ktest::pumpUntil([&] {
        return std::abs(rig->settings->m_browserSplitterPreset - 0.25) <= 0.001
               && manager->GetList()->getX() == splitter->getRight();
    });
    EXPECT_NEAR(rig->settings->m_browserSplitterPreset, 0.25, 0.001);
    EXPECT_EQ(manager->GetList()->getX(), splitter->getRight());
    EXPECT_DOUBLE_EQ(rig->settings->m_browserSplitterCab, 0.5);
}

// The empty browser tells the player what to do on each tab, SAVE and CLOSE standing out; the scratchpad controls
// belong to the cab tabs. The browser button hides the pane and brings it back where it was.
TEST_F(ManagerOverRig, EmptyBrowserShowsEachTabsHelpAndItsButtonHidesThePane)
{
    Connect();
    for (auto* fraction : { &rig->settings->m_browserSplitterPreset, &rig->settings->m_browserSplitterCab,
                            &rig->settings->m_browserSplitterNam })
        *fraction = 0.3;
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(browser->list, nullptr);
    struct Case
    {
        int tab;
        const char* opening;
        const char* closing;
    };
    const Case cases[] = {
        { 0, "Drag and drop files or folders here, or use the Browser menu (above) to select and open preset banks",
          "Press SAVE to commit your changes or CLOSE to cancel." },
        { 1, "Drag and drop files or folders here, or use the Browser menu (above) to load IRs into this panel.",
          "Press SAVE to commit your changes or CLOSE to cancel." },
        { 2, "Drag and drop files or folders here, or use the Browser menu (above) to load IRs into this panel.",
          "Press SAVE to commit your changes or CLOSE to cancel." },
        { 3, "Drag and drop files or folders here, or use the Browser menu (above) to load NAM Captures",
          "Press SAVE to commit your changes to the hardware or CLOSE to cancel." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tab);
        ShowFilled(c.tab);
        ASSERT_EQ(browser->CountRows(false), 0);
        const auto& look = browser->list->look;
        EXPECT_TRUE(look.emptyText.startsWith(c.opening)) << look.emptyText;
        EXPECT_TRUE(look.emptyText.endsWith(juce::String("\n\n") + c.closing)) << look.emptyText;
        EXPECT_EQ(juce::StringArray::fromTokens(look.emptyText, "\n", "").size(), 7) << "four paragraphs";
        EXPECT_EQ(look.highlightWords, juce::StringArray({ "SAVE", "CLOSE" }));
        EXPECT_EQ(look.emptyTextArea.getRight(), browser->list->getWidth() - look.emptyTextArea.getX())
            << "the help does not keep its margin on the right";
        const bool cabTab = c.tab == 1 || c.tab == 2;
        for (const auto* name : { "cab_AuditionLabel", "cab_scratchpad", "cab_arrowScratchpad" })
        {
            ASSERT_NE(manager->FindWidget(name), nullptr) << name;
            EXPECT_EQ(manager->FindWidget(name)->isVisible(), cabTab) << name;
        }
    }

    auto* toggle = manager->FindWidget("btnBrowserPanel");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getComponentID(), "manager.btnBrowserPanel");
    const int shownWidth = browser->getWidth();
    ASSERT_GT(shownWidth, 0);
    ASSERT_TRUE(ClickWhenEnabled(*toggle, [browser] { return browser->getWidth() == 0; }));
    ASSERT_TRUE(ClickWhenEnabled(*toggle, [browser] { return browser->getWidth() > 0; }));
    EXPECT_NEAR(browser->getWidth(), shownWidth, 1) << "the pane came back elsewhere";
}
