#include "ManagerOverRig.h"
#include "controls/list/ListChangeCode.h"
#include "nam/NamSysEx.h"

using managerrig::ManagerOverRig;

namespace managerlook
{
// A browser record of a ".nam" file whose model names that gear type.
std::unique_ptr<BROWSER_DATA> NamFileRecord(const juce::String& name, const juce::String& gearType)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    LUM_NAM::SetNamText(model->metadata.name, name);
    LUM_NAM::SetNamText(model->metadata.gearType, gearType);
    model->valid = 1;
    auto record = std::make_unique<BROWSER_DATA>();
    record->name = name;
    record->path = "/models/" + name + ".nam";
    record->kind = BrowserKindNam;
    record->data.replaceAll(model.get(), sizeof(LUM_NAM::NAM_MODEL));
    return record;
}
}

// The shipped skin styles both lists: the selection follows the focus, the rename keeps the number in view, the
// device list's cells drag with the skin's cursors, and the empty browser's help shows SAVE and CLOSE in the
// highlight colour.
TEST_F(ManagerOverRig, ListsTakeTheSkinsLook)
{
    Connect();
    ShowFilled(3);
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(browser->list, nullptr);
    for (auto* list : { manager->GetList(), browser->list.get() })
    {
        SCOPED_TRACE(list->getName());
        EXPECT_TRUE(list->look.hoverOverlay);
        EXPECT_TRUE(list->look.unfocusedSelectionEnabled);
        EXPECT_EQ(list->look.unfocusedSelectionColour.getARGB(), 0xFF303030u);
        EXPECT_GT(list->grid.minimumColumnWidths[0], 0) << "the gear-type column fits the longest gear type";
    }
    const auto* list = manager->GetList();
    for (const auto& cursor : list->drag.dragCursors)
        EXPECT_NE(cursor, nullptr) << "Move, Swap, Copy and NotAllowed";
    EXPECT_TRUE(list->look.keepPaintingUnderEditor);
    EXPECT_EQ(list->look.dividerColour.getARGB(), 0xFF333333u);
    EXPECT_EQ(list->look.dividerWidth, 2);
    EXPECT_TRUE(list->look.badgeFontEnabled);
    EXPECT_FLOAT_EQ(list->look.badgeFontHeight, 12.0f);
    EXPECT_EQ(list->grid.badgeAreaWidth, 14);
    EXPECT_EQ(browser->list->look.highlightWords, juce::StringArray({ "SAVE", "CLOSE" }));
    EXPECT_TRUE(browser->list->look.emptyText.contains("Press SAVE")) << "the NAM tab's help names both";
}

// The tabs stand on the dialog's title bar: a strip of its colour, above every tab, hides the tabs' lower corners,
// and the two cab tabs carry their "TM" marks, which move and hide with them.
TEST_F(ManagerOverRig, TabsStandOnTheTitleBarAndTheCabTabsCarryTheirMarks)
{
    Connect();
    ShowFilled(1);
    auto* cover = manager->FindWidget("labelTitleBarTabCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isAlwaysOnTop());
    EXPECT_EQ(cover->getY(), manager::TulvarManageDialog::kDialogY);
    const auto shown = manager->createComponentSnapshot(manager->getLocalBounds());
    for (const char* name : { "tabPresets", "tabCabs", "tabNAMProfiles" })
    {
        SCOPED_TRACE(name);
        const auto* tab = manager->FindWidget(name);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->getBottom(), cover->getBottom()) << "the tab reaches down to the strip's foot";
        EXPECT_TRUE(cover->getBounds().contains(tab->getBounds().withTop(cover->getY())));
        // Its lower corners are drawn in the title bar's colour.
        EXPECT_EQ(shown.getPixelAt(tab->getX(), tab->getBottom() - 1).getARGB(), 0xFF2A2D33u);
        EXPECT_EQ(shown.getPixelAt(tab->getRight() - 1, tab->getBottom() - 1).getARGB(), 0xFF2A2D33u);
    }
    for (const auto& [markName, tabName] :
         { std::pair<const char*, const char*> { "tabCabsTM", "tabCabs" }, { "tabCabsFRTM", "tabCabsFR" } })
    {
        SCOPED_TRACE(markName);
        auto* mark = dynamic_cast<juce::Label*>(manager->FindWidget(markName));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getText(), "TM");
        EXPECT_EQ(mark->getParentComponent(), manager->FindWidget(tabName));
        EXPECT_TRUE(mark->isAlwaysOnTop());
        EXPECT_TRUE(mark->getParentComponent()->getLocalBounds().contains(mark->getBounds()));
    }
}

