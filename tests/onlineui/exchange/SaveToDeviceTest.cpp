#include "controls/ParamChangeCode.h"
#include "device/CabBanks.h"
#include "device/DeviceTestFixture.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "onlineui/exchange/KvTulvarChangeDlg.h"
#include "picker/PickerWindow.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/ExchangeStandIn.h"
#include <gtest/gtest.h>
// After JUCE's GUI headers, whose names the X11 macros would break.
#include "../QuietDisplay.h"
#include "support/EditorSkin.h"

namespace savetodevicetest
{
using online::exchange::ItemKind;

constexpr int kStoredPreset = 128;
constexpr int kUserCab = 2 * 1024 + 3;

std::string PresetFile(const juce::String& name)
{
    emulator::PresetContent preset;
    preset.name = name;
    const auto bytes = emulator::JoinFrames(emulator::BuildPresetDump(16, 0, 0, emulator::BuildPresetImage(preset)));
    return std::string(bytes.begin(), bytes.end());
}

std::string CabFile()
{
    std::vector<uint32_t> words(ir::kStandardImageWords);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint32_t>(i * 2654435761u);
    comm::FirmwareVersionInfo firmware;
    firmware.model = 16;
    firmware.major = 20;
    const uint16_t info[5] = { 0, 100, 28, 0, 512 };
    juce::MemoryBlock packed;
    EXPECT_TRUE(ir::PackCabSysexData(words.data(), words.size() * 4, 2, 0, firmware, info, packed));
    return std::string(static_cast<const char*>(packed.getData()), packed.getSize());
}

// The exchange dialog over the device model of an identified emulated Kestrel, on the stand-in site, with our
// skin's location picker.
class ExchangeSaveToDevice : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        if (!onlineuitest::PrepareDisplay())
            GTEST_SKIP() << "no X display";
        ASSERT_TRUE(Identify());
        // The start-up reads the names the location pickers list.
        ASSERT_TRUE(manager->OnDeviceIdentified());
        ASSERT_TRUE(Drive([this] { return manager->Operations().ActiveCount() == 0; }));
        catalogue.entries = { { "preset", 1, "Stored Lead", "Ann", "lead.syx" },
                              { "preset", 2, "Gone Missing", "Bo", "missing.syx" },
                              { "cab", 3, "Green 4x12", "Cy", "green.syx" },
                              { "cab", 4, "Not A Cab", "Di", "notacab.syx" } };
        catalogue.files["presets/lead.syx"] = PresetFile("Stored Lead");
        catalogue.files["cabs/green.syx"] = CabFile();
        catalogue.files["cabs/notacab.syx"] = std::string("\xF0\x00\x01\x74\x10\x7F\x00\xF7", 8);
        settingsFile.setValue(online::exchange::kExchangeSiteKey, site.baseUrl());
        onlineui::exchange::ExchangeLinks links;
        links.skin = &testsupport::EditorSkin();
        links.prompts = &prompts;
        links.clock = &clock;
        links.settingsFile = &settingsFile;
        links.timeoutMs = 2000;
        dialog = std::make_unique<onlineui::exchange::KvTulvarChangeDlg>(links, manager.get(), [] { return false; });
        dialog->OnCommand(16, 4);
        ASSERT_TRUE(Drive([this] { return dialog->CountText(ItemKind::cab) == "Cabs (2)" && !dialog->IsBusy(); }));
        ASSERT_NE(dialog->GetLocationPicker(), nullptr);
    }

    void TearDown() override
    {
        dialog.reset();
        if (manager != nullptr)
            manager->StopThreads();
    }

    // Runs the device model and the message loop until done() holds (bounded in real time).
    bool Drive(const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 30000;
        while (!done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            auto& sender = engine->GetMultiMsgSender();
            if (sender.IsBusy())
                sender.Step();
            manager->Pump();
            engine->notify();
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        }
        return true;
    }

    PickerWindow& Picker() { return *dialog->GetLocationPicker(); }

    size_t Downloads()
    {
        const auto requests = site.requests();
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                                 [](const standin::Recorded& r) { return r.method == "GET"; }));
    }

    // Selects the item and asks to save it to the device: whether the location picker opened once the
    // download and the refresh after it were done.
    bool OpenPickerFor(ItemKind kind, int row)
    {
        const auto before = Downloads();
        dialog->SelectTab(kind);
        dialog->TableOf(kind).selectRow(row);
        dialog->SaveSelectedToDevice();
        Drive([&] { return Picker().isVisible() || (Downloads() > before && !dialog->IsBusy()); });
        return Picker().isVisible();
    }

    // Presses one of the picker's painted buttons, past the guard against the click that opened it.
    void Press(LUMPaintedButton* button)
    {
        ASSERT_NE(button, nullptr);
        clock.Advance(300);
        button->PostChangeOf(ButtonClicked);
        button->dispatchPendingMessages();
        Picker().dispatchPendingMessages();
    }

    void Choose(int identifier)
    {
        ASSERT_TRUE(Picker().GetControls().GetList()->SelectNumber(identifier, true)) << identifier;
        Press(Picker().GetControls().GetSaveButton());
    }

    juce::String StoredPresetName(int index)
    {
        juce::String name;
        Device().Emulator().WithState(
            [&](emulator::DeviceState& s) { name = s.presets[static_cast<size_t>(index)].name; });
        return name;
    }

    bool CabStored(int cab)
    {
        bool stored = false;
        Device().Emulator().WithState([&](emulator::DeviceState& s) {
            stored = s.cabDumps.count(cab) != 0 || s.fullResIrDumps.count(cab / 1024 * 16384 + cab % 1024) != 0;
        });
        return stored;
    }

    standin::ExchangeCatalogue catalogue;
    standin::Server site { [this](const standin::Recorded& r) { return catalogue.Serve(r); } };
    juce::PropertySet settingsFile;
    std::unique_ptr<onlineui::exchange::KvTulvarChangeDlg> dialog;
};
}

