/*
 * Fills a block library in memory and checks the Recall menu made from it: which types appear, in
 * what order, and when an entry can be chosen. The fixture holds the library, fake device, menu
 * inputs and icon cache; a test changes these and then rebuilds the menu through Recall(). The
 * cache survives a rebuild, which is how the tests see that entry icons are drawn once. The
 * remaining tests cover icon sizes, the whole library menu and the command state lookup.
 */
#include "FakeMenuDevice.h"
#include "MenuRows.h"
#include "corvane/BlockMenus.h"
#include "effects/library/BlockLibraryManager.h"

using namespace corvane;
using menutest::FakeMenuDevice;

namespace
{
struct Entry
{
    juce::uint32 type;
    const char* name;
    bool channel = false;
};

// The inputs keep a pointer to the device, so a test can change the device between two Recall()
// calls without setting the inputs again.
class LibraryMenu : public ::testing::Test
{
protected:
    void Add(std::initializer_list<Entry> entries)
    {
        for (const auto& e : entries)
        {
            auto record = std::make_unique<effects::BlockRecord>();
            record->blockType = e.type;
            record->name = e.name;
            record->channelFlag = e.channel;
            library.AddBlock(std::move(record));
        }
    }

    // The "Recall" submenu, which also checks that it is the menu's only entry.
    juce::PopupMenu Recall()
    {
        // Starting from an empty menu lets a test call this repeatedly and still find one row. The
        // icons are left as they are on purpose.
        menu = juce::PopupMenu();
        AddLibraryRecallMenu(menu, library, inputs, icons);
        const auto rows = menutest::Rows(menu);
        EXPECT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].text, "Recall");
        return rows[0].submenu != nullptr ? *rows[0].submenu : juce::PopupMenu();
    }

    effects::BlockLibraryManager library;
    FakeMenuDevice device;
    LibraryMenuInputs inputs { true, 0, &device, {} };
    LibraryEntryIcons icons;
    // Kept as a member so that a test can look at the Recall row itself, not just its submenu.
    juce::PopupMenu menu;
};

std::unique_ptr<juce::Drawable> FilledSquare(juce::Colour colour)
{
    auto drawable = std::make_unique<juce::DrawablePath>();
    juce::Path square;
    // Smaller than the icons drawn from it: unscaled at the origin it would end at pixel 9, so a
    // coloured pixel at (10, 10) shows it was enlarged.
    square.addRectangle(0.0f, 0.0f, 10.0f, 10.0f);
    drawable->setPath(square);
    drawable->setFill(colour);
    return drawable;
}
}

TEST_F(LibraryMenu, OneSubmenuPerTypeInNameOrder)
{
    // Mixed case and numbers test the order: case is ignored and 9 sorts before 10, where a plain
    // text comparison would put "Alpha 10" first. Types go by name as well, so 10 (Amplifier)
    // precedes 7 (Compressor).
    Add({ { 7, "zeta" }, { 10, "Lead" }, { 7, "Alpha 10" }, { 7, "alpha 9" } });
    const auto recall = Recall();
    EXPECT_EQ(menutest::Texts(recall), juce::StringArray({ "Amplifier", "Compressor" }));
    const auto compressor = menutest::Find(recall, "Compressor");
    ASSERT_NE(compressor.submenu, nullptr);
    EXPECT_EQ(menutest::Texts(*compressor.submenu), juce::StringArray({ "alpha 9", "Alpha 10", "zeta" }));
    const auto* alpha9 = library.FindBlockByName(7, "alpha 9");
    // The library index sits above the low 16 bits and 2002 below; index 3, for example, would
    // give 3 * 65536 + 2002 = 198610.
    EXPECT_EQ(menutest::Rows(*compressor.submenu)[0].id, (alpha9->index << 16) + 2002);
}

