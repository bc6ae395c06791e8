#include "DrivenEditor.h"
#include "TransferToolWay.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <vector>

using editortest::DrivenRun;

// An hour (CORVANE_SOAK_MINUTES) of a scripted player on the running editor against the emulated Kestrel, whose
// misbehaviour changes every minute: its ports vanishing and coming back, refused acknowledgements, short dumps,
// a dropped reply, slow replies. The player changes presets and scenes, turns knobs, moves blocks, renames and
// saves a preset in Manage Presets and backs up a bank with the transfer tool. Whatever a save or a backup
// reported as done must be on the emulated Kestrel or on disk afterwards; the editor's resident memory after
// the first ten minutes may not grow by more than a tenth; the editor must still run.
namespace soak
{
constexpr int kActionLimitMs = 20000;
constexpr int kReadyLimitMs = 5000;
constexpr int kJobLimitMs = 180000;
constexpr auto kManagePresets = "1302";
constexpr auto kNextPreset = "1123";
const juce::String kSavedColour { "FF529E61" };

struct Phase
{
    const char* name;
    const char* fault; // a "device emulator fault" switch, or nullptr
    const char* value;
    bool vanished;
};

// Each phase lasts a minute; the calm one comes back between faults, so every action meets a working device too.
const Phase kPhases[] = {
    { "calm", nullptr, nullptr, false }, { "slow replies", "delay", "150", false },
    { "calm", nullptr, nullptr, false }, { "a dropped reply", "drop-one", "40", false },
    { "calm", nullptr, nullptr, false }, { "refused acknowledgements", "refuse-acks", "1", false },
    { "calm", nullptr, nullptr, false }, { "short dumps", "short-dumps", "1", false },
    { "calm", nullptr, nullptr, false }, { "ports vanished", nullptr, nullptr, true },
};

long ResidentKilobytes(pid_t pid)
{
    const auto status = juce::File("/proc/" + juce::String(pid) + "/status").loadFileAsString();
    for (const auto& line : juce::StringArray::fromLines(status))
        if (line.startsWith("VmRSS:"))
            return line.fromFirstOccurrenceOf(":", false, false).trim().getLargeIntValue();
    return -1;
}

long MedianOf(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Minutes()
{
    const char* minutes = std::getenv("CORVANE_SOAK_MINUTES");
    return minutes != nullptr && std::atoi(minutes) > 0 ? std::atoi(minutes) : 60;
}

class SoakRun : public DrivenRun
{
protected:
    // Gives the input once its component or command takes input, as a player waits for the screen; a refusal is
    // part of the soak (the editor disables what it cannot do while the device is away or slow). A request refused
    // as not ready gave no input.
    bool Try(const juce::StringArray& words)
    {
        driver::Reply reply;
        driver.Poll(
            [&] {
                reply = driver.Ask(words, kActionLimitMs);
                return reply.ok || !reply.problem.startsWith("not ready");
            },
            kReadyLimitMs);
        ++(reply.ok ? m_done : m_refused);
        if (!reply.ok)
            ++m_refusals[words[0] + " " + words[1] + ": " + reply.problem.upToFirstOccurrenceOf(":", false, false)];
        return reply.ok;
    }

    void EnterPhase(const Phase& phase)
    {
        Act({ "device", "emulator", "faults-clear" });
        Act({ "device", "emulator", "vanish", phase.vanished ? "1" : "0" });
        if (phase.fault != nullptr)
            Act({ "device", "emulator", "fault", phase.fault, phase.value });
        std::cout << "soak: " << phase.name << "\n" << std::flush;
    }

    void PlayerRound(int round)
    {
        Try({ "click", "bar.scene." + juce::String(round % 8) });
        if (driver.Ask({ "enabled", kNextPreset }).Value() == "1")
            Try({ "command", kNextPreset });
        const auto amp = Device({ "cell", "2", "3" });
        if (Try({ "click", "grid.cell.r2c3" }) && amp.isNotEmpty() && amp != "0")
            Try({ "drag", "param." + amp + ".0", "0", round % 2 == 0 ? "-30" : "30" });
        // A block moves to the empty cell above it and back on the next round.
        if (round % 2 == 0)
            Try({ "drag", "grid.cell.r2c1", "grid.cell.r1c1" });
        else
            Try({ "drag", "grid.cell.r1c1", "grid.cell.r2c1" });
    }

    // Renames preset 5 in Manage Presets and saves it; when the manager showed it saved, the emulated Kestrel
    // must hold the name.
    void ManagerSave(int round)
    {
        if (driver.Ask({ "enabled", kManagePresets }).Value() != "1" || !Try({ "command", kManagePresets }))
            return;
        const juce::String list = "manager.list", cell = "manager.list.cell.5";
        if (!driver.WaitFor(
                cell, "text", [](const juce::String& name) { return name.trim().isNotEmpty(); }, kActionLimitMs)
            || !driver.WaitForValue(list, "enabled", "1", kActionLimitMs) || !Try({ "click", cell })
            || !driver.WaitForValue(list, "selected", "5", kActionLimitMs) || !Try({ "key", list, "F2" })
            || !driver.WaitForValue(cell + ".name", "focused", "1", kActionLimitMs))
            return CloseManager();
        const juce::String name = "Soak " + juce::String(round);
        Try({ "key", "-", "ctrl + A" });
        Try({ "type", "-", name });
        Try({ "key", "-", "return" });
        if (driver.WaitFor(
                cell, "text", [&](const juce::String& shown) { return shown.trim() == name; }, kActionLimitMs)
            && Try({ "click", "manager.btnSave" }))
        {
            const bool saved = driver.WaitForValue(cell, "numbercolour", kSavedColour, kJobLimitMs)
                               && driver.WaitForValue(list, "enabled", "1", kJobLimitMs)
                               && driver.Get("modal", "showing") != "1";
            if (saved)
            {
                ++m_savesReported;
                m_savedNames[5] = name;
                EXPECT_EQ(Device({ "emulator", "stored-name", "5" }), name)
                    << "the manager showed preset 5 saved as " << name << " but the Kestrel holds another name";
            }
        }
        CloseManager();
    }

    // Closes the manager's questions and the manager itself, discarding what was not saved.
    void CloseManager()
    {
        AnswerQuestions();
        if (driver.Get("manager.list", "showing") == "1")
            Try({ "key", "manager.list", "escape" });
        AnswerQuestions();
        driver.WaitForValue("manager.list", "showing", "0", kActionLimitMs);
    }

    void AnswerQuestions()
    {
        for (int open = 0; open < 3 && driver.Get("modal", "showing") == "1"; ++open)
        {
            const auto buttons = driver.Ask({ "buttons" }).values;
            if (!buttons.isEmpty())
                Try({ "press", buttons.contains("OK") ? "OK" : buttons[0] });
            driver.Poll([&] { return driver.Get("modal", "showing") != "1"; }, kActionLimitMs);
        }
    }

    // Backs up bank A with the transfer tool; when the tool said the backup is complete, its file must be there
    // whole: as long as the first complete backup's and a run of SysEx messages.
    void Backup()
    {
        if (!editortest::OpenTransferTool(driver, kActionLimitMs))
            return;
        const int completeBefore = CountAnnounced("Pakrun: notice Backup complete.");
        if (Try({ "click", "transfer.btnTabRecv" })
            && driver.WaitForValue("transfer.btnBegin", "enabled", "1", kActionLimitMs)
            && Try({ "click", "transfer.btnBegin" })
            && driver.WaitForValue("transfer.backup.DeselectAll", "showing", "1", kActionLimitMs)
            && Try({ "click", "transfer.backup.DeselectAll" }) && Try({ "click", "transfer.backup.PresetBankAToggle" })
            && Try({ "click", "transfer.backup.OK" }))
        {
            driver.Poll([&] { return driver.Get("transfer.sheet.primary", "showing") == "1"; }, kJobLimitMs);
            if (CountAnnounced("Pakrun: notice Backup complete.") > completeBefore)
                CheckBackupFile();
        }
        if (driver.Get("transfer.sheet.primary", "showing") == "1")
            Try({ "click", "transfer.sheet.primary" });
        editortest::WaitForSheetGone(driver, kActionLimitMs);
        Try({ "key", "transfer.tool", "escape" });
        AnswerQuestions();
        editortest::WaitForToolClosed(driver, kActionLimitMs);
    }

    void CheckBackupFile()
    {
        ++m_backupsReported;
        auto files = m_received.findChildFiles(juce::File::findFiles, false, "*-bank-A.syx");
        files.sort();
        ASSERT_FALSE(files.isEmpty()) << "the tool said the backup is complete, but no bank A file is there";
        juce::MemoryBlock bytes;
        ASSERT_TRUE(files.getLast().loadFileAsData(bytes));
        const auto* data = static_cast<const juce::uint8*>(bytes.getData());
        EXPECT_TRUE(bytes.getSize() > 0 && data[0] == 0xF0 && data[bytes.getSize() - 1] == 0xF7)
            << files.getLast().getFileName() << " is not a run of SysEx messages";
        if (m_backupSize == 0)
            m_backupSize = bytes.getSize();
        EXPECT_EQ(bytes.getSize(), m_backupSize) << files.getLast().getFileName() << " differs in length";
        for (const auto& file : files)
            file.deleteFile();
    }

    int CountAnnounced(const juce::String& line) const
    {
        const auto lines = juce::StringArray::fromLines(EditorLog().removeCharacters("\a"));
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    void SeedReceiveFolder()
    {
        m_received = ConfigHome().getSiblingFile("received");
        ASSERT_TRUE(m_received.createDirectory());
        ASSERT_TRUE(editortest::SeedReceiveFolder(ConfigHome(), m_received));
    }

    juce::File m_received;
    size_t m_backupSize = 0;
    int m_done = 0, m_refused = 0, m_savesReported = 0, m_backupsReported = 0;
    std::map<int, juce::String> m_savedNames;
    // Refused inputs by request, component and the first words of the reason.
    std::map<juce::String, int> m_refusals;
};

TEST_F(SoakRun, APlayerAgainstAMisbehavingKestrel)
{
    SeedReceiveFolder();
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("PROMPT_MANAGER_SAVE", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    const auto started = juce::Time::getMillisecondCounter();
    const auto elapsedMinutes = [&] { return (juce::Time::getMillisecondCounter() - started) / 60000u; };
    const auto minutes = static_cast<juce::uint32>(Minutes());
    // The resident size swings by a tenth from minute to minute (the sanitizer's quarantine, JUCE's image caches):
    // the median of the ten minutes after the first ten is held against the median of the last ten.
    const auto settled = std::min<size_t>(10, minutes / 2);
    const auto window = std::max<size_t>(1, std::min<size_t>(10, minutes / 6));
    std::vector<long> residentKb;
    int round = 0;
    for (juce::uint32 minute = 0; minute < minutes && Running(); minute = elapsedMinutes())
    {
        EnterPhase(kPhases[minute % std::size(kPhases)]);
        while (elapsedMinutes() == minute && Running())
        {
            PlayerRound(round);
            if (round % 4 == 1)
                ManagerSave(round);
            if (round % 6 == 3)
                Backup();
            ++round;
        }
        const auto kb = ResidentKilobytes(m_pid);
        std::cout << "soak: minute " << minute + 1 << " resident " << kb / 1024 << " MB, " << round << " rounds, "
                  << m_done << " inputs taken, " << m_refused << " refused, " << m_savesReported << " saves and "
                  << m_backupsReported << " backups reported done\n"
                  << std::flush;
        residentKb.push_back(kb);
    }
    ASSERT_TRUE(Running()) << "the editor ended during the soak\n" << EditorLog();

    // Calm again: what the saves reported is still on the Kestrel.
    EnterPhase(kPhases[0]);
    for (const auto& [preset, name] : m_savedNames)
        EXPECT_EQ(Device({ "emulator", "stored-name", juce::String(preset) }), name);
    for (const auto& [refusal, count] : m_refusals)
        std::cout << "soak: refused " << count << " times: " << refusal << "\n";
    ASSERT_GE(residentKb.size(), settled + window);
    const auto early =
        MedianOf({ residentKb.begin() + (long) settled, residentKb.begin() + (long) (settled + window) });
    const auto late = MedianOf({ residentKb.end() - (long) window, residentKb.end() });
    std::cout << "soak: resident " << residentKb[settled - 1] / 1024 << " MB at minute " << settled << ", "
              << residentKb.back() / 1024 << " MB at minute " << residentKb.size() << "; median " << early / 1024
              << " MB over minutes " << settled + 1 << " to " << settled + window << ", " << late / 1024
              << " MB over the last " << window << "\n";
    EXPECT_LE(late, early + early / 10) << "the editor's memory kept growing";
    EXPECT_GT(m_savesReported, 0) << "no save was ever reported done";
    EXPECT_GT(m_backupsReported, 0) << "no backup was ever reported done";
    EXPECT_FALSE(EditorLog().contains("Assertion failure")) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
}
