#include "ManagerOverRig.h"
#include "app/KvGlobalConfiguration.h"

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
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_NEAR(rig->settings->m_browserSplitterPreset, 0.25, 0.001);
    EXPECT_EQ(manager->GetList()->getX(), splitter->getRight());
    EXPECT_DOUBLE_EQ(rig->settings->m_browserSplitterCab, 0.5);
}
