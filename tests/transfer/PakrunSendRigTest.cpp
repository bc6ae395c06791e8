#include "transfer/SendProgress.h"
#include "SendBlocks.h"
#include "TransferWindowRig.h"
#include "app/UiPrompts.h"
#include "comm/wire/SysExStreamSplitter.h"
#include "support/QuietXErrors.h"
#include "support/RequestKinds.h"
#include "transfer/PakrunDialogWindow.h"
#include "transfer/TransferTexts.h"
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using transfer::PakrunDialog;
using transfer::pkDevice;

namespace
{
// The transfer window in send mode, the emulated Kestrel a Mark II at firmware 33; files come in as the player
// drops them, the confirmation sheets answer from a script, time runs a tick at a time.
class SendRig : public transferrig::TransferWindowRig
{
protected:
    SendRig() : TransferWindowRig({ 400 }) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TransferWindowRig::SetUp());
        Device().SetMarkII(true);
        RecordSheets([this](transfer::pkSheet& sheet) {
            if (auto* banks = FindBanks(sheet); banks != nullptr && bankItem > 0)
                banks->setSelectedId(bankItem, juce::sendNotificationSync);
        });
        auto links = Links();
        links.prompts = &prompts;
        OpenOnTheKestrel(links);
        ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified() && device.IsNamSupported(); }));
    }

    // While an answer is withheld the wait lasts only until the unit has taken in what was sent.
    void AwaitAnswers() override
    {
        if (answerWithheld && answerWithheld())
            testsupport::WaitUntilTakenIn(*engine, backend->Device(1));
        else
            testsupport::WaitUntilEngineIdle(*engine);
    }

    // What the paced sender let go on this tick reaches the unit at this tick's time, however slowly the unit's
    // thread runs: a message taken in after the clock moved on would arrive a tick late.
    void AwaitSent() override { testsupport::WaitUntilTakenIn(*engine, backend->Device(1)); }

    // Drops the block as a file on the window, presses Begin and waits until the window tells how it ended.
    juce::String Send(const juce::MemoryBlock& block, const juce::String& name = "sent.syx")
    {
        const auto file = folder.child(name);
        file.replaceWithData(block.getData(), block.getSize());
        notices.clear();
        dialog->filesDropped(juce::StringArray(file.getFullPathName()), 10, 10);
        if (dialog->GetSendData().isEmpty())
            return "refused";
        dialog->StartTransfer();
        if (!TickUntil([&] { return !notices.isEmpty() && !dialog->IsBusy(); }))
            return "no end";
        return notices[0];
    }

    // A bank of four presets dropped and begun, to bank A of a unit that holds its replies: the send stays under
    // way until it is stopped.
    void StartAHeldSend()
    {
        backend->Device(1).Faults().replyDelayMs = 600000;
        const auto file = folder.child("bank.syx");
        const auto block = sendblocks::Presets(4);
        file.replaceWithData(block.getData(), block.getSize());
        bankItem = 1;
        dialog->filesDropped(juce::StringArray(file.getFullPathName()), 1, 1);
        dialog->StartTransfer();
    }

    // The window's menus and file choosers answer from here.
    app::ScriptedUiPrompts prompts;
    int bankItem = 0;
    // True while no answer is due before the clock moves on; empty while every answer is due at once.
    std::function<bool()> answerWithheld;
};

std::vector<int> UploadedPresets(emulator::DeviceState& state)
{
    std::vector<int> numbers;
    for (size_t i = 0; i < state.presets.size(); ++i)
        if (state.presets[i].uploadedDump)
            numbers.push_back(static_cast<int>(i));
    return numbers;
}
}

