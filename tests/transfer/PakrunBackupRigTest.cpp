#include "TransferWindowRig.h"
#include "support/QuietXErrors.h"
#include "transfer/KestrelBackupDialog.h"
#include "transfer/PakrunDialogWindow.h"

using transfer::KestrelBackupDialog;
using transfer::PakrunDialog;

namespace
{
// The transfer window in receive mode; the player's choices go into the backup panel's widgets, time runs in
// steps of 10 ms.
class BackupRig : public transferrig::TransferWindowRig
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TransferWindowRig::SetUp());
        RecordSheets();
    }

    // Opens the window on the emulated unit, in receive mode with the receive folder given.
    void Open(bool markII, const juce::File& receiveFolder)
    {
        Device().SetMarkII(markII);
        device.CreatePanels(&skin, sheetContext, nullptr);
        OpenOnTheKestrel(Links());
        dialog->SetSendMode(false);
        dialog->SetReceiveFolder(receiveFolder);
        ASSERT_TRUE(RunUntil([&] { return dialog->IsIdentified() && device.IsNamSupported(); }, 400));
        ASSERT_TRUE(RunUntil([&] { return FindWidget("btnBegin")->isEnabled(); }, 20));
    }

    // The 1-based number of the current request within its step ("(6 of 128)" gives 6); 0 for none.
    int RequestIndex() const
    {
        return dialog->Backup().GetBackupRequestText().fromLastOccurrenceOf("(", false, false).getIntValue();
    }

    juce::Component* FindWidget(const char* name) { return dialog->FindWidget(name); }
    KestrelBackupDialog& Panel() { return *dynamic_cast<KestrelBackupDialog*>(device.GetBackupPanel()); }

    juce::ToggleButton& Toggle(const char* name)
    {
        auto* toggle = dynamic_cast<juce::ToggleButton*>(Panel().FindPart(name));
        EXPECT_NE(toggle, nullptr) << name;
        return *toggle;
    }

    // Steps of 10 ms: the backup's fast poll each step, the window's tick every tenth.
    bool RunUntil(const std::function<bool()>& done, int steps)
    {
        for (int step = 0; step < steps; ++step)
        {
            if (done())
                return true;
            if (step % 10 == 0)
                dialog->Tick();
            else
                dialog->Backup().RunBackupPoll();
            testsupport::WaitUntilEngineIdle(*engine, idleLimitMs);
            if (idleLimitMs < kAnswerWaitMs)
                testsupport::WaitUntilTakenIn(*engine, backend->Device(1));
            if (step % 10 == 0)
                juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            clock.Advance(10);
        }
        return done();
    }

    // Begin, the choice made on the panel, OK; the notice that ends the backup ("no end" when none comes).
    juce::String Backup(const std::function<void()>& choose, const std::function<void()>& during = {})
    {
        notices.clear();
        dialog->StartTransfer();
        if (!dialog->IsBackupPanelShown())
            return "no panel";
        Panel().SetAll(0);
        choose();
        Panel().buttonClicked(Panel().FindFrameButton("OK"));
        const bool ended = RunUntil(
            [&] {
                if (during)
                    during();
                return !notices.isEmpty() && !dialog->IsBusy();
            },
            20000);
        return ended ? notices[0] : juce::String("no end");
    }

    // The notice at the end of a backup that wrote one file.
    static juce::String SavedOne(const juce::File& file)
    {
        return "Backup complete.\nSaved as " + file.getFileName() + "\nin "
               + file.getParentDirectory().getFullPathName() + ".";
    }

    juce::Array<juce::File> Files(const juce::File& dir) const
    {
        auto files = dir.findChildFiles(juce::File::findFiles, false, "*");
        files.sort();
        return files;
    }

    // How long a step waits for the unit's answer; short while no answer is to come (the unit is made to answer
    // nothing, or a dropped reply's request waits out its timeout), and each step then waits only until the unit
    // has taken in what was sent.
    static constexpr juce::uint32 kAnswerWaitMs = 250;
    juce::uint32 idleLimitMs = kAnswerWaitMs;
};

