#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/Launcher.h"
#include "app/UiPrompts.h"

TEST(Launcher, OnlyWebUrls)
{
    const std::pair<const char*, bool> cases[] = {
        { "https://example.com/page?a=1", true },
        { "http://example.com", true },
        { "HTTPS://example.com", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://example.com", false },
        { "https://", false },
        { "https:///path", false },
        { "https://exa mple.com", false },
        { "https://example.com/\nrm", false },
        { "--help", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::IsLaunchableUrl(c.first), c.second) << c.first;
}

TEST(Launcher, RecordingDoubleChecksTargets)
{
    testsupport::TempFolder temp;
    const auto file = temp.child("preset.syx");
    ASSERT_TRUE(file.create().wasOk());

    app::RecordingLauncher launcher;
    EXPECT_TRUE(launcher.OpenUrl("https://example.com"));
    EXPECT_FALSE(launcher.OpenUrl("file:///tmp"));
    EXPECT_TRUE(launcher.OpenFile(file));
    EXPECT_FALSE(launcher.OpenFile(temp.child("missing.syx")));
    EXPECT_FALSE(launcher.OpenFile(juce::File()));
    EXPECT_TRUE(launcher.RevealInFolder(file));
    // Only accepted targets are recorded, in the order of the calls. Revealing a file records the
    // folder that holds it, hence the folder's path at the end.
    const juce::StringArray expected { "https://example.com", file.getFullPathName(), temp.get().getFullPathName() };
    EXPECT_EQ(launcher.opened, expected);
}

// Both targets fail the checks made before a launch, so this test opens nothing on the machine
// that runs it.
TEST(Launcher, RealLauncherRefusesBeforeStarting)
{
    app::XdgOpenLauncher launcher;
    EXPECT_FALSE(launcher.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(launcher.OpenFile(juce::File("/no/such/file")));
}

// A desktop without xdg-open: the launch is refused, so the caller can say so, instead of a started child process
// that finds nothing to run.
TEST(Launcher, RealLauncherRefusesWhenThePathHoldsNoOpener)
{
    const testsupport::TempFolder emptyFolder;
    const auto pathBefore = juce::SystemStats::getEnvironmentVariable("PATH", {});
    // PATH belongs to the whole process. With an empty folder as its only entry, no opener can be
    // found.
    setenv("PATH", emptyFolder.get().getFullPathName().toRawUTF8(), 1);
    app::XdgOpenLauncher launcher;
    // The address itself is acceptable, so a refusal can come only from the search for the opener.
    // The result is kept until PATH is restored, so that later tests find their programs again.
    const bool opened = launcher.OpenUrl("https://www.quillon.example/corvane");
    setenv("PATH", pathBefore.toRawUTF8(), 1);
    EXPECT_FALSE(opened);
}

TEST(UiPrompts, ScriptedAnswersThenCancels)
{
    app::ScriptedUiPrompts prompts;
    // One answer of each kind is queued. The second question of a kind finds its queue used up and
    // must get the cancel answer, so a test that forgets an answer cannot confirm something by
    // accident.
    prompts.okCancelAnswers = { true };
    prompts.yesNoCancelAnswers = { app::UiPrompts::Answer::No };
    prompts.fileAnswers = { juce::File("/tmp/chosen.syx") };
    // The calls go through the base class, the way code that is handed a UiPrompts makes them.
    app::UiPrompts& ui = prompts;

    ui.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Hello");
    EXPECT_TRUE(ui.AskOkCancel(app::UiPrompts::Icon::Question, "T", "Q?", "OK", "Cancel"));
    EXPECT_FALSE(ui.AskOkCancel(app::UiPrompts::Icon::Question, "T", "Q?", "OK", "Cancel"));
    EXPECT_EQ(ui.AskYesNoCancel(app::UiPrompts::Icon::Question, "T", "Q?", {}, {}), app::UiPrompts::Answer::No);
    EXPECT_EQ(ui.AskYesNoCancel(app::UiPrompts::Icon::Question, "T", "Q?", {}, {}), app::UiPrompts::Answer::Cancel);

    juce::File chosen;
    EXPECT_TRUE(ui.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Open", {}, "*.syx", chosen));
    EXPECT_EQ(chosen, juce::File("/tmp/chosen.syx"));
    EXPECT_FALSE(ui.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Save", {}, "*.syx", chosen));

    // ASSERT guards the indexing below. The message was shown first, so it is entry 0 whether or
    // not the questions are recorded after it.
    ASSERT_GE(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(prompts.shown[0].message, "Hello");
}

// With nobody to answer, each question must take the choice that changes nothing, and no call may
// wait.
TEST(UiPrompts, HeadlessAnswersLikeCancel)
{
    auto& ui = app::UiPrompts::Headless();
    ui.ShowMessage(app::UiPrompts::Icon::Info, "Corvane", "Nobody sees this");
    EXPECT_FALSE(ui.AskOkCancel(app::UiPrompts::Icon::Question, "T", "Q?", "OK", "Cancel"));
    EXPECT_EQ(ui.AskYesNoCancel(app::UiPrompts::Icon::Question, "T", "Q?", {}, {}), app::UiPrompts::Answer::Cancel);
    juce::File chosen;
    EXPECT_FALSE(ui.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Open", {}, "*.syx", chosen));
}
