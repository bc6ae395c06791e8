/*
 * Checks that release notes are read from one named member of a zip archive and that other input
 * gives an empty string, then that the editor's own skin archive carries such notes. The archives
 * are built in memory. A last test checks that some menu commands stay enabled without a device.
 */
#include "CommandTargetRig.h"
#include "commands/ReleaseNotes.h"
#include "skin/SkinArchive.h"

namespace releasenotestest
{
juce::MemoryBlock ZipOf(const juce::String& memberName, const juce::MemoryBlock& contents)
{
    juce::ZipFile::Builder builder;
    // The builder takes ownership of the stream, and the stream keeps its own copy of the
    // contents.
    builder.addEntry(new juce::MemoryInputStream(contents, true), 9, memberName, juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

juce::MemoryBlock Utf8(const juce::String& text)
{
    // The length is in bytes, as a character such as ü takes two of them in UTF-8.
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

TEST(ReleaseNotes, ReadFromTheirArchiveMemberOnly)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock archive;
        juce::String expected;
    };
    const auto notes = juce::String::fromUTF8("Notes \xc3\xbc\nline two");
    // The oversized member is just one byte past the limit, and the last case passes a size of
    // zero.
    const Case cases[] = {
        { "the member", ZipOf(commands::kReleaseNotesEntry, Utf8(notes)), notes },
        { "another member", ZipOf("notes.txt", Utf8(notes)), {} },
        { "a member too large",
          ZipOf(commands::kReleaseNotesEntry, juce::MemoryBlock(commands::kMaxReleaseNotesBytes + 1, true)),
          {} },
        { "not an archive", Utf8("PK but no archive"), {} },
        { "nothing", {}, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(commands::ReadReleaseNotes(c.archive.getData(), c.archive.getSize()), c.expected) << c.name;
}

TEST(ReleaseNotes, TheEditorCarriesItsOwnNotes)
{
    const auto archive = skin::GetEditorSkinArchive();
    const auto text = commands::ReadReleaseNotes(archive.data, archive.size);
    EXPECT_TRUE(text.startsWith("Corvane release notes")) << text;
    EXPECT_TRUE(text.contains("--virtual-kestrel"));
}

using FileCommandStates = commandstest::CommandTargetRig;

// The file information, snapshot folder, release notes and log commands need no device.
TEST_F(FileCommandStates, AreEnabledWithoutADevice)
{
    for (int id : { 1316, 1900, 2302, 2548, 2549 })
    {
        juce::ApplicationCommandInfo info(id);
        target->getCommandInfo(id, info);
        EXPECT_EQ(info.flags & juce::ApplicationCommandInfo::isDisabled, 0) << id;
    }
}
}