TEST_F(LibraryMenu, LeavesOutTypesThatCannotBeRecalled)
{
    // These numbers are block types, not effect ids: 58 here is unrelated to Amp 1, whose effect
    // id is also 58. Type 59 appears only once fw20 is set, while 58 stays out either way.
    Add({ { 0, "null" }, { 3, "modifier" }, { 6, "shunt" }, { 58, "performance" }, { 59, "dyn" }, { 12, "hall" } });
    EXPECT_EQ(menutest::Texts(Recall()), juce::StringArray({ "Reverb" }));
    device.fw20 = true;
    EXPECT_EQ(menutest::Texts(Recall()), juce::StringArray({ "Dynamic Distortion", "Reverb" }));
}

TEST_F(LibraryMenu, EntryEnabledByTypeOfSelectionOrFreeEffectId)
{
    Add({ { 7, "comp" }, { 10, "amp" } });
    // Selected is an effect id, with 0 for no selection, while freeTypes holds block types.
    // Selecting 58 (Amp 1) enables entries of type 10 even though no id is free; a disabled
    // command overrides both.
    const struct
    {
        const char* what;
        bool command;
        juce::uint16 selected;
        std::set<int> freeTypes;
        bool comp, amp;
    } cases[] = {
        { "nothing free, nothing selected", true, 0, {}, false, false },
        { "amp selected", true, 58, {}, false, true },
        { "compressor id free", true, 0, { 7 }, true, false },
        { "command disabled", false, 58, { 7, 10 }, false, false },
    };
    for (const auto& c : cases)
    {
        inputs.commandEnabled = c.command;
        inputs.selectedEffectId = c.selected;
        device.freeTypes = c.freeTypes;
        const auto recall = Recall();
        EXPECT_EQ(menutest::Rows(*menutest::Find(recall, "Compressor").submenu)[0].enabled, c.comp) << c.what;
        EXPECT_EQ(menutest::Rows(*menutest::Find(recall, "Amplifier").submenu)[0].enabled, c.amp) << c.what;
    }
}

TEST_F(LibraryMenu, EmptyLibraryGivesADisabledRecall)
{
    // Called for its effect on the menu member; the returned submenu is not needed.
    Recall();
    const auto row = menutest::Rows(menu)[0];
    EXPECT_FALSE(row.enabled);
    EXPECT_FALSE(icons.made);
}

TEST_F(LibraryMenu, EntryIconsAreMadeOnceAtTheShuntIconSize)
{
    const auto block = FilledSquare(juce::Colours::red);
    const auto channel = FilledSquare(juce::Colours::blue);
    const auto records = menutest::IconRecords({ 1024 }, 20);
    // The sources are plain pointers to the locals above, which must outlive every Recall() in
    // this test.
    inputs.iconSources = { true, &records, block.get(), channel.get() };
    Add({ { 12, "hall", false }, { 12, "room", true } });

    auto rows = menutest::Rows(*menutest::Find(Recall(), "Reverb").submenu);
    ASSERT_TRUE(icons.made);
    EXPECT_EQ(icons.blockEntry.getBounds(), juce::Rectangle<int>(0, 0, 20, 20));
    EXPECT_EQ(icons.blockEntry.getPixelAt(10, 10), juce::Colours::red);
    EXPECT_EQ(icons.channelEntry.getPixelAt(10, 10), juce::Colours::blue);
    // "hall" sorts before "room", so row 0 is the block entry and row 1 the one with the channel
    // flag.
    EXPECT_EQ(rows[0].icon, icons.blockEntry);
    EXPECT_EQ(rows[1].icon, icons.channelEntry);

    // A later menu keeps the first icons even when the drawables change.
    const auto made = icons.blockEntry;
    const auto green = FilledSquare(juce::Colours::green);
    inputs.iconSources.menuBlock = green.get();
    rows = menutest::Rows(*menutest::Find(Recall(), "Reverb").submenu);
    // JUCE images compare equal only when they share the same pixel data, so an icon drawn again
    // would fail even in the same colour.
    EXPECT_EQ(rows[0].icon, made);
}