int CountOf(const juce::MemoryBlock& block, juce::uint8 function)
{
    int count = 0;
    const auto* bytes = static_cast<const juce::uint8*>(block.getData());
    for (size_t i = 0; i + 5 < block.getSize(); ++i)
        if (bytes[i] == 0xF0 && bytes[i + 5] == function)
            ++count;
    return count;
}
}

// Escape (or the close button) in the middle of a backup asks first: kept going, the window stays and the backup
// runs on; stopped, the backup is cancelled with the partial file written, and the window closes.
TEST_F(BackupRig, EscapeDuringABackupAsksFirst)
{
    testsupport::InstallQuietXErrorHandler();
    const auto dir = folder.child("rcv");
    Open(false, dir);
    transfer::PakrunDialogWindow window(*dialog, nullptr);
    window.setVisible(true);
    bool asked = false, keptGoing = false;
    juce::String question;
    const auto result = Backup([&] { Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification); },
                               [&] {
                                   if (asked || RequestIndex() < 3)
                                       return;
                                   asked = true;
                                   sheets.clear();
                                   answer = 0;
                                   EXPECT_TRUE(window.escapeKeyPressed());
                                   question = sheets.joinIntoString(" | ");
                                   keptGoing = window.isVisible() && dialog->IsBusy();
                                   answer = 1;
                                   window.escapeKeyPressed();
                               });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(question.contains("A backup is being received")) << question;
    EXPECT_TRUE(keptGoing);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(result, "Backup has been cancelled.\nPartial backup file written to disk.");
    const auto files = Files(dir);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].getFileName().endsWith("-bank-A-partial.syx"));
    window.clearContentComponent();
}

// Banks A and C and the system area: three files named by the unit and the start time; bank A sent back
// through the send path leaves the unit's bank as it was.
TEST_F(BackupRig, BanksAndSystemGoToTheirFilesAndComeBackIdentical)
{
    const auto dir = folder.child("rcv");
    Open(false, dir);
    const auto result = Backup([&] {
        Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification);
        Toggle("PresetBankCToggle").setToggleState(true, juce::dontSendNotification);
        Toggle("SystemToggle").setToggleState(true, juce::dontSendNotification);
    });
    const auto files = Files(dir);
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(result, "Backup complete.\n3 files saved in " + dir.getFullPathName() + ":\n" + files[0].getFileName()
                          + "\n" + files[1].getFileName() + "\n" + files[2].getFileName());
    EXPECT_TRUE(files[0].getFileName().startsWith("KS-"));
    EXPECT_TRUE(files[0].getFileName().endsWith("-bank-A.syx"));
    EXPECT_TRUE(files[1].getFileName().endsWith("-bank-C.syx"));
    EXPECT_TRUE(files[2].getFileName().endsWith("-system+gb+fc.syx"));
    juce::MemoryBlock bankA;
    ASSERT_TRUE(files[0].loadFileAsData(bankA));
    EXPECT_EQ(CountOf(bankA, 0x77), 128);
    EXPECT_EQ(CountOf(bankA, 0x79), 128);
    juce::MemoryBlock system;
    ASSERT_TRUE(files[2].loadFileAsData(system));
    EXPECT_EQ(CountOf(system, 0x51), 1);

    // The bank goes back to bank A through the send path, then is backed up again: the same bytes.
    sheetContext.script = [](transfer::pkSheet& sheet) {
        if (auto* banks = FindBanks(sheet))
            banks->setSelectedId(1, juce::sendNotificationSync);
        return 1;
    };
    dialog->SetSendMode(true);
    dialog->filesDropped(juce::StringArray(files[0].getFullPathName()), 10, 10);
    ASSERT_FALSE(dialog->GetSendData().isEmpty());
    notices.clear();
    dialog->StartTransfer();
    ASSERT_TRUE(RunUntil(
        [&] {
            engine->GetMultiMsgSender().Step();
            return !notices.isEmpty() && !dialog->IsBusy();
        },
        20000))
        << notices.joinIntoString("|") << dialog->IsBusy();
    EXPECT_TRUE(notices[0].contains("TRANSFER COMPLETE")) << notices[0];
    Device().WithState([](emulator::DeviceState& state) {
        for (int i = 0; i < 128; ++i)
            EXPECT_TRUE(state.presets[static_cast<size_t>(i)].uploadedDump.has_value()) << i;
    });
    dialog->SetSendMode(false);
    const auto again = folder.child("again");
    dialog->SetReceiveFolder(again);
    ASSERT_TRUE(RunUntil([&] { return FindWidget("btnBegin")->isEnabled(); }, 20));
    const auto againResult =
        Backup([&] { Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification); });
    ASSERT_EQ(Files(again).size(), 1);
    EXPECT_EQ(againResult, SavedOne(Files(again)[0]));
    juce::MemoryBlock bankAAgain;
    ASSERT_TRUE(Files(again)[0].loadFileAsData(bankAAgain));
    EXPECT_EQ(bankAAgain, bankA);
}

