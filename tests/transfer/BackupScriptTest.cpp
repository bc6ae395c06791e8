/*
 * Checks a Kestrel backup from the choice to the file on disk, with no device attached. Connect
 * gives a KestrelDevice its facts; PrepareBackup then fixes the selection and the time, and
 * repeated NextBackupRequest calls walk the steps, filling one BackupRequestInfo with names, texts
 * and progress until they return null. The later tests take the file side by itself:
 * BackupFilePath picks a name, WriteFileSafely and BackupFileStream put the bytes in place through
 * a temporary file, and BackgroundDataSync works beside a writer that is still going.
 */
#include "SendBlocks.h"
#include "support/TempFolder.h"
#include "transfer/BackgroundDataSync.h"
#include "transfer/BackupFileStream.h"
#include "transfer/BackupFiles.h"
#include "transfer/KestrelDevice.h"
#include <functional>
#include <gtest/gtest.h>

using transfer::BACKUP_SELECTION;
using transfer::BackupRequestInfo;
using transfer::KestrelDevice;

namespace
{
// A Kestrel device object told it is connected: Mark I or Mark II at the firmware given.
void Connect(KestrelDevice& device, bool markII, int major)
{
    comm::FirmwareVersionInfo version;
    version.model = 16;
    version.major = static_cast<juce::uint32>(major);
    comm::DeviceInfoRecord info;
    // The memory size is the one fact that differs between the marks here. The minor version keeps
    // its default.
    info.values[4] = markII ? comm::DeviceInfoRecord::kLargeMemorySize : 512;
    device.SetDeviceInfo(16, version, info);
}

// Copies the bytes out, so the result does not depend on the message staying alive.
std::vector<juce::uint8> Bytes(const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    return { data, data + message.getRawDataSize() };
}

// The request's body: the bytes between the function code and the checksum.
std::vector<juce::uint8> Body(const comm::TransactionPtr& request)
{
    // Both iterators must come from the same vector, hence the local copy. Six bytes are dropped
    // in front and two behind, the checksum and the closing F7, so the message must be at least
    // eight bytes long.
    const auto bytes = Bytes(request->request);
    return { bytes.begin() + 6, bytes.end() - 2 };
}
}

// The steps run in a fixed order whatever the choice, and the unit decides which can run.
TEST(BackupScript, StepsFollowTheChoiceAndTheUnit)
{
    struct Case
    {
        const char* name;
        bool markII;
        int major;
        std::function<void(BACKUP_SELECTION&)> choose;
        juce::Array<int> steps;
    };
    const Case cases[] = {
        { "banks A and C with the system",
          false,
          32,
          [](BACKUP_SELECTION& s) { s.presetBank[0] = s.presetBank[2] = s.system = true; },
          { 11, 1, 3 } },
        { "everything of a Mark II",
          true,
          33,
          [](BACKUP_SELECTION& s) {
              s.presetBank.fill(true);
              s.system = s.editBuffer = s.userCabBank1 = s.userCabBank2 = s.userCabBankFR = s.namBank = true;
          },
          { 11, 10, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 16 } },
        { "second cab bank on a Mark I at 33",
          false,
          33,
          [](BACKUP_SELECTION& s) { s.userCabBank1 = s.userCabBank2 = true; },
          { 12 } },
        { "single cab of the second bank on a Mark I at 33",
          false,
          33,
          [](BACKUP_SELECTION& s) {
              // The part above 1024 names the bank: 3 is the second user bank, which this unit
              // does not have, so the script is empty. The next case uses 2, the first bank, and
              // gets its step.
              s.singleUserCab = true;
              s.userCabNumber = 3 * 1024 + 1;
          },
          {} },
        { "single cab of the first bank on a Mark I at 33",
          false,
          33,
          [](BACKUP_SELECTION& s) {
              s.singleUserCab = true;
              s.userCabNumber = 2 * 1024 + 1;
          },
          { 15 } },
        { "single items", true, 33, [](BACKUP_SELECTION& s) { s.singlePreset = s.singleNam = true; }, { 9, 17 } },
    };
    for (const auto& c : cases)
    {
        // A fresh device per case keeps one unit's facts out of the next.
        KestrelDevice device;
        Connect(device, c.markII, c.major);
        BACKUP_SELECTION selection;
        c.choose(selection);
        EXPECT_EQ(device.BackupScriptFor(selection), c.steps) << c.name;
    }
}

