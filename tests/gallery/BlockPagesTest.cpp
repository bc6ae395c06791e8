#include "blockeditor/EditorRig.h"
#include "comm/wire/BlockTypeIds.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/PageWalk.h"
#include "support/ScreenChecks.h"
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <vector>

namespace galleryblockpages
{
// The pages a layout file with planted faults breaks: the Studio Comp's Main page gets its Ratio knob moved onto
// the Threshold knob, and its Settings page a Knee drop-down bound to a parameter without a value list (one the
// device does not describe, since a described parameter is shown as its definition says).
juce::String PlantFaults(juce::String layoutText)
{
    const juce::String ratio = "<EditorControl name=\"Ratio\" type=\"knob\" parameterName=\"COMP_RATIO\" col=\"3\"/>";
    const juce::String knee = "<EditorControl name=\"Knee\" type=\"dropdown1\" parameterName=\"COMP_KNEE\"/>";
    const int studio = layoutText.indexOf("<EffectVariant name=\"Studio Comp\"");
    const int ratioAt = layoutText.indexOf(studio, ratio);
    const int kneeAt = layoutText.indexOf(studio, knee);
    if (studio < 0 || ratioAt < 0 || kneeAt < 0)
        return {};
    layoutText = layoutText.replaceSection(
        kneeAt, knee.length(),
        "<EditorControl name=\"Knee\" type=\"dropdown1\" parameterName=\"COMP_KNEE\" parameterOffset=\"500\"/>");
    return layoutText.replaceSection(
        ratioAt, ratio.length(),
        "<EditorControl name=\"Ratio\" type=\"knob\" parameterName=\"COMP_RATIO\" col=\"3\" offsetX=\"-60\"/>");
}

class BlockPages : public blockeditortest::EditorRig
{
protected:
    static constexpr int kVisitsOfASecond = 30;

    // Visits the editor until done() holds or the real time limit has passed.
    bool RefreshWithin(const std::function<bool()>& done, int limitMs)
    {
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(limitMs);
        RefreshUntil([&] { return done() || juce::Time::getMillisecondCounter() > end; });
        return done();
    }

    testsupport::PageWalkLinks WalkLinks()
    {
        testsupport::PageWalkLinks links;
        links.editor = editor.get();
        links.layouts = editorLayouts;
        links.firmware = blockeditor::FirmwareOf(Services());
        links.withState = [this](const std::function<void(emulator::DeviceState&)>& change) {
            Device().Emulator().WithState(change);
        };
        links.select = [this](juce::uint16 effectId) { SelectAsAtConnection(effectId); };
        links.refreshUntil = [this](const std::function<bool()>& done) { return RefreshWithin(done, 15000); };
        return links;
    }

    // Opens the block. The NAM Player's page is opened as a player meets it at connection, where the editor reads
    // the model names once the device is initialised: built before the names are read, a read that ends before
    // the slot's value arrives.
    void SelectAsAtConnection(juce::uint16 effectId)
    {
        if (effectId != kestrel::kFirstEffectIdNamPlayer)
            return editor->SelectBlock(effectId, true);
        manager->Nam().Clear();
        editor->SelectBlock(effectId, true);
        if (manager->Nam().RefreshNamModels() && RunToEnd(device::OP_REFRESH_NAM_MODELS))
            manager->Pump(); // the next heartbeat tells the editor that the read ended
    }

    // What the player sees wrong on the opened page: controls covering each other or leaving the page, controls of
    // another page, drop-downs without text once the device's values are read, labels wider than their box.
    std::vector<testsupport::ScreenFault> PageFaults(const testsupport::WalkedPage& walked)
    {
        // The page holds while the device's values of a second's polls arrive.
        int visits = 0;
        RefreshUntil([&] { return ++visits == kVisitsOfASecond; });
        std::vector<testsupport::ScreenFault> faults;
        if (editor->GetPage() != walked.page)
            faults.push_back({ "tab", "the tab \"" + walked.page->name + "\" shows the page \""
                                          + (editor->GetPage() != nullptr ? editor->GetPage()->name : juce::String())
                                          + "\" once the device's values are read" });
        const auto layoutFaults =
            testsupport::LayoutFaults(*editor, testsupport::LaysOutADialog(walked.layout->blockType));
        faults.insert(faults.end(), layoutFaults.begin(), layoutFaults.end());
        const auto foreign = testsupport::ForeignControls(*editor, *walked.variant, *walked.page);
        faults.insert(faults.end(), foreign.begin(), foreign.end());
        // The page's values arrive with the polls that follow its opening.
        visits = 0;
        RefreshUntil([&] { return testsupport::BlankDropDowns(*editor).empty() || ++visits == kVisitsOfASecond * 2; });
        const auto blank = testsupport::BlankDropDowns(*editor);
        faults.insert(faults.end(), blank.begin(), blank.end());
        testsupport::AddClippedLabels(*editor, faults);
        return faults;
    }

