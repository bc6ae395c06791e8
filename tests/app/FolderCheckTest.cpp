/*
 * Runs app::EnsureFolderOrWarn over paths that can and cannot become a folder, and checks that
 * success is silent while a failure shows exactly one warning. Scripted prompts record the
 * messages in place of real dialogs.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/FolderCheck.h"

TEST(EnsureFolderOrWarn, CreatesOrWarnsOnce)
{
    testsupport::TempFolder temp;
    const auto blocker = temp.child("blocker");
    ASSERT_TRUE(blocker.replaceWithText("a file"));

    struct Case
    {
        juce::String path;
        bool ok;
    };
    // A path below a regular file cannot be created whatever the user's rights, so that case fails
    // on every machine. Empty and relative paths are refused too.
    const Case cases[] = {
        { temp.get().getFullPathName(), true },
        { temp.child("new/nested").getFullPathName(), true },
        { blocker.getChildFile("library").getFullPathName(), false },
        { "", false },
        { "relative/library", false },
    };
    for (const auto& c : cases)
    {
        // New for each case, so the count of shown messages belongs to this path alone.
        app::ScriptedUiPrompts prompts;
        EXPECT_EQ(
            app::EnsureFolderOrWarn(c.path, prompts, "Library", "Unable to create Library directory: ", "Fix it."),
            c.ok)
            << c.path;
        if (c.ok)
        {
            EXPECT_TRUE(juce::File(c.path).isDirectory());
            EXPECT_TRUE(prompts.shown.empty());
        }
        else
        {
            ASSERT_EQ(prompts.shown.size(), 1u) << c.path;
            EXPECT_EQ(prompts.shown[0].title, "Library");
            EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Warning);
            EXPECT_TRUE(prompts.shown[0].message.startsWith("Unable to create Library directory: "));
            EXPECT_TRUE(prompts.shown[0].message.endsWith("\nFix it."));
            // The start and end checks would also pass with nothing between them; only the greater
            // length proves a reason.
            EXPECT_GT(prompts.shown[0].message.length(),
                      juce::String("Unable to create Library directory: \nFix it.").length())
                << "the reason is given";
        }
    }
    EXPECT_EQ(blocker.loadFileAsString(), "a file");
}
