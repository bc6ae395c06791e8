#include "corvane/ApplicationResources.h"
#include <gtest/gtest.h>

namespace
{
// A zip archive in memory holding one member.
juce::MemoryBlock ArchiveWith(const juce::String& name, const juce::String& text)
{
    juce::ZipFile::Builder builder;
    builder.addEntry(new juce::MemoryInputStream(text.toRawUTF8(), text.getNumBytesAsUTF8(), true), 9, name,
                     juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

juce::MemoryBlock Garbage(size_t size)
{
    juce::MemoryBlock bytes(size);
    juce::Random random(7);
    random.fillBitsRandomly(bytes.getData(), bytes.getSize());
    return bytes;
}

// What start-up was left with after its resource step.
struct StartUp
{
    app::ScriptedUiPrompts prompts;
    int quitRequests = 0;
    bool loaded = false;

    StartUp(skin::SkinManager* skin, skin::SkinArchiveBytes archive)
    {
        loaded = corvane::LoadApplicationResources(skin, archive, prompts, [this] { ++quitRequests; });
    }
};

skin::SkinArchiveBytes BytesOf(const juce::MemoryBlock& block)
{
    return { block.getData(), block.getSize() };
}
}

// The program's own archive loads: start-up goes on, with nothing shown and no quit.
TEST(ApplicationResources, TheCompiledInArchiveLoads)
{
    skin::SkinManager skin;
    const StartUp startUp(&skin, skin::GetEditorSkinArchive());
    EXPECT_TRUE(startUp.loaded);
    EXPECT_TRUE(skin.IsLoaded());
    EXPECT_TRUE(startUp.prompts.shown.empty());
    EXPECT_EQ(startUp.quitRequests, 0);
}

// Resources that cannot be loaded, and a start-up without a skin manager: the player is told once, quit is asked
// once and start-up goes no further.
TEST(ApplicationResources, UnloadableResourcesTellThePlayerAndQuit)
{
    const auto program = skin::GetEditorSkinArchive();
    const auto garbage = Garbage(4096);
    const auto otherMember = ArchiveWith("components.xml", "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"/>");
    const auto wrongCase = ArchiveWith("__Components.xml", "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"/>");
    const auto notASkin = ArchiveWith("__components.xml", "<NOTSKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"/>");
    const auto oldEngine = ArchiveWith("__components.xml", "<SKIN skinEngineVersion=\"1.5\" skin=\"r.zip\"/>");
    const struct
    {
        const char* what;
        skin::SkinArchiveBytes archive;
        bool hasSkinManager;
    } cases[] = {
        { "no bytes", { nullptr, 0 }, true },
        { "an empty archive", { program.data, 0 }, true },
        { "the archive cut in half", { program.data, program.size / 2 }, true },
        // The last 22 bytes: the record that says where the archive's table of members lies.
        { "the archive without its closing record", { program.data, program.size - 22 }, true },
        { "bytes that are no archive", BytesOf(garbage), true },
        { "an archive without the skin description", BytesOf(otherMember), true },
        { "a description named in other letters", BytesOf(wrongCase), true },
        { "a description that is no skin", BytesOf(notASkin), true },
        { "a skin of another engine version", BytesOf(oldEngine), true },
        { "no skin manager", program, false },
    };
    for (const auto& c : cases)
    {
        skin::SkinManager skin;
        const StartUp startUp(c.hasSkinManager ? &skin : nullptr, c.archive);
        EXPECT_FALSE(startUp.loaded) << c.what;
        EXPECT_EQ(startUp.quitRequests, 1) << c.what;
        ASSERT_EQ(startUp.prompts.shown.size(), 1u) << c.what;
        const auto& message = startUp.prompts.shown.front();
        EXPECT_EQ(message.icon, app::UiPrompts::Icon::Warning) << c.what;
        EXPECT_EQ(message.title, "Corvane") << c.what;
        EXPECT_EQ(message.message, "Unable to load application resources.") << c.what;
    }
}