    // The faults of every page of the block types, by page; a page the walk could not open counts as a "tab" fault.
    std::map<juce::String, std::vector<testsupport::ScreenFault>> WalkFaults(const std::vector<int>& blockTypes,
                                                                             int& opened)
    {
        std::map<juce::String, std::vector<testsupport::ScreenFault>> faults;
        // The drop-downs of cabs name what the device holds: its cab names are read first.
        EXPECT_TRUE(RefreshUntil(
            [this] { return manager->AreCabNamesAvailable() && manager->Operations().ActiveCount() == 0; }));
        testsupport::PageWalk walk(WalkLinks());
        opened = walk.Walk(
            blockTypes,
            [&](const testsupport::WalkedPage& walked) {
                auto found = PageFaults(walked);
                if (!found.empty())
                    faults[walked.Name()] = std::move(found);
            },
            [&](const testsupport::WalkedPage& walked, const juce::String& problem) {
                faults[walked.layout != nullptr ? walked.Name() : juce::String()].push_back({ "tab", problem });
            });
        return faults;
    }

    // The planted layouts and the editor's controls over them.
    void UsePlantedLayouts(const effects::LayoutArchive& archive)
    {
        effects::LoadEffectLayouts(plantedLayouts, archive, prompts);
        plantedControls = ControlsOver(plantedLayouts);
        auto editorServices = Services();
        editorServices.layouts = &plantedLayouts;
        editorServices.controls = plantedControls.get();
        MakeEditor(editorServices);
        ShowEditor();
        editorLayouts = &plantedLayouts;
    }

    void SetUp() override
    {
        EditorRig::SetUp();
        ShowEditor();
    }

    // The editor is put on the screen, as in the main window, so that its labels are measured as they show.
    void ShowEditor()
    {
        if (!testsupport::HasDisplay())
            return;
        testsupport::InstallQuietXErrorHandler();
        editor->setVisible(true);
        editor->addToDesktop(0);
    }

    void TearDown() override
    {
        EditorRig::TearDown();
        plantedControls.reset();
    }

    effects::KvEffectLayoutManager plantedLayouts;
    std::unique_ptr<paramctrl::KvControlManager> plantedControls;
    const effects::EffectLayoutManager* editorLayouts = &layouts;
};

int BlockTypeNamed(const effects::EffectLayoutManager& layouts, const juce::String& name)
{
    for (const int type : testsupport::BlockTypesWithPages())
        if (const auto* layout = layouts.FindEffectLayout(type); layout != nullptr && layout->name == name)
            return type;
    return -1;
}
}

using galleryblockpages::BlockPages;

// The checks find faults planted in a copy of the layout file: a knob moved onto its neighbour and a drop-down
// bound to a parameter without values.
TEST_F(BlockPages, PlantedFaultsAreFound)
{
    auto archive = effects::CompiledInLayouts();
    const auto planted = galleryblockpages::PlantFaults(archive["__block_layout.xml"]);
    ASSERT_TRUE(planted.isNotEmpty()) << "the Studio Comp's controls are where the planting expects them";
    archive["__block_layout.xml"] = planted;
    UsePlantedLayouts(archive);
    const int compressor = galleryblockpages::BlockTypeNamed(plantedLayouts, "Compressor");
    ASSERT_GT(compressor, 0);
    int opened = 0;
    const auto faults = WalkFaults({ compressor }, opened);
    EXPECT_GT(opened, 0);
    const auto has = [&](const juce::String& page, const juce::String& kind, const juce::String& part) {
        const auto found = faults.find(page);
        return found != faults.end() && std::any_of(found->second.begin(), found->second.end(), [&](const auto& f) {
                   return f.kind == kind && f.detail.contains(part);
               });
    };
    for (const auto& [page, found] : faults)
        for (const auto& fault : found)
            std::cout << page << ": " << fault.Text() << "\n";
    EXPECT_TRUE(has("Compressor / Studio Comp / Main", "overlap", "Ratio"));
    EXPECT_TRUE(has("Compressor / Studio Comp / Settings", "blank drop-down", ""));
}
