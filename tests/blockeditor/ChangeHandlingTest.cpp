#include "EditorRig.h"
#include "app/KvGlobalConfiguration.h"
#include "blockeditor/DependentControls.h"
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "blockeditor/cabs/CabSlots.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "device/CabBanks.h"
#include "device/DeviceOperation.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectTypes.h"
#include "emulator/DumpWriter.h"
#include "controls/ParamChangeCode.h"
#include "paramctrl/nam/NamMetadataText.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/PickerWindowRoute.h"
#include "picker/PickerColorStore.h"
#include "picker/PickerWindow.h"
#include "support/ParamPostRecorder.h"
#include "support/TempFolder.h"

using blockeditortest::EditorRig;

namespace changehandlingtest
{
constexpr juce::uint16 kCab = 62;
constexpr juce::uint16 kMultiDelay = 74;
constexpr juce::uint16 kPitch = 110;
constexpr juce::uint16 kNamPlayer = 206;
constexpr juce::uint16 kAmp = 58;
constexpr juce::uint16 kCabSlot3Picker = 65282;
constexpr juce::uint16 kCabLevel1 = 8; // shown on the Cabinet's first page
constexpr int kScratchSlot = 3;
constexpr int kScratchCabNumber = 5 * 1024 + kScratchSlot;
constexpr int kUserCabNumber = 2 * 1024 + 40; // User 1, slot 41

// The block editor with the shared picker over an emulated Kestrel whose preset also holds a Multi Delay, a Pitch
// Shifter and a NAM Player; commands the editor performs are recorded.
class ChangeHandling : public EditorRig
{
protected:
    void SetUp() override
    {
        Device().Emulator().WithState([](emulator::DeviceState& state) {
            for (const auto& [cell, id] :
                 { std::pair<int, juce::uint16> { 7, kMultiDelay }, { 8, kPitch }, { 9, kNamPlayer } })
            {
                state.working.grid[static_cast<size_t>(cell)].effectId = id;
                state.working.blocks[id] = emulator::BlockState {};
            }
        });
        EditorRig::SetUp();
        picker = std::make_unique<PickerWindow>(1280, 932, "PickerWindow", &testsupport::EditorSkin(), prompts);
        picker->SetClock(clock);
        owner.setSize(1280, 932);
        owner.addChildComponent(*picker);
        editor->SetSharedPicker(picker.get());
        route = std::make_unique<paramctrl::PickerWindowRoute>(*picker);
        controls->SetPicker(route.get());
        blockeditor::library::HeaderLinks links;
        links.performCommand = [this](juce::uint32 id) { performed.add(id); };
        editor->GetHeader()->SetLinks(links);
    }

    void TearDown() override
    {
        editor->SelectBlock(0, false);
        controls->SetPicker(nullptr);
        editor->SetSharedPicker(nullptr);
        owner.removeAllChildren();
        picker.reset();
        EditorRig::TearDown();
    }

    device::KvDeviceManager& Kv() { return dynamic_cast<device::KvDeviceManager&>(*manager); }

    // Shows a block and waits until the control of paramId shows the device's value.
    void ShowBlock(juce::uint16 effectId, int tab, juce::uint16 paramId)
    {
        editor->SelectBlock(effectId, true);
        if (tab > 0)
            editor->GetPageTab(tab)->PostChangeOf(Activated, 0, true);
        ASSERT_TRUE(RefreshUntil([&] {
            auto* control = editor->FindParamControl(effectId, paramId);
            return control != nullptr && control->valueText.isNotEmpty();
        })) << effectId
            << "/" << paramId;
    }

    // The Cabinet's first page, once the scratchpad names that selecting it reads have arrived.
    void ShowCab()
    {
        ShowBlock(kCab, 0, kCabLevel1);
        ASSERT_TRUE(RunsToEnd(device::OP_REFRESH_CAB_NAMES));
    }

    paramctrl::KvDropDownCtrl* DropDown(juce::uint16 effectId, juce::uint16 paramId) const
    {
        return dynamic_cast<paramctrl::KvDropDownCtrl*>(editor->FindParamControl(effectId, paramId));
    }