// A panel's request for the send page closes the backup selection (which no longer answers for the window) and
// leaves the window in send mode with the Send tab's page live again.
// The bar under the steps moves with a bank backup as the player sees it painted, and the line above it tells
// which preset is being read.
TEST_F(BackupRig, TheProgressBarFollowsTheBackup)
{
    ASSERT_NO_FATAL_FAILURE(Open(false, folder.child("received")));
    double shown = 0.0;
    juce::String line;
    const auto result = Backup([&] { Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification); },
                               [&] {
                                   if (dialog->IsBusy() && RequestIndex() > 32)
                                   {
                                       shown = juce::jmax(shown, PaintedProgress());
                                       if (auto* label = dynamic_cast<juce::Label*>(FindWidget("labelProgress")))
                                           line = label->getText();
                                   }
                               });
    EXPECT_TRUE(result.startsWith("Backup complete.")) << result;
    EXPECT_GT(shown, 0.2) << "the bar stayed empty while a quarter of the bank came";
    EXPECT_TRUE(line.contains("Bank A")) << line;
}

// A step of one request answered by many replies (a single preset) has no share of its own: the line tells how
// many of its replies came and the bar follows them. The unit answers one reply short, so the request waits there
// and the count can be read; then the unit answers whole again, and the re-sent request completes the backup.
TEST_F(BackupRig, AOneRequestStepCountsItsReplies)
{
    ASSERT_NO_FATAL_FAILURE(Open(false, folder.child("received")));
    auto& faults = backend->Device(1).Faults();
    auto& tally = Device().Tally();
    faults.shortDumps = true;
    int received = -1, expected = -1, sendsWhenRead = -1;
    double share = -1.0;
    const auto result = Backup(
        [&] {
            Toggle("PresetToggle").setToggleState(true, juce::dontSendNotification);
            Panel().SetBackupMode(false, true, false, false);
        },
        [&] {
            // Nothing is to come between the short answer and the re-send.
            if (sendsWhenRead >= 0)
                idleLimitMs = tally.Total() == sendsWhenRead ? 1 : kAnswerWaitMs;
            auto* label = dynamic_cast<juce::Label*>(FindWidget("labelProgress"));
            if (expected > 0 || !dialog->IsBusy() || label == nullptr || !label->getText().startsWith("Preset"))
                return;
            const auto count = label->getText().fromLastOccurrenceOf("(", false, false);
            const int got = count.getIntValue();
            const int of = count.fromFirstOccurrenceOf(" of ", false, false).getIntValue();
            if (!count.contains(" of ") || got + 1 < of)
                return; // replies still coming
            received = got;
            expected = of;
            share = dialog->Backup().GetProgress();
            faults.shortDumps = false;
            sendsWhenRead = tally.Total();
        });
    idleLimitMs = kAnswerWaitMs;
    EXPECT_TRUE(result.startsWith("Backup complete.")) << result;
    ASSERT_GT(expected, 1) << "the line never counted the replies";
    EXPECT_EQ(received, expected - 1);
    EXPECT_DOUBLE_EQ(share, received / static_cast<double>(expected));
}