// Banks run 128 requests each, named by their letter, with the progress of each request; the system file comes
// first and the next step starts its count again.
TEST(BackupScript, BankRequestsTheirTextsAndFiles)
{
    KestrelDevice device;
    Connect(device, false, 32);
    BACKUP_SELECTION selection;
    selection.presetBank[0] = selection.presetBank[1] = selection.system = true;
    // juce::Time counts months from 0, so 11 is December and the names below carry 261214. The
    // time is passed in once, and the files of one backup share the stamp.
    device.PrepareBackup(selection, juce::Time(2026, 11, 14, 21, 5, 9));

    BackupRequestInfo info;
    auto request = device.NextBackupRequest(info);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetRequestFunction(), 0x43);
    EXPECT_EQ(info.fileName, "KS-261214-210509-system+gb+fc.syx");
    EXPECT_EQ(info.progressText, "System + Global Blocks + FC");
    // The system step is a single request, so it is finished as soon as it is handed out.
    EXPECT_TRUE(info.stepDone);

    for (int i = 0; i < 128; ++i)
    {
        request = device.NextBackupRequest(info);
        ASSERT_NE(request, nullptr);
        // The body starts with the bank and the preset within it, both from 0. One request brings
        // 18 replies, so requests and replies must not be counted alike.
        EXPECT_EQ(Body(request), (std::vector<juce::uint8> { 0, static_cast<juce::uint8>(i), 0 })) << i;
        EXPECT_EQ(request->GetExpectedReplies(), 18);
        EXPECT_EQ(info.stepDone, i == 127) << i;
    }
    // The info still describes the last request of bank A: index 127, the 128th of 128, which
    // makes the progress 1.0.
    EXPECT_EQ(info.fileName, "KS-261214-210509-bank-A.syx");
    EXPECT_EQ(info.progressText, "Bank A, patch 127 (128 of 128)");
    EXPECT_DOUBLE_EQ(info.progress, 1.0);

    // The patch number runs on across banks, to 128, while the count in brackets and the progress
    // start over at 1 of 128.
    request = device.NextBackupRequest(info);
    EXPECT_EQ(Body(request), (std::vector<juce::uint8> { 1, 0, 0 }));
    EXPECT_EQ(info.progressText, "Bank B, patch 128 (1 of 128)");
    EXPECT_EQ(info.fileName, "KS-261214-210509-bank-B.syx");
    EXPECT_DOUBLE_EQ(info.progress, 1.0 / 128.0);
    EXPECT_FALSE(info.stepDone);
}

// Single items are named after their content under the unit's prefix; the numbers the player typed become the
// device's locations.
TEST(BackupScript, SingleItemRequests)
{
    struct Case
    {
        const char* name;
        bool markII;
        std::function<void(BACKUP_SELECTION&)> choose;
        juce::uint8 function;
        std::vector<juce::uint8> body;
        const char* prefix;
        const char* text;
    };
    // Preset 300 is split into bank and place: 2 * 128 + 44. The edit buffer has no place of its
    // own and goes out with 0x7F as its bank.
    const Case cases[] = {
        { "preset 300",
          false,
          [](BACKUP_SELECTION& s) {
              s.singlePreset = true;
              s.presetNumber = 300;
          },
          0x03,
          { 2, 44, 1 },
          "KS-",
          "Preset" },
        { "edit buffer",
          true,
          [](BACKUP_SELECTION& s) { s.editBuffer = true; },
          0x03,
          { 0x7F, 0, 0 },
          "KSMk2-",
          "Preset" },
        { "Lumen cab 3",
          true,
          [](BACKUP_SELECTION& s) {
              // This cab is addressed by bank and slot, and the slot is sent counted from 0: slot
              // 3 becomes 2.
              s.singleUserCab = true;
              s.userCabNumber = 6 * 1024 + 3;
          },
          0x1A,
          { 6, 2, 0 },
          "KSMk2-",
          "Lumen(tm) User Cab" },
        { "cab 3 of bank 1",
          false,
          [](BACKUP_SELECTION& s) {
              // Here the whole number is sent less one: 2051 becomes 2050, split into 2 and 16,
              // since 16 * 128 + 2 = 2050. The low seven bits go first, because a SysEx data byte
              // cannot exceed 127.
              s.singleUserCab = true;
              s.userCabNumber = 2 * 1024 + 3;
          },
          0x19,
          { 2050 & 0x7F, 2050 >> 7 },
          "KS-",
          "User Cab" },
        { "NAM model 200",
          true,
          [](BACKUP_SELECTION& s) {
              // Model numbers start at 1 and the device's at 0, so 200 is sent as 199, split into
              // 71 and 1.
              s.singleNam = true;
              s.namNumber = 200;
          },
          0x1C,
          { 0, 199 & 0x7F, 199 >> 7 },
          "KSMk2-nam-",
          "NAM Model" },
    };
    for (const auto& c : cases)
    {
        KestrelDevice device;
        Connect(device, c.markII, 33);
        BACKUP_SELECTION selection;
        c.choose(selection);
        device.PrepareBackup(selection, juce::Time::getCurrentTime());
        BackupRequestInfo info;
        const auto request = device.NextBackupRequest(info);
        ASSERT_NE(request, nullptr) << c.name;
        EXPECT_EQ(request->GetRequestFunction(), c.function) << c.name;
        EXPECT_EQ(Body(request), c.body) << c.name;
        EXPECT_EQ(info.prefix, c.prefix) << c.name;
        // An empty file name tells that the name has to come from the received content; the prefix
        // is what BackupFilePath then puts before it.
        EXPECT_TRUE(info.fileName.isEmpty()) << c.name;
        EXPECT_EQ(info.progressText, c.text) << c.name;
        EXPECT_TRUE(info.stepDone) << c.name;
        // A single item is one request, and the script ends with null straight after it.
        EXPECT_EQ(device.NextBackupRequest(info), nullptr) << c.name;
    }
}