    // Delivers the picker's and the device model's pending messages, as the message loop would.
    void Deliver()
    {
        picker->dispatchPendingMessages();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }

    const SLC_ITEM* PickerItem(int number) const
    {
        for (auto* item : picker->GetItems())
            if (item != nullptr && static_cast<int>(item->number) == number)
                return item;
        return nullptr;
    }

    juce::String PickerName(int number) const
    {
        const auto* item = PickerItem(number);
        return item != nullptr ? item->name : juce::String("<missing>");
    }

    // A mouse press on the picker list's first cell, carried through the cell's and the list's messages.
    void PressFirstCell()
    {
        auto* list = picker->GetControls().GetList();
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->cells.isEmpty());
        auto* cell = list->cells[0];
        const auto at = cell->getLocalBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), at,
                                     juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                                     0.0f, 0.0f, 0.0f, 0.0f, cell, cell, time, at, time, 1, false);
        cell->mouseDown(press);
        cell->dispatchPendingMessages();
        list->dispatchPendingMessages();
    }

    // Until the operation has ended and its end status has reached the listeners.
    bool RunsToEnd(int operation)
    {
        int after = 0;
        return RefreshUntil([&] { return !manager->Operations().IsRunning(operation) && ++after > 2; });
    }

    // The number of filled cells the picker's list shows.
    int FilledCells() const
    {
        int n = 0;
        for (int i = 0; i < picker->GetControls().GetList()->cells.size(); ++i)
            n += picker->GetControls().GetList()->ItemAt(i)->IsBlank() ? 0 : 1;
        return n;
    }

    std::unique_ptr<PickerWindow> picker;
    // The shared picker as the control manager's list picker, as the main window wires it.
    std::unique_ptr<paramctrl::PickerWindowRoute> route;
    juce::Component owner;
    juce::Array<juce::uint32> performed;
};

// A control manager whose value list is whatever the test gives it.
class GivenLists : public paramctrl::NexoControlManager
{
public:
    GivenLists() : paramctrl::NexoControlManager(paramctrl::ControlManagerServices {}) {}
    bool GetValueList(juce::uint16, juce::uint16, juce::StringArray& labels, juce::StringArray& texts,
                      juce::Array<int>& values, juce::Array<bool>&) override
    {
        for (const int value : list)
        {
            labels.add(juce::String(value));
            texts.add("v" + juce::String(value));
            values.add(value);
        }
        return !list.empty();
    }
    std::vector<int> list;
};
}

TEST(DependentControls, ARefilledDropDownKeepsItsValueOrSelectsNone)
{
    struct Case
    {
        const char* what;
        std::vector<int> before;
        int selectedIndex;
        std::vector<int> after;
        juce::String shown; // the text of the selected entry afterwards; empty for none
    };
    const Case cases[] = {
        { "kept at another position", { 0, 1, 2 }, 1, { 5, 1, 7 }, "v1" },
        { "gone from the new list", { 0, 1, 2 }, 2, { 0, 1 }, "" },
        { "nothing selected before", { 0, 1, 2 }, -1, { 0, 1, 2 }, "" },
        { "no list any more", { 3 }, 0, {}, "" },
    };
    for (const auto& c : cases)
    {
        changehandlingtest::GivenLists controls;
        app::ScriptedUiPrompts prompts;
        paramctrl::KvDropDownCtrl dropDown(prompts);
        controls.list = c.before;
        blockeditor::RefillDropDown(dropDown, controls, 74, 59);
        dropDown.SetSelectedItemIndex(c.selectedIndex, false);
        controls.list = c.after;
        blockeditor::RefillDropDown(dropDown, controls, 74, 59);
        EXPECT_EQ(dropDown.GetItems().size(), static_cast<int>(c.after.size())) << c.what;
        const int index = dropDown.GetSelectedIndex();
        EXPECT_EQ(index >= 0 ? dropDown.GetItems()[index]->text : juce::String(), c.shown) << c.what;
    }
}

using changehandlingtest::ChangeHandling;
using namespace changehandlingtest;