TEST_F(BackupRig, ShowSendModeClosesTheSelection)
{
    Open(false, folder.child("rcv"));
    dialog->StartTransfer();
    ASSERT_TRUE(dialog->IsBackupPanelShown());
    dialog->Tick();
    EXPECT_FALSE(FindWidget("btnTabSend")->isEnabled());

    dialog->panelShowSendMode();
    EXPECT_FALSE(dialog->IsBackupPanelShown());
    EXPECT_EQ(Panel().getParentComponent(), nullptr);
    EXPECT_TRUE(dialog->IsSendMode());
    dialog->Tick();
    EXPECT_TRUE(FindWidget("btnTabRecv")->isEnabled());
    EXPECT_TRUE(FindWidget("btnTabSend")->isEnabled());
    EXPECT_TRUE(FindWidget("btnBrowse")->isEnabled());
    // Nothing to send yet: Begin waits for a file instead of opening a backup.
    EXPECT_FALSE(FindWidget("btnBegin")->isEnabled());
    EXPECT_FALSE(dialog->IsBusy());
}

// Every way a backup can end: a reply dropped for good, a cancel, a folder that cannot be written.
TEST_F(BackupRig, RetriesCancelAndWriteErrors)
{
    const auto dir = folder.child("rcv");
    Open(false, dir);
    auto& faults = backend->Device(1).Faults();
    auto& tally = Device().Tally();

    // From about the fifth preset of bank A on the unit answers nothing: four sends of that request, each re-send
    // at least 1501 ms after the failure that caused it (3000 ms of silence), then the partial file with the
    // presets before it. (The window's own 2 ms poll may run ahead of the test's steps.) The unit stops answering
    // only once it has answered everything sent so far, so the first request it ignores is counted as a send.
    std::vector<juce::int64> sends;
    int lastTotal = -1;
    const auto result = Backup([&] { Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification); },
                               [&] {
                                   if (RequestIndex() >= 5 && !faults.dropReplies)
                                   {
                                       testsupport::WaitUntilEngineIdle(*engine, 20000);
                                       faults.dropReplies = true;
                                       idleLimitMs = 1;
                                       lastTotal = tally.Total();
                                   }
                                   if (lastTotal >= 0 && tally.Total() != lastTotal)
                                   {
                                       lastTotal = tally.Total();
                                       sends.push_back(clock.NowMs());
                                   }
                               });
    faults.dropReplies = false;
    idleLimitMs = kAnswerWaitMs;
    const int failed = RequestIndex() - 1;
    EXPECT_GE(failed, 4);
    EXPECT_EQ(result, juce::String::formatted("Message timeout: Bank A, patch %d (%d of 128)", failed, failed + 1)
                          + "\nPartial backup file written to disk.");
    ASSERT_EQ(sends.size(), 4u);
    for (size_t i = 1; i < sends.size(); ++i)
        EXPECT_GE(sends[i] - sends[i - 1], 3000 + 1501) << i;
    auto files = Files(dir);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].getFileName().endsWith("-bank-A-partial.syx"));
    juce::MemoryBlock partial;
    ASSERT_TRUE(files[0].loadFileAsData(partial));
    EXPECT_EQ(CountOf(partial, 0x77), failed);
    files[0].deleteFile();

    // A single dropped reply is re-sent and the backup goes on. Between the drop and the re-send nothing is to
    // come.
    const int before = tally.Total();
    faults.dropOneAfter = 0;
    const auto resent = Backup([&] { Toggle("SystemToggle").setToggleState(true, juce::dontSendNotification); },
                               [&] {
                                   const bool awaitingResend =
                                       faults.dropOneAfter.load() < 0 && tally.Total() - before == 1;
                                   idleLimitMs = awaitingResend ? 1 : kAnswerWaitMs;
                               });
    idleLimitMs = kAnswerWaitMs;
    EXPECT_EQ(tally.Total() - before, 2);
    ASSERT_EQ(Files(dir).size(), 1);
    EXPECT_EQ(resent, SavedOne(Files(dir)[0]));
    Files(dir)[0].deleteFile();

    // Cancel in the middle of a bank: the presets so far go to a partial file.
    EXPECT_EQ(Backup([&] { Toggle("PresetBankBToggle").setToggleState(true, juce::dontSendNotification); },
                     [&] {
                         if (RequestIndex() >= 11)
                             dialog->CancelTransfer();
                     }),
              "Backup has been cancelled.\nPartial backup file written to disk.");
    files = Files(dir);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].getFileName().endsWith("-bank-B-partial.syx"));
    ASSERT_TRUE(files[0].loadFileAsData(partial));
    EXPECT_GE(CountOf(partial, 0x77), 10);
    EXPECT_LT(CountOf(partial, 0x77), 128);
    files[0].deleteFile();

    // The window closed in the middle of a bank: what was on its way to disk is not left in the folder.
    notices.clear();
    dialog->StartTransfer();
    ASSERT_TRUE(dialog->IsBackupPanelShown());
    Panel().SetAll(0);
    Toggle("PresetBankDToggle").setToggleState(true, juce::dontSendNotification);
    Panel().buttonClicked(Panel().FindFrameButton("OK"));
    ASSERT_TRUE(RunUntil([&] { return RequestIndex() >= 6; }, 2000));
    dialog.reset();
    EXPECT_EQ(Files(dir).size(), 0);
    Open(false, dir);

    // A receive folder that cannot be made: the error ends the backup, never "Backup complete.".
    const auto blocked = folder.child("blocked");
    ASSERT_TRUE(blocked.replaceWithText("a file, not a folder"));
    dialog->SetReceiveFolder(blocked.getChildFile("rcv"));
    const auto error = Backup([&] { Toggle("SystemToggle").setToggleState(true, juce::dontSendNotification); });
    EXPECT_TRUE(error.startsWith("Could not create the folder")) << error;
    EXPECT_FALSE(dialog->Backup().IsBackupBusy());
}

