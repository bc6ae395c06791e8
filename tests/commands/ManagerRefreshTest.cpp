#include "CommandTargetRig.h"
#include "device/DeviceOperation.h"
#include "device/WorkerJob.h"

namespace
{
// The manager window as the command target sees it: a tab shown asks for its names again, as the window does
// while the device model lacks them, and each showing is counted.
class RefreshAskingManager : public commands::ManagerPanel
{
public:
    void ShowTab(commands::ManagerListener* listener, int tab) override
    {
        shownTabs.push_back(tab);
        currentTab = tab;
        if (shownTabs.size() == 1 && listener != nullptr)
            listener->RequestManagerRefresh(askedKind);
    }
    bool IsShown() const override { return !shownTabs.empty(); }
    int GetCurrentTab() const override { return currentTab; }
    commands::ManagerSnapshot GetSnapshot() const override
    {
        commands::ManagerSnapshot snapshot;
        snapshot.hasPendingChanges = pending;
        return snapshot;
    }
    void ShowAuditionHelp() override {}
    void OpenBrowserFolder() override {}
    void OpenBrowserFile() override {}
    bool RunBrowserCommand(int) override { return false; }

    int askedKind = 0;
    int currentTab = 0;
    bool pending = false;
    std::vector<int> shownTabs;
};

class ManagerRefresh : public commandstest::CommandTargetRig
{
protected:
    RefreshAskingManager window;
};
}

// A tab opened while the names it lacks are already being read (the start-up read, say) is shown again when that
// read ends, as when its own request started it.
TEST_F(ManagerRefresh, ATabOpenedDuringTheReadItNeedsIsShownAgainWhenTheReadEnds)
{
    struct Case
    {
        int command;
        int operation;
        juce::uint32 argument; // as the start-up read starts it
        int tab;
        int askedKind; // the window's request for the tab's list
    };
    const Case cases[] = {
        { 1303, device::OP_REFRESH_CAB_NAMES, 0xFFFFFFFFu, 1, 1 },
        { 1302, device::OP_REFRESH_PRESET_NAMES, 0, 0, 0 },
        { 1315, device::OP_REFRESH_NAM_MODELS, 0, 3, 4 },
    };
    ConnectDevice();
    target->SetManager(&window);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        window.shownTabs.clear();
        window.askedKind = c.askedKind;
        auto& read = manager->Operations().Get(c.operation);
        manager->Operations().Start(&read);
        read.m_argumentA = c.argument;
        target->perform(commandstest::MenuCommand(c.command));
        ASSERT_EQ(window.shownTabs, std::vector<int>({ c.tab }));
        RunAll();
        EXPECT_EQ(window.shownTabs, std::vector<int>({ c.tab, c.tab })) << "the tab was not shown over the names read";
    }
}

// A tab changed while its names are read keeps its changes: it is not shown afresh when the read ends.
TEST_F(ManagerRefresh, ATabWithChangesNotYetSavedIsNotShownAgainWhenTheReadEnds)
{
    ConnectDevice();
    target->SetManager(&window);
    window.askedKind = 0;
    auto& read = manager->Operations().Get(device::OP_REFRESH_PRESET_NAMES);
    manager->Operations().Start(&read);
    target->perform(commandstest::MenuCommand(1302));
    ASSERT_EQ(window.shownTabs, std::vector<int>({ 0 }));
    window.pending = true;
    RunAll();
    EXPECT_EQ(window.shownTabs, std::vector<int>({ 0 })) << "the changed tab was started afresh";
}

// A cab tab's read takes every user bank and the scratchpads: a read of the factory bank alone would leave the
// user cabs without their names.
TEST_F(ManagerRefresh, ACabTabsReadTakesEveryUserBank)
{
    ConnectDevice();
    target->SetManager(&window);
    window.askedKind = 1;
    target->perform(commandstest::MenuCommand(1303));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES));
    EXPECT_EQ(manager->Operations().Get(device::OP_REFRESH_CAB_NAMES).m_argumentA, device::kCabJobUserAndScratchpad);
}