TEST(DependentControls, WhichTextsAreComparedAndWhichListsFollow)
{
    struct Case
    {
        int blockType;
        juce::uint16 paramId;
        bool compared;
        std::vector<juce::uint16> dependents;
    };
    const std::vector<juce::uint16> notes { 64, 65, 66, 67, 68, 69, 70 };
    const Case cases[] = {
        { 14, 59, true, { 59, 60 } }, { 14, 60, true, { 59, 60 } }, { 14, 61, false, {} },  { 23, 64, true, notes },
        { 23, 70, true, notes },      { 23, 107, true, notes },     { 23, 63, false, {} },  { 23, 71, false, {} },
        { 60, 0, false, { 0 } },      { 60, 3, false, { 3 } },      { 13, 59, false, {} },  { 11, 4, false, {} },
        { 11, 0, true, { 4 } },       { 11, 3, true, { 7 } },       { 55, 0, true, { 1 } }, { 55, 11, true, { 12 } },
        { 55, 1, false, {} },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(blockeditor::ComparesValueText(c.blockType, c.paramId), c.compared)
            << c.blockType << "/" << c.paramId;
        const auto dependents = blockeditor::DependentParams(c.blockType, c.paramId);
        EXPECT_EQ(std::vector<juce::uint16>(dependents.begin(), dependents.end()), c.dependents)
            << c.blockType << "/" << c.paramId;
    }
}

// Opening a cab picker, then importing a cab: the picker opens again at once with the new cab's name, and the
// device's other cab names stay.
TEST_F(ChangeHandling, ACabImportReopensTheOpenCabPickerWithTheNewName)
{
    ShowCab();
    // The page's picker button of cab slot 3.
    auto* button = editor->FindParamControl(kCab, kCabSlot3Picker);
    ASSERT_NE(button, nullptr);
    button->PostChangeOf(ButtonClicked, 0, true);
    ASSERT_TRUE(picker->isVisible());
    ASSERT_NE(PickerItem(kScratchCabNumber), nullptr);
    const auto neighbour = PickerName(kScratchCabNumber + 1);

    juce::MemoryBlock upload;
    for (const auto& frame : emulator::BuildCabDump(16, kScratchCabNumber, std::vector<uint32_t>(2048, 7)))
        upload.append(frame.data(), frame.size());
    ASSERT_TRUE(Kv().ImportPackedUserCab(device::CAB_BANK_SCRATCHPAD, kScratchSlot, upload, "Room Mic", 2));
    ASSERT_TRUE(RunsToEnd(device::OP_IMPORT_USER_CAB));
    ASSERT_TRUE(RefreshUntil([&] { return PickerName(kScratchCabNumber) == "Room Mic"; }));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(editor->GetCabSlots().IsPickerOpen());
    EXPECT_EQ(PickerName(kScratchCabNumber + 1), neighbour);
}

// Refreshing the cab names from the picker shows them in the picker, which stays open and pinned.
TEST_F(ChangeHandling, RefreshedCabNamesReopenThePickerWithItsPin)
{
    ShowCab();
    editor->GetCabSlots().ShowCabPicker(kCabSlot3Picker);
    picker->SetPinned(true);
    ASSERT_NE(PickerName(kUserCabNumber), "Renamed On Device");
    Device().Emulator().WithState(
        [](emulator::DeviceState& state) { state.cabNames[kUserCabNumber] = "Renamed On Device"; });
    picker->buttonClicked(picker->GetControls().GetRefreshButton());
    Deliver();
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES));
    ASSERT_TRUE(RunsToEnd(device::OP_REFRESH_CAB_NAMES));
    EXPECT_EQ(PickerName(kUserCabNumber), "Renamed On Device") << "shown again with the device's names";
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->IsPinned());
    EXPECT_TRUE(editor->GetCabSlots().IsPickerOpen());
}

