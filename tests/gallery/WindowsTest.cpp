#include "MenuWays.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/ScreenChecks.h"
#include <gtest/gtest.h>
#include <iostream>
#include <map>

namespace gallerywindows
{
// Faults of the windows the menus open that are still being mended. The walk asserts that every row still fails,
// so the mend that takes a fault away must take its row out too; a fault not listed here fails the walk.
struct KnownFault
{
    const char* way; // the menu way, as the gallery names it
    const char* fault; // the start of the fault's text
    const char* description;
};

const KnownFault kKnownFaults[] = {
    { "Tools > Preset Leveling (ctrl + L)", "clipped label: \"VU Left\"", "the meter captions are cut" },
    { "Tools > Preset Leveling (ctrl + L)", "clipped label: \"VU Right\"", "the meter captions are cut" },
    { "Tools > FC Edit", "clipped label: \"2nd Press = Prev. Scene\"", "a switch function is cut" },
    { "Tools > FC Edit", "clipped label: \"Show As\"", "a caption is cut" },
    { "Settings > Preferences... (ctrl + P)", "clipped label: \"Every choice is kept at once;",
      "the hint under the title is squeezed into a box a pixel too narrow" },
};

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

bool IsKnown(const juce::String& way, const testsupport::ScreenFault& fault)
{
    for (const auto& known : kKnownFaults)
        if (way == known.way && fault.Text().startsWith(known.fault))
            return true;
    return false;
}
}

using gallerywindows::Windows;

// Every window and dialog a menu item opens carries its title and its close control, and its labels' texts fit
// their boxes. The faults still being mended are listed in kKnownFaults, each of which must still show.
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
            EXPECT_TRUE(gallerywindows::IsKnown(way, fault)) << way << ": " << fault.Text();
    for (const auto& known : gallerywindows::kKnownFaults)
    {
        const auto found = faults.find(known.way);
        const bool stillShows = found != faults.end()
                                && std::any_of(found->second.begin(), found->second.end(),
                                               [&](const auto& fault) { return fault.Text().startsWith(known.fault); });
        EXPECT_TRUE(stillShows) << "mended, take its row out of kKnownFaults: " << known.way << ": " << known.fault
                                << " (" << known.description << ")";
    }
}
