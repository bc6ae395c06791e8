#include "TransferWindowRig.h"
#include "comm/wire/SysExFrame.h"
#include "transfer/PakrunSettings.h"
#include "transfer/TransferTexts.h"

using namespace transfer;

namespace
{
// The transfer window, its ports opened as the editor hands them over; time runs a tick (100 ms of manual time)
// at a time, 200 ticks at most.
class PakrunRig : public transferrig::TransferWindowRig
{
protected:
    void OpenWindow()
    {
        auto links = Links();
        links.applicationData = folder.get();
        dialog = std::make_unique<PakrunDialog>(links);
        dialog->SelectModel(device.GetModels()[0], &device);
        dialog->SetPortNames(kPort, kPort);
    }

    void Identity(const std::function<void(emulator::DeviceIdentity&)>& change)
    {
        Device().WithState([&](emulator::DeviceState& state) { change(state.identity); });
    }

    // Waits until the unit has answered what was asked. While it answers nothing or holds its replies, no answer
    // is due before the clock moves on: the wait lasts only until what the engine sent has reached the unit, so
    // the unit sees each message at the time it was sent.
    void AwaitAnswers() override
    {
        auto& unit = backend->Device(1);
        if (!unit.Faults().dropReplies.load() && unit.Faults().replyDelayMs.load() == 0)
        {
            testsupport::WaitUntilEngineIdle(*engine);
            return;
        }
        testsupport::WaitUntilTakenIn(*engine, unit);
    }

    juce::String ConnectionLine() const
    {
        auto* label = dynamic_cast<juce::Label*>(dialog->FindWidget("labelConnected"));
        return label != nullptr ? label->getText() : juce::String();
    }
};
}

// The window identifies each firmware and edition, shows its version and hands the device its gates.
TEST_F(PakrunRig, IdentifiesFirmwareAndEdition)
{
    struct Case
    {
        int major;
        int minor;
        bool markII;
        const char* line;
        bool lumenBank, pivotCab, nam, secondCabBank;
    };
    const Case cases[] = {
        { 16, 10, false, "Firmware 16.10", false, false, false, true },
        { 17, 0, true, "Firmware 17.00", true, false, false, true },
        { 22, 3, false, "Firmware 22.03", false, true, false, true },
        { 32, 1, true, "Firmware 32.01", true, true, false, true },
        { 33, 2, false, "Firmware 33.02", false, true, true, false },
        { 33, 2, true, "Firmware 33.02", true, true, true, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << (c.markII ? " mk II" : ""));
        Identity([&](emulator::DeviceIdentity& identity) {
            identity.firmwareMajor = c.major;
            identity.firmwareMinor = c.minor;
            identity.markII = c.markII;
        });
        OpenWindow();
        ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified() && device.IsMarkII() == c.markII; }));
        ASSERT_TRUE(TickUntil([&] { return ConnectionLine().isNotEmpty() && ConnectionLine() != "Check ports."; }));
        EXPECT_EQ(ConnectionLine(), juce::String::fromUTF8("Connected \xe2\x80\x94 ") + c.line);
        EXPECT_EQ(device.IsLumenBankSupported(), c.lumenBank);
        EXPECT_EQ(device.IsPivotCabSupported(), c.pivotCab);
        EXPECT_EQ(device.IsNamSupported(), c.nam);
        EXPECT_EQ(device.HasSecondCabBank(), c.secondCabBank);
        // The display-offset query follows identification.
        EXPECT_TRUE(TickUntil([&] { return dialog->GetQueuedCount() == 0; }));
        EXPECT_TRUE(dialog->FindWidget("checkInput")->isVisible() && dialog->FindWidget("checkOutput")->isVisible());
        dialog.reset();
    }
}

TEST_F(PakrunRig, AnotherModelsReplyDoesNotIdentify)
{
    Identity([](emulator::DeviceIdentity& identity) { identity.versionReplyModel = 17; });
    OpenWindow();
    EXPECT_FALSE(TickUntil([&] { return dialog->IsIdentified(); }));
    EXPECT_EQ(ConnectionLine(), "Check ports.");
    auto* label = dynamic_cast<juce::Label*>(dialog->FindWidget("labelConnected"));
    EXPECT_EQ(label->findColour(juce::Label::textColourId), juce::Colour(0xfff47125));
}

// A vanished device shows "Check ports."; the window opens its ports again once it is back and re-identifies.
TEST_F(PakrunRig, PortsVanishingAndComingBack)
{
    OpenWindow();
    ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));
    backend->Device(1).SetVanished(true);
    ASSERT_TRUE(TickUntil([&] { return !dialog->ArePortsReady(); }));
    EXPECT_FALSE(dialog->IsIdentified());
    dialog->Tick();
    EXPECT_EQ(ConnectionLine(), "Check ports.");
    backend->Device(1).SetVanished(false);
    EXPECT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));
    EXPECT_TRUE(TickUntil([&] { return ConnectionLine().endsWith("33.02"); }));
}

// The eyes blink at the queries: shown for at least 50 ms, then dark for at least 50 ms.
TEST_F(PakrunRig, EyesBlinkWithTraffic)
{
    OpenWindow();
    ASSERT_TRUE(TickUntil([&] { return dialog->AreEyesShown(); }));
    dialog->Tick();
    EXPECT_FALSE(dialog->AreEyesShown());
}

