#include "app/GuardedXml.h"
#include "device/FeatureGates.h"
#include "grid/KvBlockComponent.h"
#include "setlists/tools/QuickBuildPanel.h"
#include <gtest/gtest.h>
#include <set>

using namespace setlists;

namespace
{
std::vector<QuickBuildEntry> EntriesOf(const std::set<int>& offered)
{
    return QuickBuildEntries([&offered](int id) { return offered.count(id) != 0; });
}

std::vector<juce::uint16> IdsOf(const std::vector<QuickBuildEntry>& entries)
{
    std::vector<juce::uint16> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.effectId);
    return ids;
}

// The first n palette ids (from 37 up) the Kestrel's pool offers.
std::vector<QuickBuildEntry> FirstOffered(size_t n)
{
    std::array<juce::uint8, 210> flags {};
    device::FillEffectPool(flags, true, true);
    std::vector<QuickBuildEntry> entries;
    for (int id = kFirstPaletteEffectId; id <= kLastPaletteEffectId && entries.size() < n; ++id)
        if (flags[static_cast<size_t>(id)] != 0)
            entries.push_back({ "Block " + juce::String(id), static_cast<juce::uint16>(id) });
    return entries;
}

std::unique_ptr<QuickBuildPanel> MakePanel()
{
    return std::make_unique<QuickBuildPanel>(QuickBuildLinks {});
}

int EnabledCount(const QuickBuildPanel& panel)
{
    int count = 0;
    for (int i = 0; i < QuickBuildPanel::kCells; ++i)
        count += panel.GetBlock(i).isEnabled() ? 1 : 0;
    return count;
}
}

// Inputs and outputs (37 to 45) come first by id, whatever their names; the others follow by name, whatever
// their ids. Ids outside 37 to 209 are never offered.
TEST(QuickBuildPalette, OrdersInputsAndOutputsFirstThenByName)
{
    // "Compressor 1" (46) has a lower id than "Amp 1" (58).
    const auto entries = EntriesOf({ 1, 2, 36, 41, 58, 37, 45, 46, 210 });
    ASSERT_EQ(IdsOf(entries), (std::vector<juce::uint16> { 37, 41, 45, 58, 46 }));
    EXPECT_EQ(entries[0].name, "Input 1");
    EXPECT_EQ(entries[3].name, "Amp 1");
    EXPECT_EQ(entries[4].name, "Compressor 1");

    // The whole Kestrel pool: nine inputs and outputs, then names never descending.
    std::array<juce::uint8, 210> flags {};
    device::FillEffectPool(flags, true, true);
    const auto all = QuickBuildEntries([&flags](int id) { return flags[static_cast<size_t>(id)] != 0; });
    ASSERT_GT(all.size(), 9u);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(all[i].effectId, 37 + i);
    for (size_t i = 10; i < all.size(); ++i)
        EXPECT_LE(all[i - 1].name.compare(all[i].name), 0) << all[i - 1].name << " / " << all[i].name;
    for (const auto& entry : all)
        EXPECT_TRUE(entry.name.isNotEmpty()) << entry.effectId;
}