// The NAM bank runs as many requests as the unit has slots.
TEST(BackupScript, NamBankSizeFollowsTheUnit)
{
    for (const bool markII : { false, true })
    {
        KestrelDevice device;
        Connect(device, markII, 33);
        BACKUP_SELECTION selection;
        selection.namBank = true;
        device.PrepareBackup(selection, juce::Time::getCurrentTime());
        BackupRequestInfo info;
        int requests = 0;
        // Null ends the script, so this loop would not finish if the device kept handing out
        // requests.
        while (device.NextBackupRequest(info) != nullptr)
            ++requests;
        EXPECT_EQ(requests, markII ? 256 : 128);
    }
}

// A backup file takes the script's name or the content's, never half-written; a partial one says so.
TEST(BackupFiles, NamesAndPartialFiles)
{
    testsupport::TempFolder folder;
    const auto dir = folder.child("rcv");
    const auto preset = sendblocks::Presets(1);

    // A name from the script wins over the content. The partial mark goes before the extension,
    // and a name without one, as "odd" below, still ends in .syx.
    EXPECT_EQ(
        transfer::BackupFilePath(dir, "KS-1-bank-A.syx", "", preset.getData(), preset.getSize(), false).getFileName(),
        "KS-1-bank-A.syx");
    EXPECT_EQ(
        transfer::BackupFilePath(dir, "KS-1-bank-A.syx", "", preset.getData(), preset.getSize(), true).getFileName(),
        "KS-1-bank-A-partial.syx");
    EXPECT_EQ(transfer::BackupFilePath(dir, "odd", "", preset.getData(), preset.getSize(), true).getFileName(),
              "odd-partial.syx");
    // A message that yields no name of its own falls back to "Unnamed" behind the prefix. The
    // length is given explicitly, so the block holds these seven bytes and not the literal's
    // closing zero.
    juce::MemoryBlock foreign("\xF0\x01\x02\x03\x04\x05\xF7", 7);
    EXPECT_EQ(transfer::BackupFilePath(dir, "", "KS-", foreign.getData(), foreign.getSize(), false).getFileName(),
              "KS-Unnamed.syx");

    // Asking for a path reserves nothing: the same name comes back until a file exists there.
    // After the write below, the next ask has to step aside to "(2)".
    const auto first = transfer::BackupFilePath(dir, "", "KS-", foreign.getData(), foreign.getSize(), false);
    EXPECT_TRUE(transfer::WriteFileSafely(first, foreign.getData(), foreign.getSize()).isEmpty());
    EXPECT_EQ(transfer::BackupFilePath(dir, "", "KS-", foreign.getData(), foreign.getSize(), false).getFileName(),
              "KS-Unnamed(2).syx");
    juce::MemoryBlock read;
    ASSERT_TRUE(first.loadFileAsData(read));
    EXPECT_EQ(read, foreign);
    // Only the file itself is left: its temporary sibling is gone.
    EXPECT_EQ(dir.getNumberOfChildFiles(juce::File::findFiles), 1);

    // A file where the folder should be: the error is told and nothing is written.
    const auto blocked = folder.child("blocked");
    // A plain file cannot hold children, so creating anything beneath it fails on whichever
    // account the tests run.
    ASSERT_TRUE(blocked.replaceWithText("x"));
    EXPECT_FALSE(
        transfer::WriteFileSafely(blocked.getChildFile("a.syx"), foreign.getData(), foreign.getSize()).isEmpty());
}