// Each picker result as the editor answers it.
TEST_F(ChangeHandling, CabPickerResultsCloseChooseRefreshOrManage)
{
    ShowCab();
    struct Case
    {
        const char* result;
        std::function<void()> give;
        bool stillOpen;
        bool refreshStarted;
        juce::uint32 command; // 0: none
    };
    const Case cases[] = {
        { "1 closed", [&] { picker->buttonClicked(picker->GetControls().GetCloseButton()); }, false, false, 0 },
        { "2 accepted",
          [&] {
              clock.Advance(500); // past the guard against the click that opened it
              PressFirstCell();
          },
          false, false, 0 },
        { "3 refresh", [&] { picker->buttonClicked(picker->GetControls().GetRefreshButton()); }, true, true, 0 },
        { "4 manage",
          [&] {
              picker->GetControls().GetManageButton()->PostChangeOf(ButtonClicked);
              picker->GetControls().GetManageButton()->dispatchPendingMessages();
          },
          false, false, 1303 }, // the picker closes and the cab manager opens
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(RunsToEnd(device::OP_REFRESH_CAB_NAMES)) << c.result;
        performed.clear();
        editor->GetCabSlots().ShowCabPicker(kCabSlot3Picker);
        c.give();
        Deliver();
        EXPECT_EQ(editor->GetCabSlots().IsPickerOpen(), c.stillOpen) << c.result;
        EXPECT_EQ(picker->isVisible(), c.stillOpen) << c.result;
        EXPECT_EQ(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES), c.refreshStarted) << c.result;
        EXPECT_EQ(performed.isEmpty() ? 0u : performed[0], c.command) << c.result;
        editor->GetCabSlots().ClosePicker(false);
    }
    // The accepted cab went to slot 3's bank and number parameters.
    EXPECT_TRUE(RefreshUntil([&] { return EmulatorValue(kCab, 6, 0) >= 0.0f && EmulatorValue(kCab, 2, 0) >= 0.0f; }));
}

// A NAM Player's model drop-down asking for the manager (code 12, detail 1) opens "Manage NAM"; nothing else
// does.
TEST_F(ChangeHandling, OnlyTheNamPlayersModelAsksForTheNamManager)
{
    struct Case
    {
        juce::uint16 effectId;
        juce::uint16 paramId;
        juce::uint32 detail;
        bool performs;
    };
    const Case cases[] = {
        { kNamPlayer, 0, 1, true },
        { kNamPlayer, 0, 0, false },
        { kMultiDelay, 0, 1, false },
    };
    for (const auto& c : cases)
    {
        editor->SelectBlock(c.effectId, false);
        auto* control = editor->FindParamControl(c.effectId, c.paramId);
        ASSERT_NE(control, nullptr) << c.effectId;
        performed.clear();
        control->PostChangeOf(PickerAction, c.detail, true);
        EXPECT_EQ(performed.contains(1315), c.performs) << c.effectId << " detail " << c.detail;
    }
}

