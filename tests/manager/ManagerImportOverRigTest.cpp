#include "ManagerOverRig.h"
#include "../filebrowser/ScanFixtures.h"
#include "app/KvGlobalConfiguration.h"
#include "controls/list/ListChangeCode.h"
#include "filebrowser/BrowserScan.h"
#include "managerjobs/ManagerMenuRules.h"

using managerrig::ManagerOverRig;

namespace managerimport
{
juce::String CellText(manager::TulvarManageDialog& manager, int index)
{
    const auto* item = manager.GetList()->ItemAt(index);
    return item != nullptr ? item->name.trim() : juce::String();
}
}

// Files dropped on the list's cells and chosen through Import... become pending slots; SAVE writes them.
class ManagerImportOverRig : public ManagerOverRig
{
protected:
    void SetUp() override
    {
        ManagerOverRig::SetUp();
        scantest::WriteFixtureFolder(folder);
    }

    // Drops the fixture files on the cell as JUCE's drag and drop does and lets the window take them.
    void Drop(int index, std::initializer_list<const char*> names)
    {
        juce::StringArray paths;
        for (const auto* name : names)
            paths.add(folder.getChildFile(name).getFullPathName());
        DropFiles(index, paths);
    }

    void SaveAll()
    {
        rig->prompts.okCancelAnswers.push_back(true);
        manager->Jobs().CommitChanges();
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                                  [this] { BeatWithMessages(); }));
    }

    juce::String LastMessage() const
    {
        return rig->prompts.shown.empty() ? juce::String() : rig->prompts.shown.back().message;
    }

    // Each test process its own folder: another's tear-down never deletes the files this one reads.
    testsupport::TempFolder scratch;
    const juce::File folder = scratch.child("managerimport");
};

// Presets: a drop of two files places them in name order, a preset of a foreign model or one that does not
// translate places nothing, Import... puts the chosen file into the selected slot, and SAVE stores every placed
// preset on the device.
TEST_F(ManagerImportOverRig, DroppedAndImportedPresetsAreSavedToTheDevice)
{
    using namespace managerimport;
    Connect();
    ShowFilled(0);
    auto& state = manager->GetTabState(0);
    ASSERT_GT(state.locations.GetCount(), 12);

    Drop(5, { "presets/sub/deep16.syx", "presets/clean16.syx" });
    EXPECT_EQ(CellText(*manager, 5), "Clean");
    EXPECT_EQ(CellText(*manager, 6), "Deep");
    EXPECT_EQ(state.locations.ReadFlags(5), (juce::uint32) managerjobs::LOCATION_CHANGED);
    EXPECT_EQ(manager->GetList()->GetSelectedIndices(), juce::Array<int>({ 5, 6 }));

    // Refused: a preset of a model the device cannot take, and one whose translation gives nothing.
    Drop(9, { "presets/old3.syx" });
    EXPECT_TRUE(LastMessage().startsWith("Unable to import.\nThe selected file contains data for the "))
        << LastMessage();
    EXPECT_FALSE(LastMessage().contains("<LUMMODEL>"));
    Drop(9, { "presets/lead17.syx" });
    EXPECT_TRUE(LastMessage().contains("lead17.syx")) << LastMessage();
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(9));

    manager->GetList()->SetCellSelected(8, true, true, false);
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_IMPORT);
    rig->prompts.fileAnswers.push_back(folder.getChildFile("presets/sub/deep16.syx"));
    manager->Editing().HandleContextMenu();
    EXPECT_EQ(CellText(*manager, 8), "Deep");
    EXPECT_TRUE(manager->Cells().ShowsPending(8));
    EXPECT_EQ(rig->settings->m_mruDirImport, folder.getChildFile("presets/sub").getFullPathName());

    SaveAll();
    for (const auto& [index, name] : { std::pair<int, const char*> { 5, "Clean" }, { 6, "Deep" }, { 8, "Deep" } })
    {
        juce::String stored;
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
            stored = s.presets[(size_t) state.entries[(size_t) index].location].name.trim();
        });
        EXPECT_EQ(stored, name) << index;
        EXPECT_TRUE(manager->Cells().ShowsSaved(index)) << index;
    }

    // The help button's text shows also in a window built without a language table.
    manager->ShowAuditionHelp();
    EXPECT_EQ(rig->prompts.shown.back().title, "Preset Audition Help");
}

