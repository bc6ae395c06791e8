/*
 * Clicks and drops on the block buttons of a grid view over a fake device, and checks what comes
 * out. The fixture places one block, builds the view and hands it actions that append to the
 * performed and inserted arrays. A test queues a menu answer first, then triggers the button, then
 * reads those arrays, the prompts or the library. The closing test builds its own view without
 * such actions and reads the moves the fake device logged.
 */
#include "FakeGridDevice.h"
#include "app/UiPrompts.h"
#include "effects/library/BlockCompatibility.h"
#include "effects/library/BlockFile.h"
#include "effects/library/BlockLibraryManager.h"
#include "grid/GridUnitContent.h"
#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/Display.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

namespace gridmenutest
{
// A grid over the fake device whose block buttons report to recorded application services.
class BlockButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        device.Place(2, 1, 58);
        library.SetPrompts(&prompts);
        library.AddModelEntries(effects::kCurrentModelCompatTable);
        library.SetDeviceVersion({ 16, 31, 4 });

        grid::GridLinks links;
        links.model = &device;
        links.skin = &testsupport::EditorSkin();
        links.imageDepot = &depot;
        links.prompts = &prompts;
        view = std::make_unique<grid::GridUnitContent>(links);
        view->SetDeviceConnected(true);
        view->RefreshFromDevice();

        grid::BlockActions actions;
        actions.prompts = &prompts;
        actions.library = &library;
        // The flag is read when the menu is asked for, so a test can switch the library off after
        // SetBlockActions. A null menu stands for no library.
        actions.libraryMenu = [this] {
            auto menu = std::make_unique<juce::PopupMenu>();
            menu->addItem((5 << 16) | 2002, "Crunch");
            return withLibrary ? std::move(menu) : nullptr;
        };
        // Menu ids pack two numbers: the block id in the upper 16 bits and 2000 in the lower, so
        // Amp 1 is 58 x 65536 + 2000 = 3803088.
        actions.addInsertItems = [](juce::PopupMenu& menu) { menu.addItem((58 << 16) | 2000, "Amp 1"); };
        actions.performCommand = [this](juce::uint32 id) { performed.add(id); };
        actions.insertBlock = [this](juce::uint32 id) { inserted.add(id); };
        view->SetBlockActions(actions);
    }

    // Writes a record with one buffer of eight zero bytes as a .blk file in the test folder and
    // returns its path. The name serves as both record name and file name.
    juce::File BlockFile(const juce::String& name, juce::uint32 type)
    {
        effects::BlockRecord record;
        record.deviceVersion = { 16, 31, 4 };
        record.blockType = type;
        record.name = name;
        record.AddBuffer(juce::MemoryBlock(8, true), false);
        const auto image = effects::SerializeBlockFile(record);
        const auto file = folder.child(name + ".blk");
        file.replaceWithData(image.getData(), image.getSize());
        return file;
    }

    gridtest::FakeGridDevice device;
    skin::KvImageDepot depot;
    app::ScriptedUiPrompts prompts;
    effects::KvBlockLibraryManager library;
    testsupport::TempFolder folder;
    juce::Array<juce::uint32> performed, inserted;
    bool withLibrary = true;
    // Declared last so that it is destroyed first: it was given pointers to the device, depot and
    // prompts above, and its actions use the library.
    std::unique_ptr<grid::GridUnitContent> view;
};

// Lists a separator as a dash and does not go into submenus, so the library shows as the one text
// Library without its Crunch entry.
juce::StringArray TopLevelTexts(const juce::PopupMenu& menu)
{
    juce::StringArray texts;
    juce::PopupMenu::MenuItemIterator it(menu);
    while (it.next())
        texts.add(it.getItem().isSeparator ? juce::String("-") : it.getItem().text);
    return texts;
}