// Each end of a send is told once, and the sender is idle again afterwards.
TEST_F(PakrunRig, SendEndsAreReportedOnce)
{
    OpenWindow();
    ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));
    auto& sender = engine->GetMultiMsgSender();
    auto& faults = backend->Device(1).Faults();
    juce::MidiMessage command, upload;
    device.BuildInfoQuery({}, command);
    const juce::uint8 header[] = { 0, 0, 0, 0 };
    comm::BuildSysExMessage(upload, 0x77, header, 4, 16);
    juce::String complete, cancelled;
    device.SetSendKind(pkDevice::FT_CAB_BANK);
    device.GetTransferCompleteText(complete);
    device.GetTransferCancelledText(cancelled);

    struct Case
    {
        const char* name;
        const juce::MidiMessage& message;
        std::function<void()> arrange; // before the send
        std::function<void()> interrupt; // once it runs
        juce::String notice;
    };
    const Case cases[] = {
        { "finished", command, [] {}, [] {}, complete },
        { "refused", upload, [&] { faults.refuseAcknowledgements = true; }, [] {},
          DeviceErrorNotice("Wrong Model Number") },
        { "no response", command, [&] { faults.dropReplies = true; }, [] {}, kNoResponseNotice },
        // The device holds these replies, so they come last.
        { "cancelled", command, [&] { faults.replyDelayMs = 600000; }, [&] { sender.Stop(); }, cancelled },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        faults.refuseAcknowledgements = false;
        faults.dropReplies = false;
        ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));
        c.arrange();
        notices.clear();
        sender.QueueBytes(c.message.getRawData(), static_cast<size_t>(c.message.getRawDataSize()), 16);
        sender.StartSending(0);
        ASSERT_TRUE(TickUntil([&] { return dialog->IsBusy(); }));
        c.interrupt();
        ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty(); }));
        EXPECT_EQ(notices[0], c.notice);
        EXPECT_EQ(sender.GetState(), comm::SysExMultiMsgTimer::Idle);
        EXPECT_FALSE(dialog->IsBusy());
        // Told once: the ticks after it tell nothing more.
        int ticks = 0;
        TickUntil([&] { return ++ticks > 10; });
        EXPECT_EQ(notices.size(), 1) << notices.joinIntoString(" | ");
    }
}

// A send whose output port goes away under it is told as such, not dropped with the ports.
TEST_F(PakrunRig, SendCutOffByTheOutputIsTold)
{
    OpenWindow();
    ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));
    backend->Device(1).Faults().replyDelayMs = 600000;
    juce::MidiMessage command;
    device.BuildInfoQuery({}, command);
    auto& sender = engine->GetMultiMsgSender();
    juce::MemoryBlock three;
    for (int i = 0; i < 3; ++i)
        three.append(command.getRawData(), static_cast<size_t>(command.getRawDataSize()));
    sender.QueueBytes(three.getData(), three.getSize(), 16);
    sender.StartSending(0);
    ASSERT_TRUE(TickUntil([&] { return dialog->IsBusy(); }));
    backend->Device(1).SetVanished(true);
    ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty(); })) << "sender state " << sender.GetState();
    EXPECT_TRUE(notices[0] == kOutputClosedNotice || notices[0] == kNoResponseNotice) << notices[0];
    EXPECT_FALSE(dialog->IsBusy());
}

// The window frames its own queries with the model chosen in it; the editor's engine goes on framing and
// matching for the device the editor identified.
TEST_F(PakrunRig, AModelChosenInTheWindowLeavesTheEnginesModelAlone)
{
    engine->SetSysExModel(comm::MODEL_KESTREL);
    OpenWindow();
    EXPECT_EQ(dialog->QueryModel(), comm::MODEL_KESTREL);
    auto other = device.GetModels()[0];
    other.model = 17;
    dialog->SelectModel(other, &device);
    EXPECT_EQ(dialog->QueryModel(), 17);
    EXPECT_EQ(engine->SysExModel(), comm::MODEL_KESTREL);
}

// On a fresh install the send and receive folders are the home folder, stored at once, so Receive can begin; a
// stored folder that was deleted since is replaced the same way.
TEST_F(PakrunRig, MissingFoldersBecomeTheHomeFolder)
{
    const auto home = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getFullPathName();
    device.CreatePanels(&skin, sheetContext, nullptr);
    for (const bool deleted : { false, true })
    {
        SCOPED_TRACE(deleted ? "deleted folder" : "fresh settings");
        if (deleted)
        {
            PakrunSettings settings(folder.get());
            settings.WriteFolder(false, folder.child("gone").getFullPathName());
            ASSERT_TRUE(settings.SaveIfNeeded());
        }
        OpenWindow();
        ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));
        auto* receive = dynamic_cast<juce::Button*>(dialog->FindWidget("btnTabRecv"));
        ASSERT_NE(receive, nullptr);
        ASSERT_TRUE(TickUntil([&] { return receive->isEnabled(); }));
        receive->triggerClick();
        auto* begin = dialog->FindWidget("btnBegin");
        auto* directory = dynamic_cast<juce::TextEditor*>(dialog->FindWidget("editorDirectory"));
        ASSERT_TRUE(begin != nullptr && directory != nullptr);
        EXPECT_TRUE(TickUntil([&] { return begin->isEnabled(); }));
        EXPECT_EQ(directory->getText(), home);
        dialog.reset();
        const PakrunSettings stored(folder.get());
        EXPECT_EQ(stored.ReadFolder(true), home);
        EXPECT_EQ(stored.ReadFolder(false), home);
    }
}