// A preset the device refuses to store (its image is damaged) stays pending, and the player is told once what
// happened and what to do; the other preset of the same SAVE is stored and shows as saved.
TEST_F(ManagerImportOverRig, APresetTheDeviceRefusesStaysPendingAndThePlayerIsTold)
{
    using namespace managerimport;
    Connect();
    ShowFilled(0);
    auto& state = manager->GetTabState(0);
    ASSERT_GT(state.locations.GetCount(), 12);
    const auto damaged = scantest::PresetDump(16, "Damaged", true);
    ASSERT_TRUE(folder.getChildFile("presets/damaged16.syx").replaceWithData(damaged.getData(), damaged.getSize()));

    Drop(5, { "presets/clean16.syx" });
    Drop(6, { "presets/damaged16.syx" });
    ASSERT_TRUE(manager->Cells().ShowsPending(5));
    ASSERT_TRUE(manager->Cells().ShowsPending(6));
    const auto storedName = [&](int index) {
        juce::String stored;
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
            stored = s.presets[(size_t) state.entries[(size_t) index].location].name.trim();
        });
        return stored;
    };
    const auto nameBefore = storedName(6);

    const auto shownBefore = rig->prompts.shown.size();
    SaveAll();
    const juce::String expected = "1 of 2 presets were stored (" + state.entries[5].numberText.trim()
                                  + "). 1 preset was not saved: the Kestrel did not accept it. It stays marked as "
                                    "changed; press SAVE to try again.";
    int told = 0;
    for (size_t i = shownBefore; i < rig->prompts.shown.size(); ++i)
        told += rig->prompts.shown[i].message == expected ? 1 : 0;
    EXPECT_EQ(told, 1) << LastMessage();
    EXPECT_EQ(LastMessage(), expected);

    EXPECT_EQ(storedName(5), "Clean");
    EXPECT_TRUE(manager->Cells().ShowsSaved(5));
    EXPECT_EQ(storedName(6), nameBefore);
    EXPECT_TRUE(manager->Cells().ShowsPending(6));
    EXPECT_EQ(state.locations.ReadFlags(6), (juce::uint32) managerjobs::LOCATION_CHANGED);
}

// Cabs: a mono and a stereo WAV file make three slots (both channels of the stereo one) and a browser row dragged
// onto the list a fourth, which SAVE uploads; a three-channel file refuses the whole drop. NAM: a model of another architecture refuses the drop it came in.
TEST_F(ManagerImportOverRig, DroppedWavFilesBecomeCabsAndRefusedFilesPlaceNothing)
{
    using namespace managerimport;
    rig->settings->m_irOutputFormat = 1;
    // The NAM tab lists the models that the definitions read brings: read them from the device.
    rig->StopSharingDefinitions();
    Connect();
    ShowFilled(1);
    auto& cabs = manager->GetTabState(1);
    ASSERT_GT(cabs.locations.GetCount(), 8);

    Drop(4, { "cabs/three.wav", "cabs/mono.wav" });
    EXPECT_EQ(LastMessage(), "\"three.wav\" is not a mono or stereo WAV file.");
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(4));

    Drop(1, { "cabs/stereo.wav", "cabs/mono.wav" });
    // A row of the browser pane dragged onto the cell after them.
    std::vector<std::unique_ptr<BROWSER_DATA>> scanned;
    filebrowser::BrowserScanOptions options;
    options.scanType = filebrowser::ScanCabs;
    filebrowser::ReadScanFile(
        folder.getChildFile("cabs/std.syx"), options,
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { scanned.push_back(std::move(record)); });
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    browser->UpdateFromScan(std::move(scanned), false);
    BeatWithMessages();
    ASSERT_NE(browser->list->cells[0], nullptr);
    browser->list->SetCellSelected(0, true, true, false);
    auto* list = manager->GetList();
    list->CellDropped(list->cells[4], browser->list->cells[0], controls::DragCopy, 0);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return manager->Cells().ShowsPending(4); },
                                              [this] { BeatWithMessages(); }));

    const char* names[] = { "mono", "stereo (L)", "stereo (R)", "Std Cab" };
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(CellText(*manager, 1 + k), names[k]) << k;
    SaveAll();
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(managerrig::StoredCabName(*rig, cabs.entries[(size_t) (1 + k)].location), names[k]) << k;
        EXPECT_TRUE(manager->Cells().ShowsSaved(1 + k)) << k;
    }

    manager->ShowTab(&listener, 3);
    ASSERT_GT(manager->GetTabState(3).locations.GetCount(), 1);
    Drop(0, { "nam/model.nam", "nam/lstm.nam" });
    EXPECT_TRUE(LastMessage().contains("lstm.nam")) << LastMessage();
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(0));
    Drop(0, { "nam/model.nam" });
    EXPECT_EQ(CellText(*manager, 0), "Fixture Amp");
}