// A bank dropped on the window and sent to bank C lands in presets 256 to 383; a single preset only in the
// edit buffer. Either way the editor is told its preset names changed.
TEST_F(SendRig, PresetBankAndSinglePreset)
{
    bankItem = 3;
    EXPECT_TRUE(Send(sendblocks::Presets(128), "bank.syx").contains("TRANSFER COMPLETE"));
    EXPECT_EQ(dialog->GetSendKind(), pkDevice::FT_PRESET_BANK);
    Device().WithState([](emulator::DeviceState& state) {
        const auto uploaded = UploadedPresets(state);
        ASSERT_EQ(uploaded.size(), 128u);
        EXPECT_EQ(uploaded.front(), 256);
        EXPECT_EQ(uploaded.back(), 383);
        EXPECT_FALSE(state.working.uploadedDump.has_value());
    });
    EXPECT_TRUE(dialog->Send().PresetsChanged());

    bankItem = 0;
    Device().WithState([](emulator::DeviceState& state) { state.ResetToFactory(); });
    EXPECT_TRUE(Send(sendblocks::Presets(1), "one.syx").contains("Save the preset"));
    Device().WithState([](emulator::DeviceState& state) {
        EXPECT_TRUE(UploadedPresets(state).empty());
        EXPECT_TRUE(state.working.uploadedDump.has_value());
    });
}

// Each kind reaches its place on the device, and each way a send can end is told.
TEST_F(SendRig, SendsAndTheirEnds)
{
    auto& faults = backend->Device(1).Faults();
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        int bank; // the bank item the sheet picks, 0 for none
        std::function<void()> arrange;
        std::function<juce::String()> notice;
        std::function<void(emulator::DeviceState&)> check;
        std::function<bool()> withheld; // while no answer is due before the clock moves on
    };
    const auto completeText = [this](int kind) {
        return [this, kind] {
            device.SetSendKind(kind);
            device.SetSendName("sent.syx");
            juce::String text;
            device.GetTransferCompleteText(text);
            return text;
        };
    };
    const auto updateText = [this] {
        device.SetSendKind(pkDevice::FT_FIRMWARE);
        device.SetSendName("sent.syx");
        juce::String text;
        device.GetFirmwareCompleteText(text);
        return text;
    };
    const Case cases[] = {
        { "NAM bank of 3",
          sendblocks::NamModels(3),
          0,
          [] {},
          completeText(pkDevice::FT_NAM_BANK),
          [this](emulator::DeviceState& state) {
              for (int slot : { 0, 1, 2 })
                  EXPECT_EQ(state.namRecords.count(slot), 1u) << slot;
              EXPECT_EQ(state.namRecords.count(40), 0u);
              EXPECT_EQ(Device().Tally().CommandCount(9, 1, 114), 2);
          },
          {} },
        { "cab bank of 10 to User Bank 2",
          sendblocks::Cabs(10, false),
          2,
          [] {},
          completeText(pkDevice::FT_CAB_BANK),
          [](emulator::DeviceState& state) {
              for (int slot = 0; slot < 10; ++slot)
                  EXPECT_EQ(state.fullResIrDumps.count(3 * 16384 + slot), 1u) << slot;
          },
          {} },
        { "firmware with a slow closing acknowledgement", sendblocks::Firmware(0x7D, 4), 0,
          [&] { faults.closingAckDelayMs = 5000; }, updateText,
          [this](emulator::DeviceState&) {
              const auto uploads = Device().GetFirmwareUploads();
              EXPECT_EQ(uploads.messages, 6);
              EXPECT_EQ(uploads.finished, 1);
          },
          [this] { return Device().GetFirmwareUploads().messages == 6; } },
        { "refused acknowledgement",
          sendblocks::Presets(1),
          0,
          [&] { faults.refuseAcknowledgements = true; },
          [] { return transfer::DeviceErrorNotice(transfer::ErrorStatusText(3)); },
          [](emulator::DeviceState&) {},
          {} },
        { "no response", sendblocks::Presets(1), 0, [&] { faults.dropReplies = true; },
          [] { return juce::String(transfer::kNoResponseNotice); }, [](emulator::DeviceState&) {},
          [] { return true; } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        faults.Clear();
        Device().Tally().Reset();
        c.arrange();
        bankItem = c.bank;
        answerWithheld = c.withheld;
        EXPECT_EQ(Send(c.block), c.notice());
        answerWithheld = {};
        // The window turns transfer mode off as it tells the end: look once the device has had its say on that.
        EXPECT_TRUE(TickUntil([&] { return engine->IsIdle(); }));
        Device().WithState(c.check);
    }
    faults.Clear();
}