TEST_F(BlockButtons, ContextMenuHoldsTheTableThenTheLibraryThenTheInsertItems)
{
    const auto menu = grid::BuildBlockContextMenu(view->GetBlockActions());
    EXPECT_EQ(TopLevelTexts(*menu),
              juce::StringArray({ "Edit", "Move", "-", "Bypass/Engage", "Channel", "-", "Library", "-", "Amp 1" }));
    // The actions stay the same, but libraryMenu now returns null. One separator goes with the
    // submenu, so no two of them stand together.
    withLibrary = false;
    EXPECT_EQ(TopLevelTexts(*grid::BuildBlockContextMenu(view->GetBlockActions())),
              juce::StringArray({ "Edit", "Move", "-", "Bypass/Engage", "Channel", "-", "Amp 1" }))
        << "no library, no Library submenu";
}

TEST_F(BlockButtons, ChosenResultsGoToTheCommandTargetOrTheInsert)
{
    struct Case
    {
        int result;
        juce::Array<juce::uint32> performed, inserted;
    };
    // The low 16 bits choose the route: 2002 passes the whole id, 329682 here, to performCommand,
    // while 2000 passes the upper half, 58, to insertBlock. The last two results must reach
    // neither.
    const Case cases[] = {
        { (5 << 16) | 2002, { (5u << 16) | 2002u }, {} }, // library entry 5, whole id
        { (58 << 16) | 2000, {}, { 58u } }, // insert Amp 1
        { 1206, {}, {} }, // the command manager's own
        { 0, {}, {} }, // dismissed
    };
    for (const auto& c : cases)
    {
        performed.clear();
        inserted.clear();
        prompts.menuAnswers.push_back(c.result);
        view->GetBlock(0, 4)->ShowContextMenu();
        EXPECT_EQ(performed, c.performed) << c.result;
        EXPECT_EQ(inserted, c.inserted) << c.result;
        EXPECT_TRUE(prompts.menuAnswers.empty()) << "the menu was shown for " << c.result;
    }
}

TEST_F(BlockButtons, RightClickOpensTheMenuButNotWhileDisabled)
{
    auto* block = view->GetBlock(2, 1);
    const auto now = juce::Time::getCurrentTime();
    // A single click without a drag: press and release share the position (5, 5) and the time, and
    // the last argument says that the mouse was not dragged.
    const juce::MouseEvent rightUp(juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f },
                                   juce::ModifierKeys::rightButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, block, block,
                                   now, { 5.0f, 5.0f }, now, 1, false);
    prompts.menuAnswers.push_back((58 << 16) | 2000);
    block->mouseUp(rightUp);
    EXPECT_EQ(inserted, juce::Array<juce::uint32>({ 58u }));

    view->SetGridEnabled(false);
    prompts.menuAnswers.push_back((58 << 16) | 2000);
    block->mouseUp(rightUp);
    // The first answer was taken by the click on the enabled grid, so the one left over belongs to
    // the refused click.
    EXPECT_EQ(prompts.menuAnswers.size(), 1u) << "a disabled grid opens no menu";
}

TEST_F(BlockButtons, FileDragOffersOneFileToAButtonWithState)
{
    auto* block = view->GetBlock(0, 4);
    EXPECT_TRUE(block->isInterestedInFileDrag({ "a.blk" }));
    EXPECT_FALSE(block->isInterestedInFileDrag({ "a.blk", "b.blk" }));
    device.connected = false;
    view->RefreshBlockStates();
    EXPECT_FALSE(block->isInterestedInFileDrag({ "a.blk" })) << "no state from the device";
}