// The NAM tab's metadata panel takes the bottom of the lists' area, with the status line beside it; on the
// heartbeat it describes the selected slot by the device's record, a slot holding a dropped model by that model,
// and a browser row by its file. Other tabs hide it and give the lists their whole area back.
TEST_F(ManagerImportOverRig, NamMetadataPanelDescribesTheSelectedSlotOrBrowserRow)
{
    using namespace managerimport;
    rig->StopSharingDefinitions();
    Connect();
    ShowFilled(1);
    const auto* panel = manager->NamPanel().GetNamPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    auto* list = manager->GetList();
    const auto listBounds = list->getBounds();
    const auto statusBounds = manager->GetStatusLine().getBounds();

    WaitForNamRecords();
    if (HasFatalFailure())
        return;
    manager->ShowTab(&listener, 3);
    ASSERT_GT(manager->GetTabState(3).locations.GetCount(), 1);
    EXPECT_TRUE(panel->isVisible());
    const int panelTop = manager::TulvarManageDialog::kDialogY + manager::TulvarManageDialog::kDialogHeight - 136;
    EXPECT_EQ(list->getBottom(), panelTop);
    EXPECT_EQ(panel->getY(), panelTop + 4);
    EXPECT_EQ(manager->GetStatusLine().getY(), panelTop + 3);
    EXPECT_EQ(manager->GetStatusLine().getRight(), panel->getX() - 10);

    const auto shows = [&](const juce::String& name) {
        return mwtest::EmulatedRig::RunUntil(
            [&] { return panel->column1Values.size() == 4 && panel->column1Values[0] == name; },
            [this] { BeatWithMessages(); });
    };
    list->SetCellSelected(1, true, true, false);
    ASSERT_TRUE(shows("Linen Clean A2"));
    EXPECT_EQ(panel->column1Labels, juce::StringArray({ "Name:", "Gear Make:", "Gear Model:", "Gear Type:" }));
    EXPECT_EQ(panel->column1Values[1], "Linen");
    EXPECT_EQ(panel->column1Values[3], "Amp+Cab") << "the gear type in the player's words";
    EXPECT_EQ(panel->column2Labels, juce::StringArray({ "Author:", "Trainer:", "Tone Type:", "Calibrated:", "Note:" }));
    EXPECT_EQ(panel->column2Values[0], "Corvane Lab");
    EXPECT_EQ(panel->column2Values[3], "Yes");

    Drop(0, { "nam/model.nam" });
    ASSERT_EQ(CellText(*manager, 0), "Fixture Amp");
    list->SetCellSelected(0, true, true, false);
    ASSERT_TRUE(shows("Fixture Amp")) << "the dropped model's own metadata";

    std::vector<std::unique_ptr<BROWSER_DATA>> scanned;
    filebrowser::BrowserScanOptions options;
    options.scanType = filebrowser::ScanNamModels;
    filebrowser::ReadScanFile(
        folder.getChildFile("nam/model.nam"), options,
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { scanned.push_back(std::move(record)); });
    ASSERT_EQ(scanned.size(), 1u);
    scanned.front()->name = "Scanned";
    auto* browser = manager->Pane().GetBrowser();
    browser->UpdateFromScan(std::move(scanned), false);
    BeatWithMessages();
    list->SetCellSelected(-1, false, false, false);
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([&] { return panel->column1Values.isEmpty(); }, [this] { BeatWithMessages(); }))
        << "nothing selected, nothing described";
    // The band says what it is for instead of standing empty: the hint is painted on its first row.
    EXPECT_EQ(panel->emptyText, app::LanguageText(&language, 138));
    const auto painted =
        const_cast<paramctrl::NamMetadataInfo*>(panel)->createComponentSnapshot(panel->getLocalBounds(), false);
    int inked = 0;
    for (int y = 0; y < juce::jmin(24, painted.getHeight()); ++y)
        for (int x = 0; x < painted.getWidth(); ++x)
            inked += painted.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
    EXPECT_GT(inked, 200) << "the empty band shows no hint";
    browser->list->SetCellSelected(0, true, true, false);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
        [&] { return panel->column1Values.size() == 4 && panel->column1Values[0] == "Fixture Amp"; },
        [this] { BeatWithMessages(); }));
    EXPECT_EQ(manager->NamPanel().GetNamPanel()->column2Values.size(), 5);

    ShowFilled(0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(list->getBounds().getHeight(), listBounds.getHeight());
    EXPECT_EQ(manager->GetStatusLine().getBounds(), statusBounds);
}