// The bar under the steps moves with a bank on its way to the unit: part filled while it goes, as the player sees
// it painted.
TEST_F(SendRig, TheProgressBarFollowsTheSend)
{
    bankItem = 1;
    const auto file = folder.child("bank.syx");
    const auto block = sendblocks::Presets(32);
    file.replaceWithData(block.getData(), block.getSize());
    dialog->filesDropped(juce::StringArray(file.getFullPathName()), 1, 1);
    dialog->StartTransfer();
    double shown = 0.0;
    bool started = false;
    EXPECT_TRUE(TickUntil([&] {
        started = started || dialog->IsBusy();
        if (dialog->IsBusy())
            shown = juce::jmax(shown, PaintedProgress());
        return shown > 0.05 || (started && !dialog->IsBusy());
    }));
    EXPECT_TRUE(started);
    EXPECT_GT(shown, 0.05) << "the bar stayed empty for the whole send";
}

// Cancel stops the sender part way through a bank.
TEST_F(SendRig, CancelStopsTheSender)
{
    StartAHeldSend();
    ASSERT_TRUE(TickUntil([&] { return dialog->IsBusy(); }));
    dialog->Tick();
    EXPECT_TRUE(dialog->FindWidget("btnCancel")->isEnabled());
    dialog->CancelTransfer();
    ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty(); }));
    EXPECT_TRUE(notices[0].contains("TRANSFER CANCELLED")) << notices[0];
    EXPECT_FALSE(dialog->IsBusy());
}

// What the window refuses before sending: a file it cannot use, one the Kestrel cannot take, one too large.
TEST_F(SendRig, RefusedFilesLeaveNothingToSend)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        const char* text;
    };
    const juce::uint8 notSysEx[] = { 1, 2, 3, 4, 5, 6, 7 };
    const auto bank = sendblocks::Presets(128);
    const juce::MemoryBlock cutBank(bank.getData(), bank.getSize() / 2 + 7);
    // A body bit of the bank's fourth message changed: that message no longer passes its check.
    auto damagedBank = bank;
    {
        auto* bytes = static_cast<juce::uint8*>(damagedBank.getData());
        size_t start = 0;
        for (int seen = 0; start < damagedBank.getSize(); ++start)
            if (bytes[start] == 0xF0 && seen++ == 3)
                break;
        bytes[start + 7] ^= 0x01;
    }
    const auto damagedText =
        "The file is damaged: its message 4 of " + juce::String(transfer::ItemEnds(bank).back()) + " (in preset ";
    // A model whose gain is an infinity, alone and as the last of a NAM backup.
    juce::MemoryBlock infiniteGain;
    {
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        LUM_NAM::ResetNamModel(*model);
        LUM_NAM::SetNamText(model->metadata.name, "Hot Plexi");
        model->metadata.gain = std::numeric_limits<float>::infinity();
        LUM_NAM::PackNamModelBlock(*model, LUM_NAM::kNamSlotBank, 7, 16, infiniteGain);
    }
    const auto levelsText = "\"sent.syx\" cannot be sent: a level or amp value in its metadata";
    const Case cases[] = {
        { "not SysEx", juce::MemoryBlock(notSysEx, sizeof(notSysEx)),
          "The selected file is not valid for the connected device." },
        { "editor-only", sendblocks::Messages(0x46, 1),
          "The selected file is not supported by Pakrun. Please use Corvane to transfer this file." },
        { "bank cut short", cutBank, "The selected file is incomplete and can not be sent." },
        { "a message damaged", damagedBank, damagedText.toRawUTF8() },
        { "a NAM model with an infinite gain", infiniteGain, levelsText },
        { "a NAM backup holding one", sendblocks::Join({ sendblocks::NamModels(3), infiniteGain }), levelsText },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        sheets.clear();
        EXPECT_EQ(Send(c.block), "refused");
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_TRUE(sheets[0].contains(c.text)) << sheets[0];
        EXPECT_FALSE(dialog->FindWidget("btnBegin")->isEnabled());
    }
    // Above the cap the file is not even read.
    const auto large = folder.child("large.syx");
    {
        juce::FileOutputStream out(large);
        ASSERT_TRUE(out.openedOk());
        ASSERT_TRUE(out.setPosition(transfer::PakrunSendRun::kMaxSendFileBytes));
        out.writeByte(0);
    }
    sheets.clear();
    dialog->Send().OpenSendFile(large);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains("too large")) << sheets[0];
    EXPECT_TRUE(dialog->GetSendData().isEmpty());
}