// Single presets are named after themselves, never over each other; a Mark II names its files "KSMk2-" and
// backs up 256 NAM slots.
TEST_F(BackupRig, SinglePresetsAndMarkII)
{
    const auto dir = folder.child("rcv");
    Open(true, dir);
    Device().WithState([](emulator::DeviceState& state) {
        state.presets[3].name = "Lead";
        state.presets[7].name = "Lead";
    });
    for (const auto& [number, name] : { std::pair<int, const char*> { 3, "KSMk2-Lead.syx" },
                                        std::pair<int, const char*> { 7, "KSMk2-Lead(2).syx" } })
        EXPECT_EQ(Backup([&] {
                      Toggle("PresetToggle").setToggleState(true, juce::dontSendNotification);
                      Panel().SetBackupMode(false, true, false, false);
                      auto* field = dynamic_cast<transfer::LUMSpinControl*>(Panel().FindPart("PresetSpinControl"));
                      field->SetValue(number);
                  }),
                  SavedOne(dir.getChildFile(name)));
    auto files = Files(dir);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].getFileName(), "KSMk2-Lead(2).syx");
    EXPECT_EQ(files[1].getFileName(), "KSMk2-Lead.syx");
    for (auto& file : files)
        file.deleteFile();

    const auto namResult = Backup([&] { Toggle("NamBankToggle").setToggleState(true, juce::dontSendNotification); });
    files = Files(dir);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(namResult, SavedOne(files[0]));
    EXPECT_TRUE(files[0].getFileName().startsWith("KSMk2-"));
    EXPECT_TRUE(files[0].getFileName().endsWith("-nam-bank.syx"));
    juce::MemoryBlock bank;
    ASSERT_TRUE(files[0].loadFileAsData(bank));
    EXPECT_EQ(CountOf(bank, 0x54), 256);
}