// The player drags a row of the browser pane with the mouse onto a cell of the device list: the row's preset
// lands there, pending and selected, and the device list takes the keys. The drag runs through the dialog, which
// holds both panes; the device list's own cells dragged onto the browser place nothing there.
TEST_F(ManagerImportOverRig, ABrowserRowDraggedWithTheMouseLandsOnADeviceCell)
{
    using namespace managerimport;
    Connect();
    ShowFilled(0);
    std::vector<std::unique_ptr<BROWSER_DATA>> scanned;
    filebrowser::BrowserScanOptions options;
    options.scanType = filebrowser::ScanPresets;
    filebrowser::ReadScanFile(
        folder.getChildFile("presets/clean16.syx"), options,
        [&](std::unique_ptr<BROWSER_DATA> record, const juce::String&) { scanned.push_back(std::move(record)); });
    auto* browser = manager->Pane().GetBrowser();
    auto* list = manager->GetList();
    auto* peer = manager->getPeer();
    ASSERT_TRUE(browser != nullptr && peer != nullptr);
    // Browser > Show / Hide opens the pane the window keeps closed here.
    if (browser->getWidth() == 0)
        manager->Pane().ToggleBrowserPanel();
    browser->UpdateFromScan(std::move(scanned), false);
    mwtest::EmulatedRig::RunUntil([&] { return browser->list->cells[0] != nullptr; }, [this] { BeatWithMessages(); });
    ASSERT_GT(browser->getWidth(), 0);
    ASSERT_NE(browser->list->cells[0], nullptr);

    // A second apart: no press counts as a double click.
    auto time = juce::Time::currentTimeMillis();
    const auto send = [&](juce::Point<int> where, juce::ModifierKeys mods) {
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                               peer->getComponent().getLocalPoint(nullptr, where).toFloat(), mods,
                               juce::MouseInputSource::defaultPressure, 0.0f, time += 1000);
    };
    const auto centre = [](juce::Component* cell) {
        return cell->localPointToGlobal(cell->getLocalBounds().getCentre());
    };
    // One drag, press to release, in one go: the display's own pointer events wait in the message loop until it
    // ends. Between the steps they would carry the display's real buttons, none held, and end the drag early.
    // Answers whether the target cell heard of the drag before the release.
    const auto drag = [&](juce::Component* from, ScrollableListCell* onto) {
        const auto a = centre(from), b = centre(onto);
        const juce::ModifierKeys button(juce::ModifierKeys::leftButtonModifier);
        send(a, {});
        send(a, button);
        for (int step = 1; step <= 10; ++step)
            send(a + (b - a) * step / 10, button);
        const bool reached = onto->dragOver;
        send(b, {});
        BeatWithMessages();
        return reached;
    };

    // The window holds its lists disabled for a while after a device job: the hand waits until both take the mouse.
    const auto beatUntil = [this](const std::function<bool()>& done) {
        return mwtest::EmulatedRig::RunUntil(done, [this] { BeatWithMessages(); });
    };
    ASSERT_TRUE(beatUntil([&] { return list->cells[7]->isEnabled() && browser->list->cells[0]->isEnabled(); }));
    // The keys go where the player works: the window holds the display's focus before the hand takes the mouse.
    peer->toFront(true);
    ASSERT_TRUE(beatUntil([&] { return peer->isFocused(); }));
    EXPECT_TRUE(drag(browser->list->cells[0], list->cells[7])) << "the device cell never heard of the drag";
    beatUntil([&] { return CellText(*manager, 7) == "Clean"; });
    EXPECT_EQ(CellText(*manager, 7), "Clean");
    EXPECT_TRUE(manager->Cells().ShowsPending(7));
    // The press gave the browser list the keys; after the drop the device list has them, and the status line
    // names the filled cell.
    beatUntil([&] { return list->hasKeyboardFocus(true) && manager->GetStatusLine().nameText == "Clean"; });
    EXPECT_TRUE(list->hasKeyboardFocus(true));
    EXPECT_EQ(manager->GetStatusLine().numberText, manager->GetTabState(0).entries[7].numberText.trim());
    EXPECT_EQ(manager->GetStatusLine().nameText, "Clean");

    list->SetCellSelected(3, true, true, false);
    ASSERT_TRUE(list->drag.draggedIndices.isEmpty());
    EXPECT_FALSE(drag(list->cells[3], browser->list->cells[0])) << "a browser row takes no device cell";
    // The device cell was dragged, and the browser list took no drop.
    EXPECT_EQ(list->drag.draggedIndices, juce::Array<int>({ 3 }));
    EXPECT_EQ(browser->list->drag.dropTargetIndex, -1);
    EXPECT_EQ(browser->ShownEntries().size(), 1u);
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(3));
}

// A preset file with a message that is not whole is refused as it is dropped, naming the file and the message:
// it is never placed, so no SAVE sends it.
TEST_F(ManagerImportOverRig, ADroppedFileWithADamagedMessageIsRefusedAndNamed)
{
    using namespace managerimport;
    Connect();
    ShowFilled(0);
    juce::MemoryBlock bytes;
    ASSERT_TRUE(folder.getChildFile("presets/clean16.syx").loadFileAsData(bytes));
    auto* raw = static_cast<juce::uint8*>(bytes.getData());
    size_t second = 1;
    while (second < bytes.getSize() && raw[second] != 0xF0)
        ++second;
    ASSERT_LT(second + 8, bytes.getSize());
    raw[second + 7] ^= 0x01;
    ASSERT_TRUE(folder.getChildFile("presets/framedamaged16.syx").replaceWithData(bytes.getData(), bytes.getSize()));

    Drop(5, { "presets/framedamaged16.syx" });
    EXPECT_TRUE(LastMessage().startsWith("\"framedamaged16.syx\": The file is damaged: its message 2 of "))
        << LastMessage();
    EXPECT_FALSE(manager->Cells().ShowsPending(5));
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
}