// Browse choosing what cannot be read as a file (a folder named like one, a link to nothing, a pipe nobody
// writes to) says so at once and keeps the file chosen before; nothing else is sent.
TEST_F(SendRig, UnreadableChoicesSayWhyAndKeepTheEarlierFile)
{
    const auto earlier = folder.child("earlier.syx");
    ASSERT_TRUE(earlier.replaceWithData(sendblocks::Presets(1).getData(), sendblocks::Presets(1).getSize()));
    prompts.fileAnswers.push_back(earlier);
    dialog->Browse();
    ASSERT_FALSE(dialog->GetSendData().isEmpty());
    const auto chosenBytes = dialog->GetSendData();

    const auto folderNamedSyx = folder.child("bank.syx");
    ASSERT_TRUE(folderNamedSyx.createDirectory());
    const auto dangling = folder.child("gone.syx");
    ASSERT_EQ(
        ::symlink(folder.child("missing.syx").getFullPathName().toRawUTF8(), dangling.getFullPathName().toRawUTF8()),
        0);
    const auto pipe = folder.child("pipe.syx");
    ASSERT_EQ(::mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    for (const auto& unreadable : { folderNamedSyx, dangling, pipe })
    {
        SCOPED_TRACE(unreadable.getFileName());
        sheets.clear();
        prompts.fileAnswers.push_back(unreadable);
        dialog->Browse();
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_TRUE(sheets[0].contains("The selected file can not be read.")) << sheets[0];
        EXPECT_EQ(dialog->GetSendData(), chosenBytes);
        dialog->Tick();
        EXPECT_TRUE(dialog->FindWidget("btnBegin")->isEnabled());
    }
}

// Only one file at a time, and only while the output is open and nothing is being sent.
TEST_F(SendRig, DragInterest)
{
    EXPECT_TRUE(dialog->isInterestedInFileDrag(juce::StringArray("/a.syx")));
    EXPECT_FALSE(dialog->isInterestedInFileDrag(juce::StringArray("/a.syx", "/b.syx")));
    dialog->fileDragEnter(juce::StringArray("/a.syx"), 1, 1);
    EXPECT_TRUE(dialog->IsDropHighlighted());
    dialog->fileDragExit(juce::StringArray("/a.syx"));
    EXPECT_FALSE(dialog->IsDropHighlighted());
    backend->Device(1).SetVanished(true);
    ASSERT_TRUE(TickUntil([&] { return !engine->IsOutputOpen(); }));
    EXPECT_FALSE(dialog->isInterestedInFileDrag(juce::StringArray("/a.syx")));
}

// The device menu chooses the model again (the ports reset, then reopened by its port names); the port menu's
// "<< none >>" closes that port. A dismissed menu changes nothing.
TEST_F(SendRig, DeviceAndPortMenus)
{
    auto* deviceMenu = dynamic_cast<juce::Button*>(dialog->FindWidget("ddDevice"));
    auto* inputMenu = dynamic_cast<juce::Button*>(dialog->FindWidget("ddInput"));
    ASSERT_TRUE(deviceMenu != nullptr && inputMenu != nullptr);
    dialog->Tick();
    EXPECT_TRUE(deviceMenu->isEnabled());
    EXPECT_TRUE(inputMenu->isEnabled());

    deviceMenu->onClick();
    EXPECT_TRUE(dialog->IsIdentified());

    // The Kestrel's entry names "Kestrel" as its ports; the emulated one answers on its own port name.
    prompts.menuAnswers.push_back(16);
    deviceMenu->onClick();
    EXPECT_FALSE(dialog->IsIdentified());
    dialog->SetPortNames(kPort, kPort);
    EXPECT_TRUE(TickUntil([&] { return dialog->IsIdentified(); }));

    prompts.menuAnswers.push_back(-1);
    inputMenu->onClick();
    EXPECT_FALSE(engine->IsInputOpen());
}

// A model that offers the MIDI buffer delay shows its slider in send mode; at its largest value the emulated
// Kestrel's input receives the file's messages at least that far apart, timed at the device. The Kestrel's own
// entry does not offer it: its sends are paced by acknowledgements.
TEST_F(SendRig, BufferDelayPacesTheSend)
{
    auto* delay = dynamic_cast<juce::Slider*>(dialog->FindWidget("sliderBufDelay"));
    auto* shown = dynamic_cast<juce::Label*>(dialog->FindWidget("labelBufDelayValue"));
    ASSERT_TRUE(delay != nullptr && shown != nullptr);
    TickUntil([] { return false; });
    EXPECT_FALSE(delay->isVisible()) << "offered for the Kestrel's own entry";

    auto entry = device.GetModels()[0];
    entry.usesBufferDelay = 1;
    entry.bufferDelayMs = 20;
    dialog->SelectModel(entry, &device);
    EXPECT_EQ(shown->getText(), "20 ms");
    ASSERT_TRUE(TickUntil([&] { return dialog->IsIdentified() && delay->isVisible() && delay->isEnabled(); }));
    delay->setValue(delay->getMaximum(), juce::sendNotificationSync);
    EXPECT_EQ(shown->getText(), "1000 ms");

    const auto file = folder.child("paced.syx");
    const auto block = sendblocks::Presets(1);
    ASSERT_TRUE(file.replaceWithData(block.getData(), block.getSize()));
    dialog->filesDropped(juce::StringArray(file.getFullPathName()), 10, 10);
    ASSERT_FALSE(dialog->GetSendData().isEmpty());
    // The file's messages as the emulated Kestrel receives them, by the time on its own clock.
    auto& arrivals = backend->Device(1).Arrivals();
    notices.clear();
    arrivals.Start();
    dialog->StartTransfer();
    ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty() && !dialog->IsBusy(); }));
    arrivals.Stop();
    std::vector<juce::MemoryBlock> messages;
    comm::SplitSysExStream(static_cast<const uint8_t*>(block.getData()), block.getSize(), comm::kAnyFunction, 16,
                           messages);
    // A preset goes to the edit buffer, so its header arrives retargeted: the file's messages are told by their
    // function and length.
    const auto isFilesMessage = [&](const juce::MemoryBlock& bytes) {
        return std::any_of(messages.begin(), messages.end(), [&](const juce::MemoryBlock& message) {
            return message.getSize() == bytes.getSize() && message.getSize() > 5 && message[5] == bytes[5];
        });
    };
    std::vector<juce::int64> times;
    for (const auto& arrival : arrivals.Arrivals())
        if (isFilesMessage(arrival.bytes))
            times.push_back(arrival.atMs);
    EXPECT_EQ(times.size(), messages.size());
    ASSERT_GE(times.size(), 3u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 1000) << "message " << i;
}