// The device's feedback tap changes: both tap drop-downs take fresh lists and keep their values.
TEST_F(ChangeHandling, AChangedFeedbackTapRefreshesBothTapLists)
{
    ShowBlock(kMultiDelay, 1, 60);
    auto* send = DropDown(kMultiDelay, 59);
    auto* back = DropDown(kMultiDelay, 60);
    ASSERT_NE(send, nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(RefreshUntil([&] { return send->GetSelectedIndex() == 0 && back->GetSelectedIndex() == 0; }));
    ASSERT_EQ(back->GetItems().size(), 8);
    const auto* listBefore = back->GetItems()[0];

    SetEmulatorValue(kMultiDelay, 59, 0, 2.0f / 7.0f);
    ASSERT_TRUE(RefreshUntil([&] { return send->GetSelectedIndex() == 2; }));
    EXPECT_NE(back->GetItems()[0], listBefore) << "the return tap's list was built again";
    EXPECT_EQ(back->GetItems().size(), 8);
    EXPECT_EQ(back->GetItems()[0]->text, "1");
    EXPECT_EQ(back->GetSelectedIndex(), 0) << "its value kept";
}

// The Pitch Shifter's key names the notes of its seven note lists; a new key renames them, values kept.
TEST_F(ChangeHandling, ANewPitchKeyRenamesTheNoteListsKeepingTheirValues)
{
    SetEmulatorValue(kPitch, 65, 0, 4.0f / 11.0f);
    ShowBlock(kPitch, 2, 65);
    auto* note = DropDown(kPitch, 65);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(RefreshUntil([&] { return note->GetSelectedIndex() >= 0 && !note->GetItems().isEmpty(); }));
    EXPECT_EQ(note->GetItems()[0]->text, "C");
    const auto kept = note->GetItems()[note->GetSelectedIndex()]->id;

    SetEmulatorValue(kPitch, 107, 0, 2.0f / 11.0f); // D
    ASSERT_TRUE(RefreshUntil([&] { return note->GetItems()[0]->text == "D"; }));
    ASSERT_GE(note->GetSelectedIndex(), 0);
    EXPECT_EQ(note->GetItems()[note->GetSelectedIndex()]->id, kept);
    EXPECT_EQ(note->GetItems()[note->GetSelectedIndex()]->text, "F#") << "the same step above the new key";
}

// Linking a block to a global block: the device answers and its block state then names the global block.
TEST_F(ChangeHandling, ALinkToAGlobalBlockIsAnsweredAndReadBack)
{
    ShowCab();
    struct Case
    {
        juce::uint32 number, mode;
        juce::int32 readBack;
    };
    const Case cases[] = { { 3, 0, 3 }, { 5, 2, 5 }, { 0, 0, 0 } };
    for (const auto& c : cases)
    {
        editor->SendCommand(kCab, c.number, c.mode);
        EXPECT_TRUE(RefreshUntil([&] {
            device::BlockStateRecord state;
            return manager->CurrentPreset().GetBlockState(kCab, state) && state.GlobalLink() == c.readBack;
        })) << c.number;
    }
    EXPECT_TRUE(prompts.shown.empty()) << "no request failed";
}

// Definitions read again while the amp info pop-up is open give it the amp names at once; a hidden pop-up
// waits for its next opening.
TEST_F(ChangeHandling, AnOpenAmpInfoPopupTakesTheNamesOfReadDefinitions)
{
    appui::PanelServices services;
    services.engine = engine.get();
    services.device = manager.get();
    services.effects = &effects;
    services.prompts = &prompts;
    services.skin = &testsupport::EditorSkin();
    blockeditor::ampinfo::AmpInfoPopup popup(services);
    owner.addChildComponent(popup);
    for (const bool shown : { false, true })
    {
        effects.ClearDefinitions();
        popup.RequestRefresh();
        popup.setVisible(shown);
        popup.UpdateAmpInfo(58, { 0 });
        ASSERT_EQ(popup.GetLine(0)->getText(), "") << "no amp names";

        auto& read = manager->Operations().Get(device::OP_QUERY_ALL_PARAM_DEFINITIONS);
        manager->Operations().Start(&read);
        read.m_argumentA = 0xFFFFFFFFu;
        ASSERT_TRUE(RunsToEnd(device::OP_QUERY_ALL_PARAM_DEFINITIONS));
        // The amp's channel stride comes from the preset's block state, which a busy heartbeat may still be
        // reading back.
        ASSERT_TRUE(RefreshUntil([&] {
            device::BlockStateRecord state;
            return manager->CurrentPreset().IsValid() && manager->CurrentPreset().GetBlockState(kAmp, state);
        }));
        popup.UpdateAmpInfo(58, { 0 });
        EXPECT_EQ(popup.GetLine(0)->getText().startsWith("Amp 1: (A) "), shown) << popup.GetLine(0)->getText();
    }
    owner.removeChildComponent(&popup);
}

// The amp's type list is long: the header's type drop-down opens it in the shared picker instead of a menu.
// Cancelling sends nothing; typing narrows the cells, and the chosen cell sets the amp's type on the device.
TEST_F(ChangeHandling, TheAmpTypeListOpensInThePickerWhereTypingFiltersAndAChoiceSetsTheType)
{
    editor->SelectBlock(kAmp, true);
    auto* type = editor->GetHeader()->GetTypeDropDown();
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(RefreshUntil([&] { return type->isVisible() && type->valueText.isNotEmpty(); }));
    const int count = type->GetItems().size();
    ASSERT_GE(count, 40);
    int wanted = -1;
    for (int i = 0; i < count; ++i)
        if (type->GetItems()[i]->text == "Summit Lead D")
            wanted = i;
    ASSERT_GE(wanted, 0);
    const float before = EmulatorValue(kAmp, 0, 0);

    type->showPopup();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_TRUE(type->IsPickerOpen());
    EXPECT_EQ(picker->GetItems().size(), count);
    {
        testsupport::ParamPostRecorder posted { *type };
        picker->buttonClicked(picker->GetControls().GetCloseButton());
        Deliver();
        type->dispatchPendingMessages(); // what the closed list posted
        EXPECT_FALSE(picker->isVisible());
        EXPECT_FALSE(type->IsPickerOpen());
        ASSERT_FALSE(posted.codes.empty());
        EXPECT_EQ(posted.codes.back(), Activated);
    }
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(RefreshUntil([] { return true; }));
    EXPECT_EQ(EmulatorValue(kAmp, 0, 0), before) << "the cancelled list sent nothing";

    type->showPopup();
    ASSERT_TRUE(picker->isVisible());
    picker->RebuildList("summit lead", 0);
    EXPECT_EQ(FilledCells(), 4); // Summit Lead A, B, C and D
    picker->RebuildList("Summit Lead D", 0);
    ASSERT_EQ(FilledCells(), 1);
    EXPECT_EQ(picker->GetControls().GetList()->ItemAt(0)->name, "Summit Lead D");
    clock.Advance(500); // past the picker's guard against an accidental double click
    PressFirstCell();
    Deliver();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(type->IsPickerOpen());
    // "Summit Lead D" is the 45th of the emulated Kestrel's 48 amp types.
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(kAmp, 0, 0) - 44.0f / 47.0f) < 1e-4f; }));
    ASSERT_TRUE(RefreshUntil([&] { return type->valueText == "Summit Lead D"; }));
}