// The browser's rows of NAM files show the gear type and the gear icons, as the device list's NAM slots do; rows
// of preset files on the presets tab show neither.
TEST_F(ManagerOverRig, BrowserNamRowsShowTheirGearTypeAndIcons)
{
    Connect();
    ShowFilled(3);
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    browser->AddEntry(3, managerlook::NamFileRecord("Plexi", "amp"));
    browser->AddEntry(3, managerlook::NamFileRecord("Tube Screamer", "pedal"));
    browser->SortList(filebrowser::BrowserSortNone);
    const auto* plexi = browser->list->ItemAt(0);
    const auto* pedal = browser->list->ItemAt(1);
    ASSERT_TRUE(plexi != nullptr && pedal != nullptr);
    ASSERT_EQ(plexi->columns.size(), 2u);
    EXPECT_EQ(plexi->columns[0].text, "Amp Head") << "the gear type in the player's words";
    ASSERT_EQ(pedal->columns.size(), 2u);
    EXPECT_EQ(pedal->columns[0].text, "Pedal");
    ASSERT_EQ(pedal->columns[1].icons.size(), 3u);
    EXPECT_EQ(pedal->columns[1].icons[0], nullptr) << "no amp";
    EXPECT_NE(pedal->columns[1].icons[2], nullptr) << "the pedal icon, from the skin";

    ShowFilled(0);
    auto preset = std::make_unique<BROWSER_DATA>();
    preset->name = "Crunch";
    preset->kind = BrowserKindPresetSyx;
    browser->AddEntry(0, std::move(preset));
    browser->SortList(filebrowser::BrowserSortNone);
    ASSERT_NE(browser->list->ItemAt(0), nullptr);
    EXPECT_TRUE(browser->list->ItemAt(0)->columns.empty());
}

// The manager hears the device's status word once per heartbeat, so an operation's end status can be hidden by a
// later status before it is read (a failed operation ends with the general one). Here the manager misses the end of
// a preset change altogether, hidden while it ends (a hidden manager ignores the device): the controls the change
// disabled still come back at the next heartbeat once it shows again.
TEST_F(ManagerOverRig, ControlsComeBackWhenAnOperationsEndStatusIsMissed)
{
    Connect();
    ShowFilled(0);
    auto* list = manager->GetList();
    // Once the window's start-up reads have ended the change is the device model's only operation, so the controls
    // it is seen holding are its own, and no read waits behind the answers the device holds below.
    ASSERT_TRUE(StartupReadsEnded());
    ASSERT_TRUE(list->isEnabled());
    // The window's own heartbeat timer also runs the device model, in the message loop between the rig's beats: a
    // change answered at once could begin, end and give the controls back between two looks. The device holds its
    // answer to the change, so the change waits at its request until the manager has been seen holding the controls.
    auto& faults = rig->backend->Device(1).Faults();
    faults.holdReplies = true;
    list->SetCellSelected(5, true, true, false);
    list->Notify(controls::ListCellActivated);
    const bool delivered = DeliverPosted();
    const bool held =
        delivered && rig->device->Operations().IsRunning(device::OP_CHANGE_PRESET)
        && mwtest::EmulatedRig::RunUntil([&] { return !list->isEnabled(); }, [this] { BeatWithMessages(); });
    // Hidden before the device answers, the manager misses the change's end.
    manager->setVisible(false);
    faults.holdReplies = false;
    ASSERT_TRUE(delivered);
    ASSERT_TRUE(held) << "the change holds the controls while it runs";
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([&] { return !rig->device->Operations().IsRunning(device::OP_CHANGE_PRESET); },
                                      [this] { BeatWithMessages(); }));
    // The end status reaches the device's listeners one heartbeat after the operation ended.
    BeatWithMessages();
    manager->setVisible(true);
    ASSERT_FALSE(list->isEnabled());
    BeatWithMessages();
    EXPECT_TRUE(list->isEnabled());
}