using online::exchange::ItemKind;
using savetodevicetest::ExchangeSaveToDevice;
using savetodevicetest::kStoredPreset;
using savetodevicetest::kUserCab;

// The picker lists the device's presets numbered from 000; the preset chosen at 128 is stored there while the
// controls wait, then the device switches to it and the preset list learns its name.
TEST_F(ExchangeSaveToDevice, APresetLandsInTheChosenLocation)
{
    ASSERT_NE(StoredPresetName(kStoredPreset), "Stored Lead");
    ASSERT_TRUE(OpenPickerFor(ItemKind::preset, 0));
    const auto& items = Picker().GetItems();
    ASSERT_GT(items.size(), kStoredPreset);
    EXPECT_EQ(items[0]->numberText, "000  ");
    EXPECT_EQ(items[kStoredPreset]->numberText, "128  ");
    EXPECT_TRUE(dialog->AreControlsEnabled()) << "nothing is sent before a location is chosen";

    Choose(kStoredPreset);
    ASSERT_TRUE(Drive([this] { return dialog->IsTransferPending() || !Picker().isVisible(); }));
    EXPECT_FALSE(Picker().isVisible());
    EXPECT_FALSE(dialog->AreControlsEnabled()) << "one save at a time";
    ASSERT_TRUE(Drive([this] { return !dialog->IsTransferPending(); }));
    EXPECT_TRUE(dialog->AreControlsEnabled());
    EXPECT_EQ(StoredPresetName(kStoredPreset), "Stored Lead");
    EXPECT_TRUE(prompts.shown.empty());

    ASSERT_TRUE(Drive([this] {
        int current = -1;
        Device().Emulator().WithState([&](emulator::DeviceState& state) { current = state.currentPreset; });
        juce::StringArray names;
        manager->GetPresetNames(names, false);
        return current == kStoredPreset && names[kStoredPreset] == "Stored Lead"
               && manager->Operations().ActiveCount() == 0;
    }));
}