// A backup file written while the backup runs: the target keeps its old bytes until the whole file is moved over
// it, and no temporary file is left whatever the end (committed, discarded, the folder changed or missing).
TEST(BackupFiles, StreamedFileReplacesTheTargetOnlyWhenWhole)
{
    testsupport::TempFolder folder;
    const auto dir = folder.child("rcv");
    ASSERT_TRUE(dir.createDirectory());
    const auto target = dir.getChildFile("KS-1-bank-A.syx");
    ASSERT_TRUE(target.replaceWithText("old"));
    // Counting files shows leftovers whatever the temporary file is called.
    const auto filesIn = [](const juce::File& in) { return in.getNumberOfChildFiles(juce::File::findFiles); };

    juce::MemoryOutputStream data;
    transfer::BackupFileStream stream;
    data.write("\xF0\x01\xF7", 3);
    // CatchUp gets the whole stream again on each call and has to add just what is new; repeating
    // the first 3 bytes would break the comparison after Commit.
    stream.CatchUp(dir, data);
    // The old target and the temporary file lie in the same folder.
    EXPECT_EQ(filesIn(dir), 2);
    data.write("\xF0\x02\x03\xF7", 4);
    stream.CatchUp(dir, data);
    EXPECT_EQ(target.loadFileAsString(), "old");
    // These last 3 bytes are not followed by a CatchUp, so Commit has to write them itself before
    // the move. The file then holds 3 + 4 + 3 = 10 bytes.
    data.write("\xF0\x04\xF7", 3);
    ASSERT_TRUE(stream.Commit(target, data));
    juce::MemoryBlock read;
    ASSERT_TRUE(target.loadFileAsData(read));
    EXPECT_EQ(read, data.getMemoryBlock());
    EXPECT_EQ(filesIn(dir), 1);

    struct Case
    {
        const char* name;
        std::function<void(transfer::BackupFileStream&, const juce::MemoryOutputStream&)> run;
    };
    const auto other = folder.child("other");
    ASSERT_TRUE(other.createDirectory());
    // Each case ends without a commit that succeeds, so the target must keep the 10 bytes written
    // above.
    const Case cases[] = {
        { "discarded",
          [&](auto& s, auto& d) {
              s.CatchUp(dir, d);
              s.Discard();
          } },
        { "streamed to another folder",
          [&](auto& s, auto& d) {
              // The bytes were streamed into one folder and the target lies in another, so Commit
              // refuses and the target stays as it was.
              s.CatchUp(other, d);
              EXPECT_FALSE(s.Commit(target, d));
          } },
        { "folder missing",
          [&](auto& s, auto& d) {
              s.CatchUp(folder.child("gone"), d);
              EXPECT_FALSE(s.Commit(target, d));
          } },
        { "nothing written", [&](auto& s, auto&) { EXPECT_FALSE(s.Commit(target, juce::MemoryOutputStream())); } },
        { "owner gone",
          [&](auto&, auto& d) {
              // The inner stream dies at the end of the lambda without Discard, so its destructor
              // has to remove the temporary file.
              transfer::BackupFileStream gone;
              gone.CatchUp(dir, d);
          } },
    };
    // These bytes differ from the committed ones, so a target replaced by mistake would show.
    juce::MemoryOutputStream otherBytes;
    otherBytes.write("\xF0\x05\xF7", 3);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        transfer::BackupFileStream s;
        c.run(s, otherBytes);
        // A failed Commit may be followed by Discard, and so may an earlier Discard; clearing up
        // comes before the files are counted.
        s.Discard();
        juce::MemoryBlock kept;
        ASSERT_TRUE(target.loadFileAsData(kept));
        EXPECT_EQ(kept, data.getMemoryBlock());
        EXPECT_EQ(filesIn(dir), 1);
        EXPECT_EQ(filesIn(other), 0);
    }
}

// The early sync runs beside the writer: asks made faster than the disk syncs, a file removed under it, or a file
// that never opened all end at once when the owner goes, and the bytes stay what the writer wrote.
TEST(BackupFiles, EarlySyncBesideTheWriterEndsWhenItsOwnerGoes)
{
    testsupport::TempFolder folder;
    const auto file = folder.child("stream.part");
    juce::MemoryOutputStream expected;
    {
        // The sync is declared after the stream and so goes first, while the file is still open.
        // The file is read once both are gone.
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        transfer::BackgroundDataSync sync(file);
        for (int chunk = 0; chunk < 64; ++chunk)
        {
            // Both streams get the same writeString call, which adds a closing zero, so chunk 0
            // takes 7 + 4000 + 1 = 4008 bytes in each.
            const juce::String text = "chunk " + juce::String(chunk) + juce::String::repeatedString("x", 4000);
            out.writeString(text);
            expected.writeString(text);
            // The flush empties the stream's own buffer into the file first; a sync asked for
            // before that would miss this chunk.
            out.flush();
            sync.Request();
        }
    }
    juce::MemoryBlock written;
    ASSERT_TRUE(file.loadFileAsData(written));
    EXPECT_EQ(written, expected.getMemoryBlock());
    {
        transfer::BackgroundDataSync removed(file);
        // The file goes after the sync object was made for it, so the request meets a path that no
        // longer exists.
        ASSERT_TRUE(file.deleteFile());
        removed.Request();
    }
    // No check follows: what counts is that the request and the destructor at the end of the test
    // both return.
    transfer::BackgroundDataSync never(folder.child("missing.part"));
    never.Request();
}
