/*
 * Drives a Tone3000Listener against an emulated device and checks what an install or an audition
 * has written by reading the slot back. A test hands model files to the host, RunInstaller pumps
 * timer and messages until the installer rests, ChooseRow answers the picker, and DumpOf is
 * compared with Packed. Answers to questions are queued in prompts before the step that asks, and
 * Messages reads back what was shown. The last test stands apart: it checks ScratchPadSelection
 * with plain objects, without host or emulator.
 */
#include "support/EditorSkin.h"
#include "app/Launcher.h"
#include "app/SecretStore.h"
#include "comm/wire/CommandIds.h"
#include "controls/ParamChangeCode.h"
#include "device/DeviceTestFixture.h"
#include "effects/KvEffectManager.h"
#include "mainwindow/NamScratchPadSelection.h"
#include "mainwindow/Tone3000Listener.h"
#include "nam/NamFileReader.h"
#include "nam/NamFixtures.h"
#include "nam/NamSysEx.h"
#include "picker/PickerWindow.h"
#include <gtest/gtest.h>

namespace t3khost
{
using mainwindow::Tone3000Listener;

// Builds a model file that parses, with the given name in its metadata. The name goes into the
// JSON text unescaped, so it must hold no quotes or backslashes. The block has the UTF-8 bytes
// without a terminating zero.
juce::MemoryBlock ModelFile(const juce::String& name, int seed)
{
    auto document = namtest::StandardA2();
    document.metadata = "\"name\": \"" + name + "\", \"gain\": 0.5, \"loudness\": -10";
    document.root.submodels[0].second = namtest::LeafNode(1871, seed);
    const auto text = document.ToJson();
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// The device's dump of a slot packed as the installer sends it.
emulator::Bytes Packed(const juce::MemoryBlock& file, int bank, int slot)
{
    LUM_NAM::NAM_MODEL model;
    LUM_NAM::ResetNamModel(model);
    juce::uint32 code = 0;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. A
    // file that can't be read therefore fails the test but still goes on to be packed.
    EXPECT_TRUE(LUM_NAM::ReadNamA2Model(file.toString(), model, &code));
    juce::MemoryBlock block;
    LUM_NAM::PackNamModelBlock(model, bank, slot, 16, block);
    const auto* bytes = static_cast<const uint8_t*>(block.getData());
    return emulator::Bytes(bytes, bytes + block.getSize());
}

// The browser's host over the device model of an emulated Kestrel with 128 NAM slots (slot 4 taken), the
// TONE3000 view it serves and scripted prompts.
class Tone3000Host : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs against a device
        // that was not identified.
        ASSERT_TRUE(IdentifyWithOneFactoryNamModel());
        view.setSize(1280, 932);
        host = MakeHost(&manager->Nam());
    }

    // The host goes first, while the view, prompts, clock and device it links to are still alive.
    void TearDown() override { host.reset(); }

    // The device may be null, which stands for no connected NAM device. The links point at fixture
    // members and the callback captures this, so a host must not outlive the fixture.
    std::unique_ptr<Tone3000Listener> MakeHost(LUM_NAM::NamDevice* device)
    {
        Tone3000Listener::Links links;
        links.device = device;
        links.prompts = &prompts;
        links.skin = &testsupport::EditorSkin();
        links.clock = &clock;
        links.onScratchPadLoaded = [this] { ++scratchPadLoads; };
        return std::make_unique<Tone3000Listener>(view, links);
    }

