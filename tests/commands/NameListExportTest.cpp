#include "CommandTargetRig.h"
#include "commands/NameListText.h"
#include "support/TempFolder.h"

using commandstest::MenuCommand;

namespace
{
juce::MemoryBlock GoldenBytes(const juce::String& name)
{
    juce::MemoryBlock bytes;
    juce::File(COMMANDS_GOLDEN_DIR).getChildFile(name).loadFileAsData(bytes);
    return bytes;
}

juce::MemoryBlock Utf8(const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::StringArray GoldenPresetNames()
{
    juce::StringArray names;
    for (int i = 0; i < 1024; ++i)
        names.add(i % 7 == 3 ? juce::String() : "  Tone " + juce::String(i) + " ");
    return names;
}

class NameListExport : public commandstest::CommandTargetRig
{
protected:
    testsupport::TempFolder folder;
};
}

TEST(NameListText, PresetListsMatchTheirGoldenFiles)
{
    const auto names = GoldenPresetNames();
    for (int base : { 0, 1 })
    {
        const auto golden = GoldenBytes("preset_list_base" + juce::String(base) + ".txt");
        ASSERT_GT(golden.getSize(), 0u);
        EXPECT_TRUE(Utf8(commands::FormatPresetList(names, base)) == golden) << base;
    }
    // 512 presets number with three digits; a number longer than the width is kept whole.
    EXPECT_TRUE(commands::FormatPresetList({ "  Clean " }, 0) == "0  \tClean\n");
    EXPECT_EQ(commands::FillNumberedList(998, 3, "", "")[2], "1000");
    EXPECT_EQ(commands::FillNumberedList(0, 512, "", "  ")[511], "511  ");
    EXPECT_TRUE(commands::FillNumberedList(0, 0, "", "").isEmpty());
}

TEST(NameListText, FactoryCabListMatchesItsGoldenFile)
{
    std::vector<commands::CabBankNames> banks;
    const std::pair<const char*, int> layout[] = { { "F1.", 120 }, { "F2.", 8 }, { "L.", 12 } };
    const auto prefixes = commands::CabListBanks(true, {});
    ASSERT_EQ(prefixes.size(), 3u);
    for (size_t b = 0; b < 3; ++b)
    {
        commands::CabBankNames bank;
        bank.prefix = prefixes[b].second;
        EXPECT_EQ(bank.prefix, layout[b].first);
        const auto shortPrefix = bank.prefix.dropLastCharacters(1);
        for (int i = 0; i < layout[b].second; ++i)
        {
            bank.names.add(i % 11 == 10 ? juce::String() : "  " + shortPrefix + " Cab " + juce::String(i) + "  ");
            bank.types.add(i % 5 == 1 ? 1u : i % 5 == 3 ? 2u : 0u);
        }
        banks.push_back(bank);
    }
    EXPECT_TRUE(Utf8(commands::FormatCabList(banks)) == GoldenBytes("factory_cabs.txt"));

    // The user list numbers its banks by position: without the second user bank the full-resolution one is U2.
    const auto user = commands::CabListBanks(false, { 2, 6 });
    ASSERT_EQ(user.size(), 2u);
    EXPECT_EQ(user[1], std::make_pair(6u, juce::String("U2.")));
}

TEST(NameListText, AWriteReplacesTheFileWhole)
{
    testsupport::TempFolder folder;
    const auto file = folder.child("list.txt");
    ASSERT_TRUE(file.replaceWithText("old content that is longer than the new one"));
    ASSERT_TRUE(commands::WriteTextFileSafely(file, juce::String(juce::CharPointer_UTF8("n\xc3\xa4me\n"))).wasOk());
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    EXPECT_TRUE(bytes == Utf8(juce::String(juce::CharPointer_UTF8("n\xc3\xa4me\n"))))
        << "UTF-8 without a byte-order mark";
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles
                                                 | juce::File::findFiles),
              1);

    // A folder in the way, or a folder that cannot be written, fails and says so.
    EXPECT_TRUE(commands::WriteTextFileSafely(folder.get(), "x").failed());
    const auto locked = folder.child("locked");
    ASSERT_TRUE(locked.createDirectory());
    const auto kept = locked.getChildFile("kept.txt");
    ASSERT_TRUE(kept.replaceWithText("kept"));
    locked.setReadOnly(true);
    const auto result = commands::WriteTextFileSafely(kept, "new");
    locked.setReadOnly(false);
    if (geteuid() != 0)
    {
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(kept.loadFileAsString(), "kept");
    }
}

TEST_F(NameListExport, PresetListWaitsForTheNamesAndWritesWhereTheUserChose)
{
    ConnectDevice();
    settings.m_presetDisplayOffset = 1;
    settings.m_mruDirectory = folder.get().getFullPathName();
    const auto file = folder.child("out/names.txt");
    ASSERT_TRUE(file.getParentDirectory().createDirectory());
    ASSERT_TRUE(file.replaceWithText(juce::String::repeatedString("stale\n", 5000)));
    prompts.fileAnswers = { file };

    target->perform(MenuCommand(1304));
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES)) << "the names are read first";
    RunAll();
    const auto lines = juce::StringArray::fromLines(file.loadFileAsString().trimEnd());
    ASSERT_EQ(lines.size(), target->GetPresetCount());
    EXPECT_TRUE(lines[0].startsWith("001  \t"));
    EXPECT_FALSE(file.loadFileAsString().contains("stale"));
    EXPECT_EQ(settings.m_mruDirectory, file.getParentDirectory().getFullPathName());

    // Cancelling the dialog writes nothing; a second export runs at once now that the names are known.
    target->perform(MenuCommand(1304));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES));
}

TEST_F(NameListExport, PresetSceneListIsWrittenWhenItsJobEnds)
{
    ConnectDevice();
    const auto file = folder.child("scenes.txt");
    prompts.fileAnswers = { file };
    target->perform(MenuCommand(1314));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_LIST_PRESET_SCENE_NAMES));
    RunAll();
    ASSERT_TRUE(file.existsAsFile());
    EXPECT_EQ(file.loadFileAsString(), manager->Clipboards().PresetSceneNames());
    EXPECT_TRUE(file.loadFileAsString().contains("Rhythm"));
}
