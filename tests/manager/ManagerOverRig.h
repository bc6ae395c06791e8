#pragma once
#include <gtest/gtest.h>
#include "mainwindow/WindowOverRig.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "device/DeviceOperation.h"
#include "device/NexoDeviceManager.h"
#include "device/WorkerJob.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "effects/library/BlockLibraryManager.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MainContentComponent.h"
#include "manager/TulvarManageDialog.h"
#include "skin/KvImageDepot.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "support/QuietXErrors.h"
#include "support/TempFolder.h"

namespace managerrig
{
// Stands in for the command target: starts the refresh the manager asks for and remembers the tab to reopen.
struct RefreshingListener : commands::ManagerListener
{
    bool RequestManagerRefresh(int kind) override
    {
        asked.push_back(kind);
        if (kind == 4)
            return device->Nam().RefreshNamModels();
        const int operation = kind == 0 ? device::OP_REFRESH_PRESET_NAMES : device::OP_REFRESH_CAB_NAMES;
        auto& read = device->Operations().Get(operation);
        device->Operations().Start(&read);
        if (operation == device::OP_REFRESH_CAB_NAMES)
            read.m_argumentA = device::kCabJobUserAndScratchpad;
        return true;
    }
    void OnManageDialogClosed() override { ++closed; }
    void PerformManagerButtonCommand(int commandId) override { commands.push_back(commandId); }

