#include "ManagerOverRig.h"
#include "app/LanguageManager.h"

using managerrig::ManagerOverRig;

// The refresh button reads the shown tab's list from the Kestrel again; the controls wait for the new list.
class ManagerRefreshOverRig : public ManagerOverRig
{
protected:
    juce::Button& RefreshButton()
    {
        auto* refresh = dynamic_cast<juce::Button*>(manager->FindWidget("btnRefresh"));
        EXPECT_NE(refresh, nullptr);
        EXPECT_EQ(refresh != nullptr ? refresh->getComponentID() : juce::String(), "manager.btnRefresh");
        EXPECT_TRUE(refresh != nullptr && refresh->getTooltip().startsWith("Refresh: "))
            << "the icon's tooltip names it as the skin's other Refresh buttons do";
        return *refresh;
    }

    juce::String CellName(int index) const
    {
        const auto* item = manager->GetList()->ItemAt(index);
        return item != nullptr ? item->name.trim() : juce::String();
    }

    bool DeviceReadsNothing()
    {
        return mwtest::EmulatedRig::RunUntil(
            [this] {
                return !rig->device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_NAM_MODELS);
            },
            [this] { BeatWithMessages(); });
    }

    // Waits until the reads the editor starts once it knows the device (names of presets, cabs and NAM models)
    // have ended: one starting later would hold the window's controls.
    bool StartUpReadsDone()
    {
        return mwtest::EmulatedRig::RunUntil(
            [this] {
                juce::StringArray presets;
                rig->device->GetPresetNames(presets, false);
                juce::Array<device::NamModelInfo> models;
                rig->device->Nam().GetNamModelList(models);
                const bool namRead = !rig->device->Nam().IsNamSupported()
                                     || (rig->device->Nam().GetNamSlotCount() > 0
                                         && models.size() == (int) rig->device->Nam().GetNamSlotCount());
                return !presets.isEmpty() && rig->device->AreCabNamesAvailable() && namRead
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_NAM_MODELS);
            },
            [this] { BeatWithMessages(); });
    }

    // Clicks refresh and waits for the read the window asked for to end; the tab is then shown again over the
    // new list, as the command target does.
    bool RefreshAndShowAgain(int tab)
    {
        listener.asked.clear();
        if (!ClickWhenEnabled(RefreshButton(), [this] { return !listener.asked.empty(); }))
            return false;
        EXPECT_FALSE(manager->GetList()->isEnabled()) << "the list took input while it was read";
        if (!DeviceReadsNothing())
            return false;
        manager->ShowTab(&listener, tab);
        return true;
    }
};

// Each tab asks for its own list; the names the device holds now replace those shown, and the controls come back.
TEST_F(ManagerRefreshOverRig, RefreshShowsTheNamesTheDeviceHoldsNow)
{
    static constexpr int kUserCab = 2 * 1024 + 1;
    Connect();
    struct Case
    {
        int tab;
        int kind;
        int cell; // a cell whose name the test changes on the device; -1: none
    };
    for (const auto& c : { Case { 0, 0, 5 }, Case { 1, 1, 1 }, Case { 2, 2, -1 }, Case { 3, 4, -1 } })
    {
        SCOPED_TRACE(c.tab);
        ShowFilled(c.tab);
        ASSERT_TRUE(DeviceReadsNothing());
        manager->ShowTab(&listener, c.tab);
        if (c.tab == 0)
        {
            rig->backend->Device(1).Emulator().WithState(
                [](emulator::DeviceState& s) { s.presets[5].name = "Renamed On Device"; });
        }
        if (c.tab == 1)
        {
            ASSERT_EQ(manager->GetTabState(1).entries[1].location, kUserCab);
            rig->backend->Device(1).Emulator().WithState(
                [](emulator::DeviceState& s) { s.cabNames[kUserCab] = "Renamed On Device"; });
        }
        const auto shownBefore = c.cell >= 0 ? CellName(c.cell) : juce::String();
        ASSERT_NE(shownBefore, "Renamed On Device");
        ASSERT_TRUE(RefreshAndShowAgain(c.tab));
        EXPECT_EQ(listener.asked, std::vector<int>({ c.kind }));
        if (c.cell >= 0)
        {
            EXPECT_EQ(CellName(c.cell), "Renamed On Device") << "the list was not read again";
        }
        EXPECT_TRUE(manager->GetList()->isEnabled());
        EXPECT_TRUE(RefreshButton().isEnabled());
    }
}

// Changes not yet saved are dropped only when the player agrees; otherwise nothing is read and they stay.
TEST_F(ManagerRefreshOverRig, PendingChangesStayUnlessThePlayerAgreesToDropThem)
{
    Connect();
    ASSERT_TRUE(StartUpReadsDone());
    manager->ShowTab(&listener, 0);
    const auto before = CellName(7);
    managerrig::RenameCell(*manager, 7, "Not Saved Yet");
    rig->prompts.shown.clear();
    listener.asked.clear();

    rig->prompts.okCancelAnswers.push_back(false);
    RefreshButton().triggerClick();
    ASSERT_TRUE(DeliverPosted());
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Warning: your unsaved changes will be discarded"))
        << rig->prompts.shown.back().message;
    EXPECT_EQ(rig->prompts.shown.back().message, app::LanguageText(nullptr, 135)) << "not the language table's text";
    EXPECT_TRUE(listener.asked.empty()) << "the list was read over the changes";
    EXPECT_EQ(CellName(7), "Not Saved Yet");
    EXPECT_TRUE(manager->GetSnapshot().hasPendingChanges);
    EXPECT_TRUE(manager->GetList()->isEnabled());

    rig->backend->Device(1).Emulator().WithState(
        [](emulator::DeviceState& s) { s.presets[8].name = "Renamed On Device"; });
    rig->prompts.okCancelAnswers.push_back(true);
    ASSERT_TRUE(RefreshAndShowAgain(0));
    EXPECT_EQ(listener.asked, std::vector<int>({ 0 }));
    EXPECT_EQ(CellName(7), before);
    EXPECT_EQ(CellName(8), "Renamed On Device");
    EXPECT_FALSE(manager->GetSnapshot().hasPendingChanges);
}

// A refresh the owner cannot start (the Kestrel is not ready) says so and gives the controls back.
TEST_F(ManagerRefreshOverRig, ARefreshThatCannotStartGivesTheControlsBack)
{
    struct RefusingListener : managerrig::RefreshingListener
    {
        bool RequestManagerRefresh(int kind) override
        {
            asked.push_back(kind);
            return false;
        }
    } refusing;
    Connect();
    ASSERT_TRUE(StartUpReadsDone());
    manager->ShowTab(&refusing, 1);
    rig->prompts.shown.clear();
    RefreshButton().triggerClick();
    ASSERT_TRUE(DeliverPosted());
    EXPECT_EQ(refusing.asked, std::vector<int>({ 1 }));
    EXPECT_TRUE(manager->GetList()->isEnabled());
    EXPECT_TRUE(RefreshButton().isEnabled());
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("The list cannot be read now"));
    EXPECT_EQ(rig->prompts.shown.back().message, app::LanguageText(nullptr, 136)) << "not the language table's text";
    manager->ShowTab(&listener, 0);
}
