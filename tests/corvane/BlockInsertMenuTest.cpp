/*
 * Builds the insert-block menu from a fake device and reads its rows back, so layout, ids, icons
 * and enabled states are checked without a running editor. A test fills the device's pool, grid or
 * refused set first and then builds the menu, which reflects the device as it was at that moment.
 * The last tests call the helpers for single items, group names and free Shunt ids directly.
 */
#include "FakeMenuDevice.h"
#include "MenuRows.h"
#include "corvane/BlockMenus.h"
#include "effects/EffectTypes.h"

using namespace corvane;
using menutest::FakeMenuDevice;

namespace
{
// The device and icon list go both to the menu and to the effect items made for it, so the two
// agree on what is in the pool and which icons exist.
juce::PopupMenu InsertMenu(const FakeMenuDevice& device, bool commandEnabled = true,
                           const juce::OwnedArray<skin::BLOCK_IMAGES>* icons = nullptr)
{
    juce::PopupMenu menu;
    AddInsertBlockItems(menu, commandEnabled, &device, icons, menutest::EffectItems(device, icons));
    return menu;
}

juce::Array<juce::uint16> AllShunts()
{
    juce::Array<juce::uint16> ids;
    // The upper bound is exclusive: 64 ids, 1024 to 1087.
    for (juce::uint16 id = 1024; id < 1088; ++id)
        ids.add(id);
    return ids;
}
}

TEST(BlockInsertMenu, EmptyPoolLeavesOnlyTheFixedEntries)
{
    FakeMenuDevice device;
    const auto icons = menutest::IconRecords({ 1024 });
    const auto menu = InsertMenu(device, true, &icons);
    EXPECT_EQ(menutest::Texts(menu), juce::StringArray({ "Shunt", "-", "Input", "Output", "-" }));
    const auto rows = menutest::Rows(menu);
    // The effect id sits above the low 16 bits and 2000 below: 1024 * 65536 + 2000 = 67110864.
    EXPECT_EQ(rows[0].id, 67110864);
    EXPECT_TRUE(rows[0].enabled);
    EXPECT_EQ(rows[0].icon, icons[0]->iconMenu);
    for (int i : { 2, 3 })
    {
        // With nothing in the pool the submenu is still attached but empty, which is what disables
        // the row.
        ASSERT_NE(rows[(size_t) i].submenu, nullptr);
        EXPECT_FALSE(rows[(size_t) i].enabled) << rows[(size_t) i].text;
        EXPECT_EQ(rows[(size_t) i].icon, icons[0]->iconMenu) << rows[(size_t) i].text; // the holder still has Shunt's
    }
}

TEST(BlockInsertMenu, GroupsKindsAndListsUngroupedTypesDirectly)
{
    FakeMenuDevice device;
    // Compressor 1, 2, Amp 1, Vocoder 1, Multiband Comp. 1, Tremolo/Panner 1, Volume/Pan 1
    device.pool = { 46, 47, 58, 134, 154, 106, 102 };
    const auto icons = menutest::IconRecords({ 46, 47 });
    const auto menu = InsertMenu(device, true, &icons);

    // Rows after the second separator follow name order, not pool order. A single member is enough
    // for a group name: only Amp 1 is in the pool, yet the row reads "Amp".
    EXPECT_EQ(menutest::Texts(menu),
              juce::StringArray({ "Shunt", "-", "Input", "Output", "-", "Amp", "Compressor", "Multiband Comp.",
                                  "Tremolo/Panner", "Vocoder 1", "Volume/Pan" }));
    const auto vocoder = menutest::Find(menu, "Vocoder 1");
    EXPECT_EQ(vocoder.submenu, nullptr);
    EXPECT_EQ(vocoder.id, (134 << 16) + 2000);

    const auto compressor = menutest::Find(menu, "Compressor");
    ASSERT_NE(compressor.submenu, nullptr);
    // Id 0 means the group row itself cannot be chosen; only its items carry an effect id.
    EXPECT_EQ(compressor.id, 0);
    EXPECT_EQ(menutest::Texts(*compressor.submenu), juce::StringArray({ "Compressor 1", "Compressor 2" }));
    EXPECT_EQ(menutest::Rows(*compressor.submenu)[1].id, (47 << 16) + 2000);
    EXPECT_EQ(compressor.icon, icons[1]->iconMenu); // the icon of its last item
    EXPECT_EQ(menutest::Rows(*compressor.submenu)[0].icon, icons[0]->iconMenu);
}

TEST(BlockInsertMenu, EndpointsKeepIdOrder)
{
    FakeMenuDevice device;
    // Deliberately out of order: 41 (Input USB) comes before 37 (Input 1), and 45 (Output 4)
    // before 42 (Output 1), so keeping the pool's order would fail.
    device.pool = { 41, 37, 38, 39, 40, 45, 42 };
    const auto menu = InsertMenu(device);
    const auto input = menutest::Find(menu, "Input");
    ASSERT_NE(input.submenu, nullptr);
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(menutest::Texts(*input.submenu),
              juce::StringArray({ "Input 1", "Input 2", "Input 3", "Input 4", "Input USB" }));
    EXPECT_EQ(menutest::Texts(*menutest::Find(menu, "Output").submenu), juce::StringArray({ "Output 1", "Output 4" }));
}