    // Runs the installer's timer and the message loop while the device model works, until the installer rests.
    bool RunInstaller()
    {
        auto& installer = host->GetInstaller();
        // Resting does not mean finished: the installer also rests while the picker waits for a
        // choice. Tests therefore call this once to reach the picker and again after answering it.
        // Waiting for the active operations as well keeps a dump from being read while the device
        // model is still working.
        return PumpUntil([&] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
            if (installer.IsTicking())
                installer.timerCallback();
            return !installer.IsTicking() && manager->Operations().ActiveCount() == 0;
        });
    }

    // A click on the picker's row, then on its Save button.
    void ChooseRow(int index)
    {
        // The picker must already be open with its rows filled, as the index goes into the cells
        // unchecked. Rows count from 0, like the slots in DumpOf.
        auto& picker = host->GetPicker();
        clock.Advance(300);
        auto* cell = picker.GetControls().GetList()->cells[index];
        const auto at = cell->getLocalBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), at,
                                     juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                                     0.0f, 0.0f, 0.0f, 0.0f, cell, cell, time, at, time, 1, false);
        cell->mouseDown(press);
        // The queues are emptied from the inside out, cell, then list, then picker, so the picker
        // knows the selected row before Save is pressed.
        cell->dispatchPendingMessages();
        picker.GetControls().GetList()->dispatchPendingMessages();
        picker.dispatchPendingMessages();
        picker.GetControls().GetSaveButton()->PostChangeOf(ButtonClicked);
        picker.GetControls().GetSaveButton()->dispatchPendingMessages();
        picker.dispatchPendingMessages();
    }

    // Asks the emulator itself, past the host and the device model, so the answer shows what is
    // stored and not what the app believes. The reply may come in several frames, which are joined
    // in order to compare with the single block from Packed. Selector 0 reads a numbered slot;
    // selector 127 with slot 0 reads the scratch pad.
    emulator::Bytes DumpOf(int selector, int slot)
    {
        emulator::Bytes joined;
        for (const auto& frame : Device().Emulator().Respond(
                 emutest::Frame(0x1C, { static_cast<uint8_t>(selector), static_cast<uint8_t>(slot), 0 })))
            joined.insert(joined.end(), frame.begin(), frame.end());
        return joined;
    }

    // Each prompt becomes one string, "title: message", so a test can compare both at once and
    // print them all when it fails.
    juce::StringArray Messages() const
    {
        juce::StringArray texts;
        for (const auto& shown : prompts.shown)
            texts.add(shown.title + ": " + shown.message);
        return texts;
    }

    // Declaration order matters: the view's links take the addresses of the store and the
    // launcher, so both come before it. The host is declared last because it is built on the view.
    app::MemorySecretStore store;
    app::RecordingLauncher launcher;
    Tone3000View view { "Corvane", [this] {
                           Tone3000View::Links links;
                           links.service.baseUrl = "http://127.0.0.1:9";
                           links.store = &store;
                           links.launcher = &launcher;
                           links.prompts = &prompts;
                           return links;
                       }() };
    int scratchPadLoads = 0;
    std::unique_ptr<Tone3000Listener> host;
};
}

using namespace t3khost;

// The whole path of an install: the models are accepted, the installer stops to ask for a slot,
// the picker covers the view, and the chosen slot ends up with the packed model.
TEST_F(Tone3000Host, InstallsAModelIntoTheFreeSlotChosenInThePickerOverTheView)
{
    EXPECT_EQ(view.listener, host.get());
    const auto model = ModelFile("Crunch", 7);
    ASSERT_TRUE(host->OnInstallModels(view, { "Crunch" }, { model }));
    ASSERT_TRUE(RunInstaller());

    auto& picker = host->GetPicker();
    ASSERT_TRUE(picker.isVisible()) << Messages().joinIntoString("\n");
    EXPECT_EQ(picker.getParentComponent(), &view);
    EXPECT_EQ(picker.getBounds(), view.getLocalBounds());
    EXPECT_EQ(picker.GetControls().GetTitleLabel()->getText(), "Select a location to save 1 capture.");
    ASSERT_EQ(picker.GetItems().size(), 128);
    // Items count from 0, so index 3 is slot 4, the one taken.
    EXPECT_EQ(picker.GetItems()[3]->name, "Factory Model");

    // Queued before the row is chosen, because the question comes up once Save has been pressed.
    prompts.okCancelAnswers = { true };
    ChooseRow(5);
    ASSERT_TRUE(RunInstaller());
    EXPECT_FALSE(picker.isVisible());
    // The same 5 serves as picker row, dump slot and packed slot. Packed needs the bank and slot
    // too, since they are passed into the block it builds.
    EXPECT_EQ(DumpOf(0, 5), Packed(model, 0, 5));
    EXPECT_TRUE(Messages().contains("Install NAM Model: 1 Capture successfully installed."))
        << Messages().joinIntoString("\n");
    // The scratch pad callback belongs to auditions; an install into a slot must not fire it.
    EXPECT_EQ(scratchPadLoads, 0);
}