TEST(QuickBuildPalette, InstanceIsTheNumberAmongTheBlocksOfItsType)
{
    const struct
    {
        const char* name;
        juce::uint16 effectId;
        juce::uint32 instance;
    } cases[] = { { "Amp 1", 58, 0 },   { "Amp 2", 59, 1 }, { "Delay 2", 71, 1 },    { "Drive 3", 120, 2 },
                  { "Input 1", 37, 0 }, { "empty", 0, 0 },  { "unknown id", 500, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(InstanceOfEffect(c.effectId), c.instance) << c.name;
}

TEST(QuickBuildPalette, ABlockIsInsertableOnlyWhenNewAndTheRuleAgrees)
{
    const juce::Array<juce::uint16> present { 46, 37 };
    const auto allow = [](juce::uint16, const juce::Array<juce::uint16>&) { return true; };
    const auto refuse = [](juce::uint16, const juce::Array<juce::uint16>&) { return false; };
    EXPECT_FALSE(IsPaletteBlockInsertable(0, present, allow)) << "an empty cell";
    EXPECT_FALSE(IsPaletteBlockInsertable(46, present, allow)) << "a block the preset holds";
    EXPECT_FALSE(IsPaletteBlockInsertable(47, present, refuse)) << "a block the rule refuses";
    EXPECT_TRUE(IsPaletteBlockInsertable(47, present, allow));
}

TEST(QuickBuildPalette, ReadsItsSkinSection)
{
    const auto section = app::ParseXml(juce::String(R"(<QuickBuildPanel>
        <Grid blockSpacingX="70" blockSpacingY="53"/>
        <Grid blockSpacingX="1" blockSpacingY="1"/>
        <Widget bounds="1,1,1,1"/>
        <Widget name="gridBlock" bounds="20,70,55,41"/>
      </QuickBuildPanel>)"));
    ASSERT_NE(section, nullptr);
    QuickBuildSkin skin;
    ReadQuickBuildSkin(nullptr, section.get(), skin);
    EXPECT_EQ(skin.CellBounds(0, 0), juce::Rectangle<int>(20, 70, 55, 41));
    EXPECT_EQ(skin.CellBounds(5, 17), juce::Rectangle<int>(20 + 70 * 17, 70 + 53 * 5, 55, 41));

    // Without "Grid" every cell lies on the first.
    const auto flat = app::ParseXml(
        juce::String(R"(<QuickBuildPanel><Widget name="gridBlock" bounds="20,70,55,41"/></QuickBuildPanel>)"));
    QuickBuildSkin flatSkin;
    ReadQuickBuildSkin(nullptr, flat.get(), flatSkin);
    EXPECT_EQ(flatSkin.CellBounds(3, 9), juce::Rectangle<int>(20, 70, 55, 41));
    EXPECT_FALSE(flatSkin.title.valid);
}

// The palette's 108 cells: draggable as "Quick Block", no context menu, one down at a time.
TEST(QuickBuildPalette, PanelHoldsEveryCellAsAPaletteBlock)
{
    auto panel = MakePanel();
    EXPECT_EQ(panel->getBounds(), QuickBuildPanel::UnscaledBounds());
    EXPECT_FALSE(panel->isVisible());
    for (int i = 0; i < QuickBuildPanel::kCells; ++i)
    {
        const auto& block = panel->GetBlock(i);
        ASSERT_EQ(block.dragDescription, "Quick Block");
        ASSERT_FALSE(block.contextMenuEnabled);
        ASSERT_EQ(block.getRadioGroupId(), panel->GetBlock(0).getRadioGroupId());
        ASSERT_TRUE(block.acceptedDescriptions.isEmpty()) << "a palette cell takes no drops";
        ASSERT_EQ(block.row * QuickBuildPanel::kColumns + block.column, i);
    }
    EXPECT_NE(panel->GetBlock(0).getRadioGroupId(), 0);
}

// Twenty offered blocks fill the first row and two cells of the second; a later, shorter opening empties and
// disables the cells it no longer fills, so nothing of the earlier one can be dragged into the grid.
TEST(QuickBuildPalette, FillPlacesEntriesRowByRowAndEmptiesTheRest)
{
    auto panel = MakePanel();
    panel->setVisible(true);
    panel->Fill(FirstOffered(20));
    panel->RefreshAvailability();
    EXPECT_EQ(EnabledCount(*panel), 20);
    EXPECT_EQ(panel->GetBlock(0).GetBlockId(), 37);
    EXPECT_EQ(panel->GetBlock(19).GetBlockId(), FirstOffered(20).back().effectId);
    EXPECT_EQ(panel->GetBlock(19).row, 1);
    EXPECT_EQ(panel->GetBlock(19).column, 1);
    EXPECT_EQ(panel->GetBlock(20).GetBlockId(), 0);

    panel->GetBlock(15).setToggleState(true, juce::dontSendNotification);
    panel->Fill(FirstOffered(10));
    panel->RefreshAvailability();
    EXPECT_EQ(EnabledCount(*panel), 10);
    EXPECT_EQ(panel->GetBlock(15).GetBlockId(), 0);
    EXPECT_FALSE(panel->GetBlock(15).getToggleState());

    // More than 108: the first 108 show.
    std::vector<QuickBuildEntry> many;
    for (int i = 0; i < 130; ++i)
        many.push_back({ "Block", static_cast<juce::uint16>(46 + i) });
    panel->Fill(many);
    panel->RefreshAvailability();
    EXPECT_EQ(EnabledCount(*panel), QuickBuildPanel::kCells);
    EXPECT_EQ(panel->GetBlock(QuickBuildPanel::kCells - 1).GetBlockId(), 46 + QuickBuildPanel::kCells - 1);
    EXPECT_EQ(panel->GetBlock(71 - 46).state.Instance(), 1) << "Delay 2 is the second delay";
    EXPECT_EQ(panel->GetBlock(71 - 46).state.Bypass(), 0u) << "shown engaged";
}

// The heartbeat refreshes only while the panel shows, never while the interval is 0 (the device is busy), and
// at most once per interval.
TEST(QuickBuildPalette, HeartbeatRefreshesOncePerIntervalWhileShown)
{
    auto panel = MakePanel();
    panel->Fill(FirstOffered(3));
    panel->PollAvailability(5000, 500);
    EXPECT_EQ(EnabledCount(*panel), 0) << "hidden";
    panel->setVisible(true);
    panel->PollAvailability(5000, 0);
    EXPECT_EQ(EnabledCount(*panel), 0) << "busy";
    panel->PollAvailability(5000, 500);
    EXPECT_EQ(EnabledCount(*panel), 3);
    panel->Fill(FirstOffered(3));
    panel->PollAvailability(5400, 500);
    EXPECT_EQ(EnabledCount(*panel), 0) << "within the interval";
    panel->PollAvailability(5501, 500);
    EXPECT_EQ(EnabledCount(*panel), 3);
}