// Escape (or the close button) in the middle of a send asks first: kept going, the window stays and the send runs on; stopped, the send
// is cancelled and the window closes. With nothing running it closes without a question.
TEST_F(SendRig, EscapeDuringASendAsksFirst)
{
    testsupport::InstallQuietXErrorHandler();
    transfer::PakrunDialogWindow window(*dialog, nullptr);
    window.setVisible(true);
    StartAHeldSend();
    ASSERT_TRUE(TickUntil([&] { return dialog->IsBusy(); }));
    sheets.clear();
    answer = 0;
    EXPECT_TRUE(window.escapeKeyPressed());
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains("half-written")) << sheets[0];
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialog->IsBusy());

    answer = 1;
    window.escapeKeyPressed();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(TickUntil([&] { return !dialog->IsBusy(); }));
    EXPECT_TRUE(notices.joinIntoString(" ").contains("TRANSFER CANCELLED")) << notices.joinIntoString(" | ");

    window.setVisible(true);
    sheets.clear();
    window.closeButtonPressed();
    EXPECT_TRUE(sheets.isEmpty());
    EXPECT_FALSE(window.isVisible());
    window.clearContentComponent();
}

// A restore of bank A cut short by the device: the notice says how many of the 128 presets were written, as the
// device holds them, that the bank is now mixed, and how to begin again; beginning again writes all 128.
TEST_F(SendRig, ARestoreCutShortSaysHowFarItGotAndBeginningAgainWritesTheWholeBank)
{
    auto& unit = backend->Device(1);
    struct Case
    {
        const char* name;
        std::function<void()> arrange; // before the send begins
        std::function<void()> midway; // once eight presets are written; empty for none
        std::function<void()> mend;
    };
    const Case cases[] = {
        { "refused acknowledgements",
          [&] { unit.Faults().uploadMessagesBeforeRefusal = 200; },
          {},
          [&] { unit.Faults().Clear(); } },
        { "port vanishing", [] {}, [&] { unit.SetVanished(true); }, [&] { unit.SetVanished(false); } },
    };
    const auto uploaded = [this] {
        size_t count = 0;
        Device().WithState([&](emulator::DeviceState& state) { count = UploadedPresets(state).size(); });
        return count;
    };
    const auto file = folder.child("bank.syx");
    const auto block = sendblocks::Presets(128);
    file.replaceWithData(block.getData(), block.getSize());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        unit.Faults().Clear();
        Device().WithState([](emulator::DeviceState& state) {
            for (auto& preset : state.presets)
                preset.uploadedDump.reset();
        });
        c.arrange();
        bankItem = 1;
        notices.clear();
        dialog->filesDropped(juce::StringArray(file.getFullPathName()), 10, 10);
        ASSERT_FALSE(dialog->GetSendData().isEmpty());
        // A midway fault comes on at the Kestrel as the ninth preset's upload begins, however fast the send runs.
        if (c.midway)
            unit.OnRequest([midway = c.midway, headers = 0](const juce::MidiMessage& request) mutable {
                if (testsupport::IsUploadHeader(request) && headers++ == 8)
                    midway();
            });
        dialog->StartTransfer();
        ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty() && !dialog->IsBusy(); }));
        unit.OnRequest({});
        const auto written = uploaded();
        ASSERT_GT(written, 0u);
        ASSERT_LT(written, 128u);
        EXPECT_TRUE(notices[0].contains(juce::String((int) written) + " of 128 presets were written")) << notices[0];
        EXPECT_TRUE(notices[0].contains("now holds")) << "says the bank is mixed: " << notices[0];
        EXPECT_TRUE(notices[0].contains("press Begin")) << "offers to begin again: " << notices[0];

        c.mend();
        ASSERT_TRUE(TickUntil([&] { return engine->IsOutputOpen() && !dialog->IsBusy(); }));
        notices.clear();
        if (dialog->GetSendData().isEmpty())
            dialog->filesDropped(juce::StringArray(file.getFullPathName()), 10, 10);
        dialog->StartTransfer();
        ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty() && !dialog->IsBusy(); }));
        EXPECT_TRUE(notices[0].contains("TRANSFER COMPLETE")) << notices[0];
        EXPECT_EQ(uploaded(), 128u);
    }
    unit.Faults().Clear();
}

