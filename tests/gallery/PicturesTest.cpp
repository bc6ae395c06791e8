#include "gallery/GalleryRun.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include <gtest/gtest.h>
#include <functional>

// Every screen the gallery pictures (the main window, every menu, every window and dialog a menu item opens, every
// block page) is taken as the gallery takes it, at rest, and checked: each finding must be in the reviewed list of
// accepted findings (tests/gallery/accepted-findings.txt), and each finding the list names must still show. A
// mended fault takes its line out of the list; a new one is mended, or listed with the reason a player would
// accept it.
namespace
{
// Takes the screens the walk pictures, as the gallery takes them, and fails on each finding the accepted list does
// not name and on each listed finding of the screens the walk tries that no longer shows.
void ExpectOnlyTheAcceptedFindings(const std::function<void(gallery::GalleryRun&)>& walk,
                                   const testsupport::PictureScope& tried, int leastPictures)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display: the screens are measured as they show";
    testsupport::InstallQuietXErrorHandler();
    const auto accepted = testsupport::FindingList::Read(juce::File(CORVANE_ACCEPTED_FINDINGS));
    ASSERT_TRUE(accepted.errors.isEmpty()) << accepted.errors.joinIntoString("\n");

    gallery::GalleryIndex index { juce::File() };
    {
        gallery::WindowRig rig;
        ASSERT_TRUE(rig.Connect());
        gallery::GalleryRun run(rig, index);
        walk(run);
    }
    EXPECT_GT(index.Findings().PictureCount(), leastPictures);
    for (const auto& line : index.Findings().Against(accepted, tried).Lines())
        ADD_FAILURE() << line;
}
}

// The main window, every menu, every question and window a command or a page opens. The block pages are walked
// apart, beside it.
TEST(Pictures, EveryWindowShowsOnlyTheAcceptedFindings)
{
    ExpectOnlyTheAcceptedFindings(
        [](gallery::GalleryRun& run) {
            run.MainWindow();
            run.GridBlockMenu();
            run.Menus();
            run.AskingCommands();
            run.ManagerQuestions();
            run.PageDialogs();
            run.CommandWindows();
        },
        gallery::GalleryRun::InTheWindows, 80);
}

// Every page of every block the editor edits; one walk, so that a curve standing in for another block's is found.
TEST(Pictures, EveryBlockPageShowsOnlyTheAcceptedFindings)
{
    ExpectOnlyTheAcceptedFindings(
        [](gallery::GalleryRun& run) { run.BlockPages(gallery::GalleryRun::BlockTypesInTheEditor()); },
        [](const juce::String& picture) { return !gallery::GalleryRun::InTheWindows(picture); }, 400);
}