// The cab picker offers the user banks; the cab chosen for U1.0004 is stored in that slot.
TEST_F(ExchangeSaveToDevice, ACabLandsInTheChosenUserSlot)
{
    ASSERT_FALSE(CabStored(kUserCab));
    ASSERT_TRUE(OpenPickerFor(ItemKind::cab, 0));
    const auto& items = Picker().GetItems();
    ASSERT_GE(items.size(), 1024);
    EXPECT_EQ(items[0]->numberText, "U1.0001  ");
    EXPECT_EQ(items[1023]->numberText, "U1.1024  ");
    EXPECT_EQ(items[0]->number, 2048);

    Choose(kUserCab);
    ASSERT_TRUE(Drive([this] { return dialog->IsTransferPending() || !Picker().isVisible(); }));
    EXPECT_FALSE(dialog->AreControlsEnabled());
    ASSERT_TRUE(Drive([this] { return !dialog->IsTransferPending(); }));
    EXPECT_TRUE(dialog->AreControlsEnabled());
    EXPECT_TRUE(CabStored(kUserCab));
    EXPECT_TRUE(prompts.shown.empty());
}

// A save that does not go through writes nothing and leaves the controls usable: Cancel in the picker, the
// window closed or the device gone while the picker is open, a download the site refuses, a file that is no
// cab (told to the player).
TEST_F(ExchangeSaveToDevice, ASaveThatDoesNotGoThroughWritesNothing)
{
    const struct
    {
        const char* what;
        ItemKind kind;
        int row;
        std::function<void()> inPicker; // null: the picker must not open
        const char* message;
        std::function<void()> before = {};
    } cases[] = {
        { "Cancel", ItemKind::preset, 0, [this] { Press(Picker().GetControls().GetCancelButton()); }, "" },
        { "window closed", ItemKind::preset, 0, [this] { dialog->Hidden(); }, "" },
        { "device gone", ItemKind::cab, 0, [this] { dialog->ResetSearchState(); }, "" },
        { "404", ItemKind::preset, 1, nullptr, "" },
        { "not a cab", ItemKind::cab, 1, nullptr, "The cab file could not be read. Nothing was stored." },
        // Last: the user banks' names stay unknown.
        { "user cab locations unknown", ItemKind::cab, 0, nullptr,
          "The Kestrel's user cab locations are not known yet. Nothing was stored.\n"
          "Save again once the cab names have been read.",
          [this] {
              for (const auto bank : { device::CAB_BANK_USER_1, device::CAB_BANK_USER_2 })
                  effects.ClearValueLists(device::kCabNamesEffectId, device::CabNameListOf(bank));
          } },
    };
    const auto presetBefore = StoredPresetName(kStoredPreset);
    for (const auto& c : cases)
    {
        prompts.shown.clear();
        if (c.before)
            c.before();
        if (c.inPicker)
        {
            ASSERT_TRUE(OpenPickerFor(c.kind, c.row)) << c.what;
            c.inPicker();
            ASSERT_TRUE(Drive([this] { return !Picker().isVisible(); })) << c.what;
        }
        else
        {
            EXPECT_FALSE(OpenPickerFor(c.kind, c.row)) << c.what;
        }
        Drive([this] { return manager->Operations().ActiveCount() == 0; });
        EXPECT_FALSE(dialog->IsTransferPending()) << c.what;
        EXPECT_TRUE(dialog->AreControlsEnabled()) << c.what;
        EXPECT_EQ(StoredPresetName(kStoredPreset), presetBefore) << c.what;
        EXPECT_FALSE(CabStored(kUserCab)) << c.what;
        if (*c.message == 0)
        {
            EXPECT_TRUE(prompts.shown.empty()) << c.what;
        }
        else
        {
            ASSERT_EQ(prompts.shown.size(), 1u) << c.what;
            EXPECT_EQ(prompts.shown[0].message, c.message) << c.what;
        }
        dialog->OnCommand(16, 4); // opened again after a reset
        ASSERT_TRUE(Drive([this] { return dialog->CountText(ItemKind::cab) == "Cabs (2)" && !dialog->IsBusy(); }));
    }
}