// The amp, reverb and drive type lists open in the picker with colour assignment for their block type: the colour
// filter shows and a type given a colour before shows it; other type lists have none. Shift opens the short lists
// there too.
TEST_F(ChangeHandling, TheAmpReverbAndDriveTypeListsKeepTheirColoursInThePicker)
{
    testsupport::TempFolder folder;
    app::KvGlobalConfiguration config(prompts, { folder.get(), folder.get() });
    picker->SetConfiguration(&config);
    const struct
    {
        int blockType;
        const char* coloured;
        bool colours;
    } cases[] = {
        { kestrel::kBlockTypeAmplifier, "Summit Lead D", true },
        { kestrel::kBlockTypeReverb, "Plate", true },
        { kestrel::kBlockTypeDrive, "Germanium Fuzz", true },
        { kestrel::kBlockTypeChorus, nullptr, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.blockType);
        if (c.coloured != nullptr)
            picker::AssignColour(config.m_colorAssignments, c.blockType, c.coloured, 0xFFE05050);
        editor->SelectBlock(static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(c.blockType)), true);
        auto* type = editor->GetHeader()->GetTypeDropDown();
        ASSERT_TRUE(RefreshUntil([&] { return type->isVisible() && type->GetItems().size() > 1; }));
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys::shiftModifier;
        type->showPopup();
        juce::ModifierKeys::currentModifiers = {};
        ASSERT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->GetControls().GetColorFilterButton()->isVisible(), c.colours);
        EXPECT_EQ(picker->GetControls().GetMultiSelectButton()->isVisible(), c.colours);
        for (const auto* item : picker->GetItems())
        {
            const bool coloured = c.coloured != nullptr && item->name == c.coloured;
            EXPECT_EQ(item->hasNumberBox, c.colours) << item->name;
            EXPECT_EQ(item->numberBoxColour.getARGB(), coloured ? 0xFFE05050u : 0u) << item->name;
        }
        picker->buttonClicked(picker->GetControls().GetCloseButton());
        Deliver();
        ASSERT_FALSE(picker->isVisible());
    }
    picker->SetConfiguration(nullptr);
}