TEST_F(Tone3000Host, ACancelledPickerOrOverwriteQuestionOrClosedViewWritesNothing)
{
    // Taken before any case runs and compared after each one, so a write by any of the three
    // refusals shows up.
    const auto before = DumpOf(0, 5);
    const auto model = ModelFile("Crunch", 8);
    const struct
    {
        const char* how;
        std::function<void()> refuse;
    } cases[] = {
        { "picker cancelled", [&] { host->GetPicker().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)); } },
        { "overwrite declined, then the picker cancelled",
          [&] {
              prompts.okCancelAnswers = { false };
              ChooseRow(5);
              // Inside this lambda a failed ASSERT leaves only the lambda, not the test; the
              // loop's own checks still run afterwards.
              ASSERT_TRUE(RunInstaller());
              EXPECT_TRUE(host->GetPicker().isVisible()) << "the choice stays open";
              host->GetPicker().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
          } },
        { "view closed", [&] { host->OnViewClosed(view); } },
    };
    // All cases share one host, so each must bring it back to Idle or the next install would start
    // from a leftover state.
    for (const auto& refusal : cases)
    {
        SCOPED_TRACE(refusal.how);
        ASSERT_TRUE(host->OnInstallModels(view, { "Crunch" }, { model }));
        ASSERT_TRUE(RunInstaller());
        ASSERT_TRUE(host->GetPicker().isVisible());
        refusal.refuse();
        // The refusal is followed by another run, so that anything the installer still meant to do
        // has happened before the slot is read.
        ASSERT_TRUE(RunInstaller());
        EXPECT_FALSE(host->GetPicker().isVisible());
        EXPECT_EQ(host->GetInstaller().GetState(), LUM_NAM::NamModelInstaller::Idle);
        EXPECT_EQ(DumpOf(0, 5), before);
    }
    // The prompts are not cleared between the cases, so this looks at the messages of all three.
    for (const auto& message : Messages())
        EXPECT_FALSE(message.contains("successfully installed")) << message;
}

// An audition needs no choice of slot: it runs to its end in one RunInstaller and fires the
// callback exactly once.
TEST_F(Tone3000Host, AnAuditionLoadsTheScratchPadAndReportsIt)
{
    const auto model = ModelFile("Crunch", 9);
    host->OnAuditionModel(view, "Crunch", model);
    ASSERT_TRUE(RunInstaller());
    EXPECT_EQ(scratchPadLoads, 1);
    EXPECT_FALSE(host->GetPicker().isVisible()) << "no slot to choose";
    EXPECT_EQ(DumpOf(127, 0), Packed(model, 127, 0));
    // The device model numbers the scratch pad 128, one past the last slot index 127, while the
    // dump addresses the same place as selector 127, slot 0.
    device::NamModelInfo info;
    ASSERT_TRUE(manager->Nam().GetNamModelInfo(128, info)) << "the device model knows the scratch pad's model";
}

// A download that is no usable model, installed or auditioned: one clear alert, no slot chosen, nothing written.
TEST_F(Tone3000Host, AMalformedModelIsReportedAndWritesNothing)
{
    const auto whole = ModelFile("Crunch", 5);
    // Half of the bytes leave the JSON broken off in the middle, so it starts like a model but
    // can't be parsed to its end.
    const juce::MemoryBlock cut(whole.getData(), whole.getSize() / 2);
    const juce::String html = "<html><body>Service unavailable</body></html>";
    const juce::MemoryBlock page(html.toRawUTF8(), html.getNumBytesAsUTF8());
    // Both possible targets are recorded, as the installed rows would write to a slot and the
    // auditioned ones to the scratch pad.
    const auto slotBefore = DumpOf(0, 5);
    const auto scratchBefore = DumpOf(127, 0);
    const struct
    {
        const char* body;
        juce::MemoryBlock data;
        bool audition;
    } cases[] = {
        { "cut off, installed", cut, false },
        { "cut off, auditioned", cut, true },
        { "a web page, installed", page, false },
        { "a web page, auditioned", page, true },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.body);
        // Cleared for each row, so the comparison below proves exactly one alert per download.
        prompts.shown.clear();
        if (row.audition)
            host->OnAuditionModel(view, "Crunch", row.data);
        else
            ASSERT_TRUE(host->OnInstallModels(view, { "Crunch" }, { row.data })) << "the device takes models";
        // The bad data is found only in this run. OnInstallModels returns true before that,
        // because its result says whether the host takes the models over, not whether they are
        // valid.
        ASSERT_TRUE(RunInstaller());
        EXPECT_FALSE(host->GetPicker().isVisible()) << "no slot is asked for";
        EXPECT_EQ(Messages(), juce::StringArray("Corvane: The file does not contain a valid NAM A2 model."));
        EXPECT_EQ(host->GetInstaller().GetState(), LUM_NAM::NamModelInstaller::Idle);
    }
    EXPECT_EQ(DumpOf(0, 5), slotBefore);
    EXPECT_EQ(DumpOf(127, 0), scratchBefore);
    EXPECT_EQ(scratchPadLoads, 0);
}

