#include "gallery/GalleryRun.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include <gtest/gtest.h>

// Every screen the gallery pictures (the main window, every menu, every window and dialog a menu item opens, every
// block page) is taken as the gallery takes it, at rest, and checked: each finding must be in the reviewed list of
// accepted findings (tests/gallery/accepted-findings.txt), and each finding the list names must still show. A
// mended fault takes its line out of the list; a new one is mended, or listed with the reason a player would
// accept it.
TEST(Pictures, EveryScreenShowsOnlyTheAcceptedFindings)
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
        run.MainWindow();
        run.GridBlockMenu();
        run.Menus();
        run.AskingCommands();
        run.PageDialogs();
        run.CommandWindows();
        run.BlockPages(gallery::GalleryRun::BlockTypesInTheEditor());
    }
    EXPECT_GT(index.Findings().PictureCount(), 400);
    for (const auto& line : index.Findings().Against(accepted).Lines())
        ADD_FAILURE() << line;
}