TEST(BlockInsertMenu, EnabledStates)
{
    // Each row gives the device state and whether Shunt and Compressor 1 should then be enabled.
    // Grid and refused hold effect ids, so 46 there affects Compressor 1 but leaves Shunt alone.
    const struct
    {
        const char* what;
        bool command;
        juce::Array<juce::uint16> grid;
        std::set<int> refused;
        bool shunt;
        bool compressor;
    } cases[] = {
        { "all free", true, {}, {}, true, true },
        { "command disabled", false, {}, {}, false, false },
        { "already in the grid", true, { 46 }, {}, true, false },
        { "device refuses it", true, {}, { 46 }, true, false },
        { "all shunts used", true, AllShunts(), {}, false, true },
    };
    for (const auto& c : cases)
    {
        FakeMenuDevice device;
        // 37 gives the Input submenu its one item, which the last check of the loop reads by
        // index.
        device.pool = { 46, 37 };
        device.grid = c.grid;
        device.refused = c.refused;
        const auto menu = InsertMenu(device, c.command);
        EXPECT_EQ(menutest::Find(menu, "Shunt").enabled, c.shunt) << c.what;
        const auto compressor = menutest::Find(menu, "Compressor");
        ASSERT_NE(compressor.submenu, nullptr) << c.what;
        EXPECT_TRUE(compressor.enabled) << c.what; // a submenu with items stays enabled
        EXPECT_EQ(menutest::Rows(*compressor.submenu)[0].enabled, c.compressor) << c.what;
        // No case places or refuses 37, so the command flag alone decides here.
        EXPECT_EQ(menutest::Rows(*menutest::Find(menu, "Input").submenu)[0].enabled, c.command) << c.what;
    }
}

TEST(BlockInsertMenu, AppendsToAGivenMenu)
{
    FakeMenuDevice device;
    juce::PopupMenu menu;
    menu.addItem(1, "Copy");
    AddInsertBlockItems(menu, true, &device, nullptr, menutest::EffectItems(device, nullptr));
    EXPECT_EQ(menutest::Texts(menu), juce::StringArray({ "Copy", "Shunt", "-", "Input", "Output", "-" }));
}

TEST(BlockInsertMenu, EffectItemWithoutDeviceOrMenu)
{
    // Starts as a valid image so that both outcomes show: a call without a menu leaves it alone,
    // while a call with one replaces it, even by an empty image when the id has no record.
    juce::Image holder(juce::Image::ARGB, 4, 4, true);
    const auto icons = menutest::IconRecords({ 58 });
    AddEffectMenuItem(nullptr, 58, true, {}, holder, nullptr, &icons);
    EXPECT_EQ(holder.getWidth(), 4); // nothing happens without a menu

    juce::PopupMenu menu;
    AddEffectMenuItem(&menu, 58, true, {}, holder, nullptr, &icons);
    // The exclusion list names the item's own id, which disables the row but still adds it.
    AddEffectMenuItem(&menu, 59, true, { 59 }, holder, nullptr, &icons);
    const auto rows = menutest::Rows(menu);
    EXPECT_EQ(rows[0].text, "Amp 1");
    EXPECT_TRUE(rows[0].enabled); // no device model: only the flag and the exclusion list count
    EXPECT_EQ(rows[0].icon, icons[0]->iconMenu);
    EXPECT_FALSE(rows[1].enabled);
    EXPECT_FALSE(holder.isValid()); // Amp 2 has no icon record
}

TEST(BlockInsertMenu, GroupNames)
{
    // The last two characters go, whatever they are: "Input USB" loses "SB". Names too short for
    // that give an empty group.
    const std::pair<const char*, const char*> cases[] = {
        { "Compressor 1", "Compressor" }, { "Multiband Comp. 3", "Multiband Comp." }, { "X", "" }, { "", "" },
        { "Input USB", "Input US" },
    };
    for (const auto& [name, group] : cases)
        EXPECT_EQ(InsertMenuGroupName(name), group) << name;
}

TEST(BlockInsertMenu, FreeShuntIdSkipsUsedAndExtraIds)
{
    const juce::Array<juce::uint16> extra { 1025 };
    EXPECT_EQ(effects::FindFreeShuntId(juce::Array<juce::uint16>()), 1024u);
    // 1024 is used and 1025 is in the extra list, leaving 1026; 46 lies outside the Shunt range
    // and has no effect.
    EXPECT_EQ(effects::FindFreeShuntId({ 1024, 46 }, &extra), 1026u);
    auto all = AllShunts();
    // Freeing only the last id shows that the search reaches 1087.
    all.removeFirstMatchingValue(1087);
    EXPECT_EQ(effects::FindFreeShuntId(all), 1087u);
    EXPECT_EQ(effects::FindFreeShuntId(AllShunts()), effects::kNoFreeShuntId);
}