// The NAM Player's model list opens in the picker with its manage button, which opens "Manage NAM".
TEST_F(ChangeHandling, TheNamModelPickersManageButtonOpensTheNamManager)
{
    // The model names are read as the editor reads them once the device is initialised.
    ASSERT_TRUE(manager->Nam().RefreshNamModels());
    ASSERT_TRUE(RunsToEnd(device::OP_REFRESH_NAM_MODELS));
    ShowBlock(kNamPlayer, 0, 0);
    auto* model = DropDown(kNamPlayer, 0);
    ASSERT_NE(model, nullptr);
    ASSERT_GE(model->GetItems().size(), 40);
    model->showPopup();
    ASSERT_TRUE(picker->isVisible());
    ASSERT_NE(picker->GetControls().GetManageButton(), nullptr);
    EXPECT_TRUE(picker->GetControls().GetManageButton()->isVisible());
    performed.clear();
    picker->GetControls().GetManageButton()->PostChangeOf(ButtonClicked);
    Deliver();
    ASSERT_TRUE(RefreshUntil([&] { return performed.contains(1315); }));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(model->IsPickerOpen());
}

// A NAM Player page built before the model names are read names its slot's model once they are, also when the
// read ends before the slot's value arrives.
TEST_F(ChangeHandling, TheNamPlayersModelSlotNamesItsModelWhenTheNamesArriveAfterThePageWasBuilt)
{
    manager->Nam().Clear();
    editor->SelectBlock(kNamPlayer, true); // slot 1
    auto* model = DropDown(kNamPlayer, 0);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetItems().size(), 0) << "the page is built before the names are read";
    // The names are read while the editor is not visited: the read ends before the slot's value arrives.
    effects::ChannelParamValue stored;
    ASSERT_TRUE(manager->Nam().RefreshNamModels());
    ASSERT_TRUE(RunToEnd(device::OP_REFRESH_NAM_MODELS));
    manager->Pump(); // the next heartbeat tells the editor that the read ended
    ASSERT_FALSE(effects.GetChannelValue(kNamPlayer, 0, 0, stored));
    ASSERT_TRUE(RefreshUntil([&] { return effects.GetChannelValue(kNamPlayer, 0, 0, stored); }));
    juce::String shown;
    model->GetChoiceText(shown);
    EXPECT_EQ(shown, "Ironclad Crunch A2");
}

// The NAM Player's "Info" page shows the metadata of the model its slot holds, also after the slot changes, and its
// "Config" page the model's gear note.
TEST_F(ChangeHandling, TheNamPlayersInfoPageShowsTheSlotsMetadataAndConfigItsGearNote)
{
    ASSERT_TRUE(manager->Nam().RefreshNamModels());
    ASSERT_TRUE(RunsToEnd(device::OP_REFRESH_NAM_MODELS));
    editor->SelectBlock(kNamPlayer, true); // slot 1
    const auto metadataOnPage = [&](int pageNumber, bool full) -> paramctrl::NamMetadataText* {
        auto* pageTab = editor->GetPageTab(pageNumber);
        pageTab->PostChangeOf(Activated, 0, true);
        EXPECT_EQ(editor->GetPage() != nullptr ? editor->GetPage()->pageNumber : -1, pageNumber);
        paramctrl::NamMetadataText* found = nullptr;
        for (auto* control : editor->GetParamControls())
            if (auto* text = dynamic_cast<paramctrl::NamMetadataText*>(control);
                text != nullptr && text->GetLabels().isVisible() == full)
                found = text;
        return found;
    };
    auto* note = metadataOnPage(3, false);
    ASSERT_NE(note, nullptr) << "the gear note on the Config page";
    ASSERT_TRUE(RefreshUntil([&] { return note->GetValues().getText().isNotEmpty(); }));
    EXPECT_EQ(note->GetValues().getText(), "Note: Amp Head - Requires Cabinet IR");
    auto* tab = editor->GetPageTab(2);
    EXPECT_EQ(tab->getText(), "Info");
    auto* full = metadataOnPage(2, true);
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(RefreshUntil([&] { return full->GetValues().getText().startsWith("Ironclad Crunch A2\n"); }));
    EXPECT_TRUE(full->GetLabels().getText().startsWith("Name:\nAuthor:\nGear Make:"));
    EXPECT_EQ(full->GetValues().getText(),
              "Ironclad Crunch A2\nCorvane Lab\nIronclad\nIronclad 50\nAmp Head\ncrunch\n\nYes\n"
              "Amp Head - Requires Cabinet IR\n");

    // Slot 3 chosen in the model list: the device holds it and the metadata page shows its model.
    editor->GetPageTab(0)->PostChangeOf(Activated, 0, true); // a click on the first tab
    paramctrl::KvDropDownCtrl* model = nullptr;
    ASSERT_TRUE(RefreshUntil([&] {
        model = DropDown(kNamPlayer, 0);
        return model != nullptr && model->valueText.isNotEmpty();
    }));
    model->showPopup();
    ASSERT_TRUE(picker->isVisible());
    picker->RebuildList("High Gain Mammoth", 0);
    ASSERT_EQ(FilledCells(), 1);
    clock.Advance(500);
    PressFirstCell();
    Deliver();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(model->GetChosenId(), 2);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(kNamPlayer, 0, 0) - 2.0f / 256.0f) < 1e-4f; }))
        << EmulatorValue(kNamPlayer, 0, 0);
    tab->PostChangeOf(Activated, 0, true);
    ASSERT_EQ(editor->GetPage()->pageNumber, 2);
    full = nullptr;
    for (auto* control : editor->GetParamControls())
        if (auto* text = dynamic_cast<paramctrl::NamMetadataText*>(control);
            text != nullptr && text->GetLabels().isVisible())
            full = text;
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(RefreshUntil([&] { return full->GetValues().getText().startsWith("High Gain Mammoth A2\n"); }))
        << full->GetValues().getText();
}