TEST(LibraryEntryIcons, SizeAndMissingSources)
{
    const auto block = FilledSquare(juce::Colours::red);
    const auto wide = [] {
        juce::OwnedArray<skin::BLOCK_IMAGES> records;
        auto* r = records.add(new skin::BLOCK_IMAGES());
        r->effectIds.add(1024);
        // Width and height differ to show which one sets the icon size: the result is 24 by 24,
        // from the width.
        r->iconMenu = juce::Image(juce::Image::ARGB, 24, 12, true);
        return records;
    }();

    LibraryEntryIcons icons;
    MakeLibraryEntryIcons(icons, { true, nullptr, block.get(), nullptr });
    EXPECT_TRUE(icons.made);
    EXPECT_EQ(icons.blockEntry.getWidth(), 32); // no Shunt icon
    // A missing drawable leaves just its own image empty; the other is still made.
    EXPECT_FALSE(icons.channelEntry.isValid());

    // Clears the images and the made flag, so that nothing carries over from the previous case.
    icons = {};
    MakeLibraryEntryIcons(icons, { true, &wide, block.get(), block.get() });
    EXPECT_EQ(icons.blockEntry.getBounds(), juce::Rectangle<int>(0, 0, 24, 24));

    icons = {};
    MakeLibraryEntryIcons(icons, { false, &wide, block.get(), block.get() });
    // The flag is set even though no image was drawn, so made does not imply valid icons.
    EXPECT_TRUE(icons.made);
    EXPECT_FALSE(icons.blockEntry.isValid());
}

TEST_F(LibraryMenu, WholeMenuStartsWithTheLibraryCommands)
{
    // Without a library there is no menu at all, whereas a missing command manager, as in the next
    // call, still gives every row.
    EXPECT_EQ(CreateBlockLibraryMenu(nullptr, nullptr, inputs, icons), nullptr);

    Add({ { 12, "hall" } });
    const auto whole = CreateBlockLibraryMenu(&library, nullptr, inputs, icons);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(menutest::Texts(*whole), juce::StringArray({ "Save...", "Save As...", "-", "Rename", "Delete", "-",
                                                           "Refresh Library", "-", "Recall" }));
}

TEST(BlockMenuCommands, EnabledStateFollowsRegistrationAndHandler)
{
    struct Target : juce::ApplicationCommandTarget
    {
        juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
        void getAllCommands(juce::Array<juce::CommandID>& ids) override { ids.addArray({ 2000, 2002 }); }
        void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override
        {
            info.setInfo("c", {}, "Block", 0);
            // Must follow setInfo(), which overwrites the flags. 2002 is therefore inactive
            // throughout, and 2000 follows the member.
            info.setActive(id == 2000 && active);
        }
        bool perform(const InvocationInfo&) override { return true; }
        bool active = true;
    } target;

    EXPECT_FALSE(IsCommandEnabled(nullptr, 2000));
    juce::ApplicationCommandManager unhandled;
    EXPECT_FALSE(IsCommandEnabled(&unhandled, 2000)); // not registered
    juce::ApplicationCommandInfo library(2002);
    library.shortName = "Library";
    unhandled.registerCommand(library);
    EXPECT_TRUE(IsCommandEnabled(&unhandled, 2002)); // no handler: the registered flags count

    juce::ApplicationCommandManager manager;
    manager.registerAllCommandsForTarget(&target);
    // Registering only records the commands; this makes the manager ask the target for their
    // current state.
    manager.setFirstCommandTarget(&target);
    EXPECT_TRUE(IsCommandEnabled(&manager, 2000));
    EXPECT_FALSE(IsCommandEnabled(&manager, 2002));
    // Changed after registration, so the result can only turn false if the target is asked again
    // instead of the registered flags being used.
    target.active = false;
    EXPECT_FALSE(IsCommandEnabled(&manager, 2000));
}
