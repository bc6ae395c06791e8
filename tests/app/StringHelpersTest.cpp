/*
 * Exercises the text and file helpers: comparing and checking text, fixed-width name fields,
 * whole-file writes, choosing file names and numbering lists. Most pure functions run through
 * tables of inputs and expected results, while the file tests work in a temporary folder and look
 * at what is left on disk. Failures matter as much as results here: a refused call must leave the
 * old file, the output path or the buffer as it was.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/SafePaths.h"
#include "app/StringHelpers.h"
#include <csignal>
#include <sys/resource.h>

namespace
{
juce::MemoryBlock BytesOf(const char* text)
{
    return juce::MemoryBlock(text, std::strlen(text));
}
}

// Runs of digits compare as numbers, so 2 comes before 10, although character by character '1'
// would sort before '2'. The arguments are pointers to strings, and a null on either side compares
// as equal.
TEST(CompareCStrings, NaturalCaseInsensitiveOrder)
{
    const juce::String drive2("Drive 2"), drive10("Drive 10"), ampLower("amp 1"), ampUpper("Amp 1");
    EXPECT_LT(app::CompareCStrings(&drive2, &drive10), 0);
    EXPECT_GT(app::CompareCStrings(&drive10, &drive2), 0);
    EXPECT_EQ(app::CompareCStrings(&ampLower, &ampUpper), 0);
    EXPECT_EQ(app::CompareCStrings(nullptr, &ampUpper), 0);
    EXPECT_EQ(app::CompareCStrings(&ampUpper, nullptr), 0);
}

// Text that is only the start of a number passes too: "-" or "+" where a sign is allowed, "."
// where a point is. A sign may stand only at the front and a point only once, so "1-2" and "1.2.3"
// fail, and so does empty text.
TEST(IsNumberText, Forms)
{
    struct Case
    {
        const char* text;
        bool sign;
        bool point;
        bool expected;
    };
    const Case cases[] = {
        { "", true, true, false },      { "123", false, false, true },  { "-12", false, false, false },
        { "-12", true, false, true },   { "-", true, false, true },     { "+", true, false, true },
        { ".5", true, false, false },   { "1.5", false, true, true },   { "1.2.3", false, true, false },
        { ".", false, true, true },     { "-.5", true, true, true },    { "1-2", true, true, false },
        { "+", false, true, false },    { "1.5", false, false, false }, { "12a", true, true, false },
        { "-1.5", true, false, false }, { ".-5", true, true, false },   { "5.", true, true, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::IsNumberText(c.text, c.sign, c.point), c.expected)
            << "'" << c.text << "' sign " << c.sign << " point " << c.point;

    // U+0663 counts as a digit in Unicode, so a check built on general character classes would let
    // it through.
    EXPECT_FALSE(app::IsNumberText(juce::String::charToString(0x0663), false, false)) << "non-Latin digit";
}

// The result is exactly 32 bytes with no terminator: "Clean" gets 27 spaces, and 40 characters are
// cut to 32. Leading spaces stay. Characters are masked to seven bits, so 0xE9 becomes 0x69, the
// letter i.
TEST(MakeNameField, PadsCutsAndMasks)
{
    struct Case
    {
        juce::String text;
        std::string expected;
    };
    const Case cases[] = {
        { "Clean  ", "Clean" + std::string(27, ' ') },
        { "", std::string(32, ' ') },
        { juce::String(std::string(40, 'x')), std::string(32, 'x') },
        { "  Lead", "  Lead" + std::string(26, ' ') },
        { juce::String::charToString(0xE9), std::string(1, char(0xE9 & 0x7F)) + std::string(31, ' ') },
    };
    for (const auto& c : cases)
    {
        // One byte more than the field, set to a marker value that a write beyond the field would
        // change.
        juce::uint8 field[app::kDeviceNameFieldLength + 1];
        field[app::kDeviceNameFieldLength] = 0xAA;
        app::MakeNameField(c.text, field);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(field), app::kDeviceNameFieldLength), c.expected);
        EXPECT_EQ(field[app::kDeviceNameFieldLength], 0xAA) << "wrote past the field";
    }
    // A null destination must simply return; the check is that the test survives the call.
    app::MakeNameField("ignored", nullptr);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty error.
class WriteMemoryBlock : public ::testing::Test
{
protected:
    testsupport::TempFolder temp;
    juce::String error;
};

TEST_F(WriteMemoryBlock, CreatesFoldersAndReplacesWholeFile)
{
    const auto target = temp.child("a/b/file.bin");
    app::WriteMemoryBlockToFile(error, target.getFullPathName(), BytesOf("a long first content"));
    EXPECT_TRUE(error.isEmpty()) << error;
    // The second content is shorter than the first, so bytes left over from the old file would
    // show in the comparison.
    app::WriteMemoryBlockToFile(error, target.getFullPathName(), BytesOf("short"));
    EXPECT_TRUE(error.isEmpty()) << error;
    EXPECT_EQ(target.loadFileAsString(), "short");
    EXPECT_EQ(target.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories
                                                                | juce::File::ignoreHiddenFiles),
              1);
    // Counts hidden files as well, which the check above leaves out, so a hidden temporary file
    // would make this 2.
    EXPECT_EQ(target.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1)
        << "temporary file left behind";
}

TEST_F(WriteMemoryBlock, FolderAtPathIsReportedAndKept)
{
    const auto folder = temp.child("folder");
    ASSERT_TRUE(folder.getChildFile("inner.txt").create().wasOk());
    app::WriteMemoryBlockToFile(error, folder.getFullPathName(), BytesOf("data"));
    EXPECT_TRUE(error.isNotEmpty());
    EXPECT_TRUE(folder.getChildFile("inner.txt").existsAsFile());
}

// The folder for the target cannot be created because a file already holds its name, and that file
// must survive the attempt.
TEST_F(WriteMemoryBlock, ParentThatIsAFileIsReported)
{
    const auto blocker = temp.child("blocker");
    ASSERT_TRUE(blocker.replaceWithText("keep"));
    app::WriteMemoryBlockToFile(error, blocker.getChildFile("file.bin").getFullPathName(), BytesOf("data"));
    EXPECT_TRUE(error.isNotEmpty());
    EXPECT_EQ(blocker.loadFileAsString(), "keep");
}

TEST_F(WriteMemoryBlock, FailedWriteKeepsOldFile)
{
    const auto target = temp.child("settings.dat");
    ASSERT_TRUE(target.replaceWithText("old"));

    // A file-size limit makes the write itself fail part way, whoever runs the test.
    struct rlimit saved
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
    // exceeds the limit returns an error that the code under test can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards without privileges.
    limited.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    juce::MemoryBlock big(100000, true);
    app::WriteMemoryBlockToFile(error, target.getFullPathName(), big);

    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(error.isNotEmpty());
    EXPECT_EQ(target.loadFileAsString(), "old");
    EXPECT_EQ(temp.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1) << "temporary file left behind";
}

TEST_F(WriteMemoryBlock, RelativePathIsRefused)
{
    app::WriteMemoryBlockToFile(error, "relative.bin", BytesOf("data"));
    EXPECT_TRUE(error.isNotEmpty());
}

// The path is written only on success, which the "unchanged" marker shows. A free name is used as
// it is, and a taken one gets a number.
TEST(MakeTimestampedFileName, ChoosesFreeNames)
{
    testsupport::TempFolder temp;
    const auto folder = temp.get().getFullPathName();
    juce::String path = "unchanged";

    EXPECT_FALSE(app::MakeTimestampedFileName(folder, "", "", false, path));
    EXPECT_EQ(path, "unchanged");

    ASSERT_TRUE(app::MakeTimestampedFileName(folder, "backup", ".syx", false, path));
    EXPECT_EQ(path, temp.child("backup.syx").getFullPathName());

    ASSERT_TRUE(temp.child("backup.syx").create().wasOk());
    ASSERT_TRUE(app::MakeTimestampedFileName(folder, "backup", ".syx", false, path));
    EXPECT_EQ(path, temp.child("backup(2).syx").getFullPathName());

    // A name that already ends in a number counts on from it: take(4) gives take(5), not
    // take(4)(2).
    ASSERT_TRUE(temp.child("take(4).syx").create().wasOk());
    ASSERT_TRUE(app::MakeTimestampedFileName(folder, "take(4)", ".syx", false, path));
    EXPECT_EQ(path, temp.child("take(5).syx").getFullPathName());

    ASSERT_TRUE(app::MakeTimestampedFileName(folder, "backup", ".syx", true, path));
    const auto name = juce::File(path).getFileName();
    // Each question mark stands for one character, so the stamp must be eight characters, an
    // underscore and six more.
    EXPECT_TRUE(name.matchesWildcard("backup_????????_??????.syx", false)) << name;
}

// Separators in the name must not lead out of the folder, so the result's parent is compared with
// the folder itself. A name of only ".." leaves nothing usable and is refused.
TEST(MakeTimestampedFileName, DeviceNamesStayInsideFolder)
{
    testsupport::TempFolder temp;
    const auto folder = temp.get().getFullPathName();
    juce::String path;

    ASSERT_TRUE(app::MakeTimestampedFileName(folder, "../../etc/passwd", ".syx", false, path));
    EXPECT_EQ(juce::File(path).getParentDirectory(), temp.get());

    path = "unchanged";
    EXPECT_FALSE(app::MakeTimestampedFileName(folder, "..", "", false, path));
    EXPECT_EQ(path, "unchanged");
}

// Slash and backslash both separate components, and empty components are skipped, so "/etc/passwd"
// lands below the root. A "." or ".." component refuses the whole path, as does a path without
// components or an empty root; refusal is an empty File.
TEST(LegalChildFile, Components)
{
    testsupport::TempFolder temp;
    const auto& root = temp.get();
    EXPECT_EQ(app::LegalChildFile(root, "Bank A/Preset: 1"), root.getChildFile("Bank A").getChildFile("Preset 1"));
    EXPECT_EQ(app::LegalChildFile(root, "a\\b"), root.getChildFile("a").getChildFile("b"));
    EXPECT_EQ(app::LegalChildFile(root, "../escape"), juce::File());
    EXPECT_EQ(app::LegalChildFile(root, "a/./b"), juce::File());
    EXPECT_EQ(app::LegalChildFile(root, "//"), juce::File());
    EXPECT_EQ(app::LegalChildFile(root, "/etc/passwd"), root.getChildFile("etc").getChildFile("passwd"));
    EXPECT_EQ(app::LegalChildFile(root, ""), juce::File());
    EXPECT_EQ(app::LegalChildFile(juce::File(), "name"), juce::File());
}

// The width comes from the count, not from the largest number shown: ten entries from 0 end at 9
// yet have two digits, because 10 has two. A minus sign is added outside that width, as in "-01".
TEST(FillNumberedList, WidthFollowsCount)
{
    struct Case
    {
        int first;
        int count;
        std::vector<juce::String> expected;
    };
    const Case cases[] = {
        { 1, 10, { "P01.", "P02.", "P03.", "P04.", "P05.", "P06.", "P07.", "P08.", "P09.", "P10." } },
        { 1, 3, { "P1.", "P2.", "P3." } },
        { 0, 10, { "P00.", "P01.", "P02.", "P03.", "P04.", "P05.", "P06.", "P07.", "P08.", "P09." } },
        { -1, 10, { "P-01.", "P00.", "P01.", "P02.", "P03.", "P04.", "P05.", "P06.", "P07.", "P08." } },
        { 5, 0, {} },
        { 5, -3, {} },
    };
    for (const auto& c : cases)
    {
        // New entries are appended, so the existing one stays at index 0 and the expected texts
        // start at index 1.
        juce::StringArray out { "kept" };
        app::FillNumberedList(c.first, c.count, "P", ".", out);
        ASSERT_EQ(out.size(), static_cast<int>(c.expected.size()) + 1) << c.first << "/" << c.count;
        EXPECT_EQ(out[0], "kept");
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(out[static_cast<int>(i) + 1], c.expected[i]);
    }

    juce::StringArray big;
    app::FillNumberedList(1, 128, "", "", big);
    EXPECT_EQ(big[0], "001");
    EXPECT_EQ(big[127], "128");
}

// A count below 1 falls back to three digits, so 12 becomes "012". A number wider than its list is
// not cut: 1000 of 512 stays "1000".
TEST(FillNumberedList, OneNumberIsAsWideAsItsList)
{
    const struct
    {
        int number, count;
        const char* text;
    } cases[] = {
        { 12, 512, "012" }, { 0, 512, "000" }, { 12, 1024, "0012" }, { 7, 99, "07" },
        { 12, 0, "012" },   { 12, -1, "012" }, { -1, 10, "-01" },    { 1000, 512, "1000" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(app::ListNumberText(c.number, c.count), c.text) << c.number << " of " << c.count;
        // Such a count adds no entries, so there is no first one to compare with.
        if (c.count < 1)
            continue;
        juce::StringArray list;
        app::FillNumberedList(c.number, c.count, "", "", list);
        EXPECT_EQ(app::ListNumberText(c.number, c.count), list[0]) << "as the list numbers it";
    }
}

// Bytes from 0x80 up become spaces and 0x7F is kept. Unlike the name field, which masks 0xE9 to
// 0x69, this gives 0x20. Source and destination may be the same buffer.
TEST(AsciiOnly, ReplacesHighBytesInPlace)
{
    juce::uint8 bytes[] = { 0x41, 0xE9, 0x42, 0x80, 0x7F };
    app::AsciiOnly(bytes, 5, bytes);
    const juce::uint8 expected[] = { 0x41, 0x20, 0x42, 0x20, 0x7F };
    EXPECT_EQ(0, std::memcmp(bytes, expected, 5));

    juce::uint8 untouched[] = { 0xE9 };
    // A zero length and a null first pointer must both leave the destination alone.
    app::AsciiOnly(untouched, 0, untouched);
    app::AsciiOnly(nullptr, 1, untouched);
    EXPECT_EQ(untouched[0], 0xE9);
}