// The Cabinet's Main page: a Type drop-down shows the cab its slot holds, named from the slot's bank, also once the
// parameter polls have read it again as an index; a cab chosen in its list or in the slot's cab picker shows there,
// and the cab picker opened again marks the new cab.
TEST_F(ChangeHandling, TheCabTypeDropDownShowsTheSlotsCabAndEveryChoice)
{
    constexpr juce::uint16 kType1 = 4, kBank1 = 0, kCabSlot1Picker = 65280;
    constexpr int kMellowRoom = 12; // User 1, slot 13, of the emulated Kestrel
    ShowCab();
    auto* type1 = DropDown(kCab, kType1);
    ASSERT_NE(type1, nullptr);
    const auto shows = [&](int number, const juce::String& name) {
        const int index = type1->GetSelectedIndex();
        return index >= 0 && type1->GetItems()[index]->id == number && type1->GetItems()[index]->text == name;
    };

    // The device changes slot 1 to its third factory cab; the next poll reads it as an index.
    SetEmulatorValue(kCab, kType1, 0, 2.0f / 1023.0f);
    ASSERT_TRUE(RefreshUntil([&] { return shows(2, "1x12 Linen Combo 1"); })) << type1->GetSelectedIndex();

    // The first cab of the list, chosen in the picker the long list opens in.
    type1->showPopup();
    ASSERT_TRUE(picker->isVisible());
    clock.Advance(500); // past the picker's guard against an accidental double click
    PressFirstCell();
    Deliver();
    EXPECT_TRUE(
        RefreshUntil([&] { return EmulatorValue(kCab, kType1, 0) == 0.0f && shows(0, "4x12 Ironclad 80s 1"); }));

    // A user cab chosen in the slot's cab picker: the list now names the User 1 bank's cabs.
    editor->GetCabSlots().ShowCabPicker(kCabSlot1Picker);
    picker->GetControls().GetBankDropDown()->SetSelectedId(kPickerAllBanks, false);
    picker->RebuildList("Mellow Room", 0);
    clock.Advance(500);
    PressFirstCell();
    Deliver();
    ASSERT_TRUE(
        RefreshUntil([&] { return EmulatorValue(kCab, kBank1, 0) > 0.0f && shows(kMellowRoom, "Mellow Room"); }));
    editor->GetCabSlots().ShowCabPicker(kCabSlot1Picker);
    const auto selected = picker->GetControls().GetList()->GetSelectedIndices();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(static_cast<int>(picker->GetControls().GetList()->ItemAt(selected[0])->number), 2 * 1024 + kMellowRoom);
    editor->GetCabSlots().ClosePicker(false);
}