    device::NexoDeviceManager* device = nullptr;
    std::vector<int> asked;
    std::vector<int> commands;
    int closed = 0;
};

// Renames a preset cell in place, as the list's name editor leaves it.
void RenameCell(manager::TulvarManageDialog& manager, int index, const juce::String& name);

// The program's editor layouts, read once for every test that needs them.
effects::EffectLayoutManager& CompiledLayouts(app::UiPrompts& prompts);

// A setting of AMP 1 of that amp type its editor's first page does not show (so an amp update does not keep
// it), and two knobs it shows (kept); false when the amp has none.
bool FindAmpSettings(const effects::EffectLayoutManager& layouts, effects::FirmwareVersion firmware, int& hidden,
                     std::vector<int>& shownKnobs);

// What the emulated Kestrel's slot holds, by its name there: a preset slot, a cab (the name inside its stored
// image, "" for none) and a NAM slot ("(no record)" for none).
juce::String StoredPresetName(mwtest::EmulatedRig& rig, int preset);
juce::String StoredCabName(mwtest::EmulatedRig& rig, int cab);
juce::String StoredNamName(mwtest::EmulatedRig& rig, int slot);

// The main window over the emulated Kestrel, initialised, with its manager window.
class ManagerOverRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        rig = std::make_unique<mwtest::EmulatedRig>(1);
        rig->ShareDefinitionsCache();
        // The program's texts by id, as the application loads them at start: a message shown under the wrong id
        // shows that id's text.
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        language.SetLanguage(static_cast<juce::uint32>(rig->settings->m_language));
    }

    void TearDown() override
    {
        window.reset();
        rig.reset();
    }

    // Opens the window and builds its manager, as the first Manage command does.
    void Connect(bool withLibrary = false, effects::EffectLayoutManager* layouts = nullptr)
    {
        OpenWindow(withLibrary, layouts);
        if (!HasFatalFailure())
            manager = &window->GetContent()->BuiltManager();
    }

    // Opens the window and beats it until the device's start-up operations have ended; the window's panels take
    // the program's language table, and the fixture's block library and the rig's effects when asked. The
    // manager is not built yet.
    void OpenWindow(bool withLibrary = false, effects::EffectLayoutManager* layouts = nullptr)
    {
        auto links = mwtest::WindowLinksOf(*rig);
        links.language = &language;
        links.layouts = layouts;
        links.lendTooltipLook = lendTooltipLook;
        links.requestQuit = [this] { ++quitRequests; };
        links.imageDepot = &depot;
        if (withLibrary)
        {
            links.library = &library;
            links.effects = &rig->effects;
        }
        window = std::make_unique<mainwindow::MainAppWindow>("Corvane", links);
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
            [this] {
                device::PresetStateBlock current;
                return rig->device->Identity().versionKnown && rig->device->CurrentPreset().Get(current)
                       && !rig->device->Operations().IsRunning(device::OP_INITIALIZATION)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES);
            },
            [this] { mwtest::BeatWindow(*rig, *window); }));
        rig->PublishDefinitionsCache();
        listener.device = rig->device.get();
    }

    // Shows the tab; when it asked for a re-read of its list, shows it again once the device model has it.
    void ShowFilled(int tab)
    {
        listener.asked.clear();
        manager->ShowTab(&listener, tab);
        if (listener.asked.empty())
            return;
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
            [this] {
                juce::StringArray names;
                rig->device->GetPresetNames(names, false);
                return !names.isEmpty() && rig->device->AreCabNamesAvailable()
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES);
            },
            [this] { mwtest::BeatWindow(*rig, *window); }));
        manager->ShowTab(&listener, tab);
    }

    // Shows the NAM tab once the device model has listed every NAM slot; the cab tab is shown first, as its
    // re-read brings the list.
    void ShowNamFilled()
    {
        ShowFilled(1);
        WaitForNamRecords();
        if (::testing::Test::HasFatalFailure())
            return;
        manager->ShowTab(&listener, 3);
        ASSERT_GT(manager->GetTabState(3).locations.GetCount(), 1);
    }

    // Beats until the device model holds a record for every NAM slot; they come with the definitions read.
    void WaitForNamRecords()
    {
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
            [this] {
                juce::Array<device::NamModelInfo> models;
                rig->device->Nam().GetNamModelList(models);
                return models.size() > 1
                       && static_cast<juce::uint32>(models.size()) == rig->device->Features().GetNamSlotCount();
            },
            [this] { BeatWithMessages(); }));
    }

    // Drops the files on the cell as JUCE's drag and drop does and lets the window take them: the cell tells the
    // list, which marks the target and tells the window; the window places the files, or says why it does not.
    void DropFiles(int index, const juce::StringArray& paths)
    {
        auto* list = manager->GetList();
        ASSERT_NE(list->cells[index], nullptr);
        const auto shownBefore = rig->prompts.shown.size();
        list->cells[index]->filesDropped(paths, 0, 0);
        ASSERT_TRUE(DeliverPosted());
        ASSERT_TRUE(list->drag.dropTargetIndex == index || rig->prompts.shown.size() != shownBefore);
        list->drag.dropTargetIndex = -1;
    }

    // One heartbeat, one step of the paced sender and the message loop's timers (the manager's 33 ms timer).
    void BeatWithMessages()
    {
        mwtest::BeatWindow(*rig, *window);
        rig->engine->GetMultiMsgSender().Step();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }

    // Clicks button once as a player does, once it is enabled (a device operation may hold the window's controls
    // disabled a while), then waits until done() holds. The press and release go through the window's peer, so
    // the button takes the click at once: no click waits in the message loop while the controls are disabled
    // again.
    bool ClickWhenEnabled(juce::Component& button, const std::function<bool()>& done)
    {
        if (!mwtest::EmulatedRig::RunUntil([&] { return button.isEnabled() && button.isShowing(); },
                                           [this] { BeatWithMessages(); }))
            return false;
        auto* peer = button.getPeer();
        if (peer == nullptr)
            return false;
        const auto centre =
            peer->globalToLocal(button.localPointToGlobal(button.getLocalBounds().getCentre()).toFloat());
        const auto send = [&](juce::ModifierKeys modifiers) {
            juce::ModifierKeys::currentModifiers = modifiers;
            peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, centre, modifiers,
                                   juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                   juce::Time::currentTimeMillis());
        };
        send({});
        send(juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier));
        send({});
        return mwtest::EmulatedRig::RunUntil(done, [this] { BeatWithMessages(); });
    }

    // Lets the message loop deliver what an input posted and what those messages post in turn, hops deep: a cell
    // tells its list, the list its window. Each hop waits for a marker posted behind the messages before it.
    bool DeliverPosted(int hops = 2)
    {
        for (int hop = 0; hop < hops; ++hop)
        {
            auto delivered = std::make_shared<bool>(false);
            juce::MessageManager::callAsync([delivered] { *delivered = true; });
            if (!mwtest::EmulatedRig::RunUntil([delivered] { return *delivered; }, [this] { BeatWithMessages(); }))
                return false;
        }
        return true;
    }

    // Beats until the reads the window starts once the device is initialised (preset names, cab names, last the
    // NAM models) have ended and the window has given back the controls a cab read holds: until then its lists,
    // disabled, take neither clicks nor the keys.
    bool StartupReadsEnded()
    {
        return mwtest::EmulatedRig::RunUntil(
            [this] {
                const auto& operations = rig->device->Operations();
                return operations.Get(device::OP_REFRESH_NAM_MODELS).m_result == app::kStateMachineCompleted
                       && operations.ActiveCount() == 0 && manager->GetList()->isEnabled();
            },
            [this] { BeatWithMessages(); });
    }

    // Brings back the device whose port went away and beats until the window has identified it again and read
    // its preset names.
    bool ReconnectedAndRead(emulator::VirtualKestrel& kestrel)
    {
        kestrel.SetVanished(false);
        return mwtest::EmulatedRig::RunUntil(
            [this] {
                return rig->engine->IsConnected() && rig->device->Identity().versionKnown
                       && !rig->device->Operations().IsRunning(device::OP_INITIALIZATION)
                       && !rig->device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES);
            },
            [this] { BeatWithMessages(); });
    }

    // Waits until the manager's window holds the display's keyboard focus, asking the display for it while it
    // does not: a window just mapped cannot take it yet.
    bool HasDisplayFocus()
    {
        return mwtest::EmulatedRig::RunUntil(
            [this] { return manager->getPeer() != nullptr && manager->getPeer()->isFocused(); },
            [this] {
                if (auto* peer = manager->getPeer())
                    peer->grabFocus();
                BeatWithMessages();
            });
    }

    // The language file's folder: none is there, so each text is the table's English one.
    testsupport::TempFolder languageFolder;
    app::LanguageManager language { languageFolder.get() };
    RefreshingListener listener;
    // Where the window lends its look for the application's tooltips; set before Connect.
    std::function<void(juce::LookAndFeel*)> lendTooltipLook;
    // How often the window asked the application to quit, as its close button does.
    int quitRequests = 0;

    // The grid fills it with the skin's block pictures and drag cursors, as in the program.
    skin::KvImageDepot depot;
    std::unique_ptr<mwtest::EmulatedRig> rig;
    // The block library of tests that connect with one; it outlives the window.
    effects::KvBlockLibraryManager library;
    std::unique_ptr<mainwindow::MainAppWindow> window;
    manager::TulvarManageDialog* manager = nullptr;
};
}