namespace
{
// One misbehaviour of the Kestrel once a firmware upload is under way, and whether the upload still ends whole.
struct FirmwareFault
{
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    bool whole;
};

const FirmwareFault kFirmwareFaults[] = {
    { "PortVanishes", [](emulator::VirtualKestrel& unit) { unit.SetVanished(true); }, false },
    { "AcknowledgementsRefused", [](emulator::VirtualKestrel& unit) { unit.Faults().refuseAcknowledgements = true; },
      false },
    { "DumpsShort", [](emulator::VirtualKestrel& unit) { unit.Faults().shortDumps = true; }, true },
    { "RepliesSlow", [](emulator::VirtualKestrel& unit) { unit.Faults().replyDelayMs = 150; }, true },
};

class FirmwareSendFault : public SendRig, public ::testing::WithParamInterface<FirmwareFault>
{
};
}

// A firmware file of twelve data messages is sent and the Kestrel misbehaves after the opening and two data
// messages. The Kestrel is told the upload is whole (its closing message) only when every data message reached it;
// an upload cut short says so and what to do, and never reads as complete.
TEST_P(FirmwareSendFault, AnUploadCutShortIsNeverClosedAndSaysWhatToDo)
{
    constexpr int kData = 12;
    const auto& fault = GetParam();
    const auto file = folder.child("firmware.syx");
    const auto block = sendblocks::Firmware(0x7D, kData);
    file.replaceWithData(block.getData(), block.getSize());
    dialog->filesDropped(juce::StringArray(file.getFullPathName()), 10, 10);
    ASSERT_EQ(dialog->GetSendKind(), pkDevice::FT_FIRMWARE);
    auto& unit = backend->Device(1);
    // The fault comes on at the Kestrel as the upload's fourth message arrives, however fast the send runs.
    unit.OnRequest([&unit, fault, taken = 0](const juce::MidiMessage& request) mutable {
        if (testsupport::IsFirmwareUploadMessage(request) && taken++ == 3)
            fault.apply(unit);
    });
    dialog->StartTransfer();
    ASSERT_TRUE(TickUntil([&] { return !notices.isEmpty() && !dialog->IsBusy(); }));
    unit.OnRequest({});
    unit.Faults().Clear();
    unit.SetVanished(false);

    const auto uploads = Device().GetFirmwareUploads();
    if (fault.whole)
    {
        EXPECT_EQ(uploads.finished, 1);
        EXPECT_EQ(uploads.dataMessages, kData);
        device.SetSendKind(pkDevice::FT_FIRMWARE);
        device.SetSendName("firmware.syx");
        juce::String text;
        device.GetFirmwareCompleteText(text);
        EXPECT_EQ(notices[0], text);
        return;
    }
    EXPECT_EQ(uploads.finished, 0) << "the Kestrel was told an upload with " << uploads.dataMessages << " of " << kData
                                   << " data messages is whole";
    EXPECT_FALSE(notices[0].contains("COMPLETE")) << notices[0];
    EXPECT_TRUE(notices[0].contains("firmware")) << notices[0];
    EXPECT_TRUE(notices[0].contains("again")) << "says what to do: " << notices[0];
}

INSTANTIATE_TEST_SUITE_P(EachFault, FirmwareSendFault, ::testing::ValuesIn(kFirmwareFaults),
                         [](const ::testing::TestParamInfo<FirmwareFault>& param) { return param.param.name; });