TEST_F(Tone3000Host, WithoutANamDeviceItAsksToSaveInsteadAndAuditionsNothing)
{
    // Replaces the host from SetUp with one whose device link is null. The emulated device is
    // still there, but this host has no way to it.
    host = MakeHost(nullptr);
    const struct
    {
        juce::StringArray names;
        bool saveChosen;
        const char* question;
    } cases[] = {
        { { "Crunch" },
          true,
          "No connected device supports NAM models, so \"Crunch\" can't be installed.\n\nSave the model to a file "
          "instead?" },
        { { "A", "B", "C" },
          false,
          "No connected device supports NAM models, so the 3 models can't be installed.\n\nSave the models to files "
          "instead?" },
    };
    for (const auto& row : cases)
    {
        prompts.shown.clear();
        prompts.okCancelAnswers = { row.saveChosen };
        juce::Array<juce::MemoryBlock> data;
        for (int i = 0; i < row.names.size(); ++i)
            data.add(ModelFile(row.names[i], i));
        // The result is the reverse of the answer: choosing to save gives false, which leaves the
        // files to the view, and declining gives true, which ends the matter.
        EXPECT_EQ(host->OnInstallModels(view, row.names, data), !row.saveChosen)
            << "false asks the view to save the files";
        // One question covers the whole batch: three models give a single prompt with their
        // number, while one model is called by its name.
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].title, "Install NAM Model");
        EXPECT_EQ(prompts.shown[0].message, row.question);
    }

    // An audition has nothing to save instead, so it shows a plain message and asks no question.
    prompts.shown.clear();
    host->OnAuditionModel(view, "Crunch", ModelFile("Crunch", 1));
    EXPECT_EQ(Messages(), juce::StringArray("Audition NAM Model: No connected device can audition NAM models, so "
                                            "\"Crunch\" can't be auditioned."));
    EXPECT_EQ(host->GetInstaller().GetState(), LUM_NAM::NamModelInstaller::Idle);
    EXPECT_EQ(scratchPadLoads, 0);
}

namespace t3khost
{
// A preset reduced to one fact: the channel NAM Player 1 is on. A negative channel means the block
// is not in the preset, and other effects are never found.
struct PresetBlocks : comm::CommDeviceModel
{
    bool GetBlockChannel(juce::uint16 effectId, int& channel) const override
    {
        channel = namChannel;
        return effectId == kestrel::kFirstEffectIdNamPlayer && namChannel >= 0;
    }
    int namChannel = -1;
};
}

// Selecting the scratch pad takes a request only if the block exists and the slot last reported on
// its current channel is not 128 already.
TEST(NamScratchPadSelection, SetsTheNamPlayersModelSlotByIndexUnlessItIsThereAlready)
{
    const struct
    {
        const char* preset;
        int namChannel;
        int reported; // the slot the device reported on that channel; -1: none
        bool sent;
    } cases[] = {
        { "no NAM Player 1", -1, -1, false },     { "slot not reported", 2, -1, true },
        { "another slot", 1, 7, true },           { "scratch pad on another channel", 1, -2, true },
        { "scratch pad already", 3, 128, false },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.preset);
        PresetBlocks blocks;
        blocks.namChannel = row.namChannel;
        effects::KvEffectManager effects;
        effects::ChannelParamValue value;
        value.effectId = kestrel::kFirstEffectIdNamPlayer;
        value.paramId = 0;
        // A reported value of -2 marks slot 128 stored on channel 0 while the preset is on channel
        // 1. That report must not count for channel 1, so the request is still sent.
        value.integerValue = row.reported == -2 ? 128 : row.reported;
        // With -1 nothing is stored, so the effects manager has no value for the slot. This also
        // keeps the negative channel of the first row out of the cast.
        if (row.reported != -1)
            effects.StoreChannelValue(row.reported == -2 ? 0u : static_cast<std::uint32_t>(row.namChannel), value);
        const auto request = mainwindow::ScratchPadSelection(128, blocks, effects);
        ASSERT_EQ(request.has_value(), row.sent);
        // Without a request the optional is empty and must not be read below.
        if (!row.sent)
            continue;
        EXPECT_EQ(request->effectId, kestrel::kFirstEffectIdNamPlayer);
        EXPECT_EQ(request->parameterId, 0) << "the model slot, not the tone type";
        EXPECT_EQ(request->commandId, comm::CommandIds::kSetValue);
        // The slot index is sent as it is, 128 as 128.0, not scaled to a 0 to 1 range.
        EXPECT_EQ(request->value, 128.0f);
    }
}