// The path of a dropped file: the library loads it as a record, the cell gets selected, and a
// command with the record's index in the upper half and 2002 in the lower asks for the insert.
TEST_F(BlockButtons, ABlockFileIsLoadedAndInsertedInTheDropCell)
{
    const auto file = BlockFile("Crunch", 25);
    auto* block = view->GetBlock(0, 4);
    block->fileDragEnter({ file.getFullPathName() }, 1, 1);
    EXPECT_TRUE(block->dragOver);
    block->filesDropped({ file.getFullPathName() }, 1, 1);
    // No fileDragExit comes in between, so the drop itself has to clear the mark.
    EXPECT_FALSE(block->dragOver);
    ASSERT_EQ(library.GetNumRecords(), 1);
    const auto serial = library.GetRecord(0)->index;
    EXPECT_EQ(performed, juce::Array<juce::uint32>({ ((juce::uint32) serial << 16) | 2002u }));
    EXPECT_TRUE(block->getToggleState()) << "the drop cell is selected before the insert";
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(BlockButtons, ABadBlockFileIsReportedAndChangesNothing)
{
    const auto valid = effects::SerializeBlockFile([] {
        effects::BlockRecord record;
        record.deviceVersion = { 16, 31, 4 };
        record.blockType = 25;
        record.AddBuffer(juce::MemoryBlock(8, true), false);
        return record;
    }());
    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
    };
    const Case cases[] = {
        { "empty", {} },
        { "text", juce::MemoryBlock("not a block file", 16) },
        { "cut short", juce::MemoryBlock(valid.getData(), valid.getSize() / 2) },
        { "bad checksum",
          [&] {
              auto bytes = valid;
              // XOR with a non-zero mask is sure to change the byte, while the size of the image
              // stays right.
              bytes[bytes.getSize() - 1] = (char) (bytes[bytes.getSize() - 1] ^ 0x5A);
              return bytes;
          }() },
    };
    for (const auto& c : cases)
    {
        prompts.shown.clear();
        const auto file = folder.child(juce::String(c.name) + ".blk");
        file.replaceWithData(c.bytes.getData(), c.bytes.getSize());
        auto* block = view->GetBlock(0, 4);
        block->filesDropped({ file.getFullPathName() }, 1, 1);
        ASSERT_EQ(prompts.shown.size(), 1u) << c.name;
        EXPECT_EQ(prompts.shown[0].title, "Block Library Insert") << c.name;
        EXPECT_TRUE(prompts.shown[0].message.startsWith(file.getFullPathName())) << c.name;
        EXPECT_TRUE(performed.isEmpty()) << c.name;
        EXPECT_EQ(library.GetNumRecords(), 0) << c.name;
        // A good file selects the cell before the insert; a refused one must leave the selection
        // alone.
        EXPECT_FALSE(block->getToggleState()) << c.name;
    }
}

TEST_F(BlockButtons, AQuickBlockDropSelectsTheCellAndInsertsThatBlock)
{
    // The drag source is a block component that is not part of the grid view; the drop takes the
    // id to insert, 70, from it.
    grid::KvBlockComponent palette(0, 0, { 0, 0, 55, 41 }, &depot, nullptr);
    palette.SetBlockId(70);
    auto* target = view->GetBlock(1, 6);
    target->itemDropped({ "Quick Block", &palette, { 1, 1 } });
    EXPECT_TRUE(target->getToggleState());
    EXPECT_EQ(inserted, juce::Array<juce::uint32>({ 70u }));
    EXPECT_TRUE(device.swaps.empty() && device.moves.empty());
}

// Without a command target the grid starts a column move on the device model itself, as the target would.
TEST(GridWithoutCommandTarget, StartsItsColumnMovesItself)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    gridtest::FakeGridDevice device;
    device.Place(2, 1, 58);
    skin::KvImageDepot depot;
    // The prompts link stays unset and SetBlockActions is not called, so there is no
    // performCommand to send the move to.
    grid::GridLinks links;
    links.model = &device;
    links.skin = &testsupport::EditorSkin();
    links.imageDepot = &depot;
    grid::GridUnitContent view(links);
    view.SetDeviceConnected(true);
    view.RefreshFromDevice();
    auto* handle = view.GetColumnSelector()->GetButton(1);
    view.SelectorDragStarted(handle);
    // Set by hand in place of a mouse drag: the handle of column 1 must stand at column 3 before
    // the drag step is reported, so that the drag ends two columns on.
    handle->currentIndex = 3;
    view.SelectorDragged(handle);
    view.SelectorDragEnded(handle);
    // Column 1 two steps right: start index 1 x 6, direction 5.
    ASSERT_EQ(device.moves.size(), 1u);
    EXPECT_EQ(device.moves[0].cell, 6u);
    EXPECT_EQ(device.moves[0].direction, 5u);
    EXPECT_EQ(device.moves[0].count, 2u);
}
}
