#include "MenuWays.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/ScreenChecks.h"
#include <gtest/gtest.h>
#include <iostream>
#include <map>

namespace gallerywindows
{
class Windows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        rig = std::make_unique<gallery::WindowRig>();
        ASSERT_TRUE(rig->Connect());
    }

    void Settle()
    {
        for (int beat = 0; beat < 6; ++beat)
            rig->Beat();
        rig->BeatUntil([this] { return rig->rig.device->Operations().ActiveCount() == 0; }, 20000);
    }

    // The faults of what shows now and did not before: windows on the desktop and dialogs that cover the content
    // need their title and close control; every label of them and of panels over part of the content fits its box.
    std::vector<testsupport::ScreenFault> NewWindowFaults(const std::set<juce::Component*>& topLevels,
                                                          const std::set<juce::Component*>& panels)
    {
        std::vector<testsupport::ScreenFault> faults;
        for (auto* window : gallery::NewlyShown(topLevels, gallery::ShownTopLevels()))
        {
            const auto frame = testsupport::FrameFaults(*window, true);
            faults.insert(faults.end(), frame.begin(), frame.end());
            testsupport::AddClippedLabels(*window, faults);
        }
        for (auto* panel : gallery::NewlyShown(panels, gallery::ShownPanels(*rig->content)))
        {
            if (panel->getBounds() == rig->content->getLocalBounds())
            {
                const auto frame = testsupport::FrameFaults(*panel, false);
                faults.insert(faults.end(), frame.begin(), frame.end());
            }
            testsupport::AddClippedLabels(*panel, faults);
        }
        return faults;
    }

    void CloseNewWindows(const std::set<juce::Component*>& topLevels)
    {
        for (auto* window : gallery::NewlyShown(topLevels, gallery::ShownTopLevels()))
            if (auto* document = dynamic_cast<juce::DocumentWindow*>(window))
                document->closeButtonPressed();
            else
                window->setVisible(false);
        rig->content->CloseAllDialogs(true, true);
        Settle();
    }

    std::unique_ptr<gallery::WindowRig> rig;
};

}

using gallerywindows::Windows;

// Every window and dialog a menu item opens carries its title and its close control, and its labels' texts fit
// their boxes.
TEST_F(Windows, EveryWindowOfAMenuHasItsTitleCloseControlAndWholeLabels)
{
    std::map<juce::String, std::vector<testsupport::ScreenFault>> faults;
    for (const auto& [id, way] : gallery::CommandWays(*rig))
    {
        const auto topLevels = gallery::ShownTopLevels();
        const auto panels = gallery::ShownPanels(*rig->content);
        const auto look = [&, way = way] {
            for (auto& fault : NewWindowFaults(topLevels, panels))
                faults[way].push_back(fault);
        };
        {
            // A window may run its own modal loop once the command has posted it: the catcher looks meanwhile.
            gallery::ModalCatcher catcher(look);
            rig->Perform(id);
            Settle();
            if (!catcher.Caught())
                look();
        }
        CloseNewWindows(topLevels);
    }
    for (const auto& [way, found] : faults)
        for (const auto& fault : found)
            ADD_FAILURE() << way << ": " << fault.Text();
}