// A backup of bank A meets a fault of the unit from its sixth preset on. Whatever the fault, the backup ends with
// a notice within the engine's request time-out (and the re-sends it allows) of the fault, and the file on disk
// holds exactly what the notice says: the whole bank, or the presets before the one named. A port that vanished
// and came back backs up the whole bank again. No hidden temporary file is left in the folder.
TEST_F(BackupRig, ABackupMeetingAFaultEndsInTimeAndKeepsWhatCame)
{
    const auto dir = folder.child("rcv");
    Open(false, dir);
    auto& unit = backend->Device(1);
    struct Case
    {
        const char* name;
        std::function<void()> apply;
        std::function<void()> mend;
        bool complete; // the whole bank still comes
        juce::int64 endWithinMs; // of the clock after the fault
        const char* notice; // how the notice begins
    };
    // A unit answering short: four sends of 3000 ms each, with 1501 ms between them; a vanished port: the time-out
    // of the request under way. Each with a second of the window's ticks.
    const Case cases[] = {
        { "port vanishing", [&] { unit.SetVanished(true); }, [&] { unit.SetVanished(false); }, false, 3000 + 1000,
          "The device was disconnected during the backup, at Bank A, patch " },
        { "short dumps", [&] { unit.Faults().shortDumps = true; }, [&] { unit.Faults().Clear(); }, false,
          4 * 3000 + 3 * 1501 + 1000, "Message timeout: Bank A, patch " },
        { "slow replies", [&] { unit.Faults().replyDelayMs = 150; }, [&] { unit.Faults().Clear(); }, true, 0,
          "Backup complete." },
    };
    // A crashed earlier run left its temporary file behind.
    ASSERT_TRUE(dir.createDirectory());
    ASSERT_TRUE(dir.getChildFile(".pakrun-backup.part").replaceWithText("left by a crash"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        juce::int64 faultAt = -1;
        const auto result =
            Backup([&] { Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification); },
                   [&] {
                       if (faultAt < 0 && RequestIndex() >= 6)
                       {
                           testsupport::WaitUntilEngineIdle(*engine, 20000);
                           c.apply();
                           // No answer is due before the clock moves on.
                           idleLimitMs = 1;
                           faultAt = clock.NowMs();
                       }
                   });
        idleLimitMs = kAnswerWaitMs;
        const auto endedAt = clock.NowMs();
        ASSERT_GE(faultAt, 0);
        EXPECT_TRUE(result.startsWith(c.notice)) << result;
        const auto files = Files(dir);
        ASSERT_EQ(files.size(), 1);
        juce::MemoryBlock saved;
        ASSERT_TRUE(files[0].loadFileAsData(saved));
        if (c.complete)
        {
            EXPECT_EQ(result,
                      "Backup complete.\nSaved as " + files[0].getFileName() + "\nin " + dir.getFullPathName() + ".");
            EXPECT_EQ(CountOf(saved, 0x77), 128);
        }
        else
        {
            EXPECT_LE(endedAt - faultAt, c.endWithinMs);
            const int patch = result.fromFirstOccurrenceOf("Bank A, patch ", false, false).getIntValue();
            EXPECT_TRUE(result.contains("(" + juce::String(patch + 1) + " of 128)")) << result;
            EXPECT_TRUE(result.contains("Partial backup file written to disk.")) << result;
            EXPECT_TRUE(files[0].getFileName().endsWith("-bank-A-partial.syx"));
            EXPECT_EQ(CountOf(saved, 0x77), patch) << "the presets before the one named, and only those";
        }
        EXPECT_EQ(dir.findChildFiles(juce::File::findFiles, false, ".pakrun-backup*").size(), 0);
        files[0].deleteFile();
        c.mend();
        ASSERT_TRUE(RunUntil([&] { return dialog->IsIdentified() && FindWidget("btnBegin")->isEnabled(); }, 2000));
    }
    const auto wholeResult =
        Backup([&] { Toggle("PresetBankAToggle").setToggleState(true, juce::dontSendNotification); });
    ASSERT_EQ(Files(dir).size(), 1);
    EXPECT_EQ(wholeResult,
              "Backup complete.\nSaved as " + Files(dir)[0].getFileName() + "\nin " + dir.getFullPathName() + ".");
    juce::MemoryBlock whole;
    ASSERT_TRUE(Files(dir)[0].loadFileAsData(whole));
    EXPECT_EQ(CountOf(whole, 0x77), 128);

    // Killed in the middle of a backup, the tool finds its temporary file at its next start and removes it.
    dialog.reset();
    ASSERT_TRUE(dir.getChildFile(".pakrun-backup.part").replaceWithText("left by a kill"));
    Open(false, dir);
    EXPECT_FALSE(dir.getChildFile(".pakrun-backup.part").exists());
}
