/*
 * Drives the block editor's header on an emulated rig and checks the menus it builds, the commands
 * it performs and which of its widgets are visible. The fixture hands the header two small channel
 * menu tables and a link that records performed command ids, then selects the preset's first
 * block. Tests either build a menu directly and flatten it to texts, or post a change from a
 * widget and read the recorded ids. Names sent to the device are polled for, since they come back
 * later.
 */
#include "blockeditor/EditorRig.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace headertest
{
// The two channel tables start with different texts, so the first line of a built menu tells which
// table was used. The TableEnd row closes each table.
const controls::MenuItemDef kFourChannelRows[] = { { 2408, "Channel A", "", "", 1, 0 },
                                                   { controls::TableEnd, "", "", "", 0, 0 } };
const controls::MenuItemDef kSixChannelRows[] = { { 2509, "Copy Current Channel to Clipboard", "", "", 1, 0 },
                                                  { controls::TableEnd, "", "", "", 0, 0 } };

// Flattens the top level of a menu into its texts, with "-" for a separator. Ids of disabled items
// are appended to disabledIds, which is not cleared first, so a caller reusing the array must
// clear it.
juce::StringArray MenuTexts(const juce::PopupMenu& menu, juce::Array<int>* disabledIds = nullptr)
{
    juce::StringArray texts;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        texts.add(item.isSeparator ? juce::String("-") : item.text);
        // Id 0 means no choice in a JUCE menu, so such a line is not counted as a disabled item.
        if (disabledIds != nullptr && !item.isEnabled && item.itemID != 0)
            disabledIds->add(item.itemID);
    }
    return texts;
}

class HeaderRig : public blockeditortest::EditorRig
{
protected:
    void SetUp() override
    {
        EditorRig::SetUp();
        // A fatal assertion in the base SetUp only returns from that function; without this check
        // the code below would use an editor that may not exist.
        if (HasFatalFailure())
            return;
        blockeditor::library::HeaderLinks links;
        links.channelMenu = kSixChannelRows;
        links.channel4Menu = kFourChannelRows;
        links.performCommand = [this](juce::uint32 id) { performed.add(id); };
        Header().SetLinks(links);
        block = blockeditortest::FirstBlockOfPreset(*manager);
        editor->SetOnline(true);
        editor->SelectBlock(block, true);
    }

    blockeditor::library::HeaderWidgets& Header() { return *editor->GetHeader(); }

    juce::Array<juce::uint32> performed;
    juce::uint16 block = 0;
};

TEST_F(HeaderRig, BlockMenuListsThePresetsBlocksSortedAndNeverTheEditedOne)
{
    juce::Array<int> disabled;
    const auto texts = MenuTexts(Header().BuildBlockMenu(), &disabled);
    // Guards the indexing from the end below and requires at least one line ahead of the
    // separator, "Controllers" and "Global".
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts[texts.size() - 2], "Controllers");
    EXPECT_EQ(texts[texts.size() - 1], "Global");
    EXPECT_EQ(texts[texts.size() - 3], "-");
    juce::String editedName;
    effects::GetEffectName(block, editedName);
    EXPECT_TRUE(texts.contains(editedName));
    // The edited block stays in the list but is its only disabled item. An item's id carries the
    // effect id in the high 16 bits and command 2004 in the low ones; for Global, effect 1, that
    // is 65536 + 2004 = 67540.
    EXPECT_EQ(disabled, juce::Array<int>({ static_cast<int>((static_cast<juce::uint32>(block) << 16) + 2004) }));

    editor->SelectBlock(1, true); // Global
    disabled.clear();
    MenuTexts(Header().BuildBlockMenu(), &disabled);
    EXPECT_EQ(disabled, juce::Array<int>({ static_cast<int>((1u << 16) + 2004) }));
}

TEST_F(HeaderRig, ChannelMenuByChannelCountEndsWithTheClipboardLine)
{
    device::BlockStateRecord state;
    ASSERT_TRUE(manager->CurrentPreset().GetBlockState(block, state));
    const auto texts = MenuTexts(Header().BuildChannelMenu());
    // The preset's first block may have either channel count, so the expected table follows its
    // state: more than four channels use channelMenu, the others channel4Menu.
    EXPECT_EQ(texts[0], state.ChannelCount() > 4 ? "Copy Current Channel to Clipboard" : "Channel A");
    // Each table holds a single row, so this last line is one the header adds itself.
    EXPECT_EQ(texts[texts.size() - 1], "[Clipboard empty]");
    EXPECT_TRUE(Header().GetChannelArrow()->isVisible() == (state.ChannelCount() > 1));
}

TEST_F(HeaderRig, SceneNumbersSelectScenesAndNamesGoToTheDevice)
{
    // The third scene has index 2 counted from zero, and the scene labels start at 3, after the
    // preset name at 2.
    auto* sceneThree = editor->GetPresetHeader().Label(3 + 2);
    ASSERT_NE(sceneThree, nullptr);
    sceneThree->PostChangeOf(Activated, 0, true);
    EXPECT_EQ(performed, juce::Array<juce::uint32>({ 1111u }));

    auto* presetName = editor->GetPresetHeader().Label(2);
    ASSERT_NE(presetName, nullptr);
    EXPECT_TRUE(presetName->isEditableOnDoubleClick());
    EXPECT_FALSE(presetName->isEditableOnSingleClick());
    // The synchronous notification makes the label report its new text before setText returns, as
    // if the user had finished editing.
    presetName->setText("  Lead  ", juce::sendNotificationSync);
    // The name is looked for in the preset state the manager holds, so this waits for it to get
    // there. Both sides are compared without outer blanks.
    ASSERT_TRUE(RefreshUntil([this] {
        device::PresetStateBlock preset;
        return manager->CurrentPreset().Get(preset) && preset.presetName.trim() == "Lead";
    }));
}

// A click on a menu arrow shows its menu: the channel menu, and the block menu whose choice is performed. Any
// other action on an arrow shows nothing.
TEST_F(HeaderRig, MenuArrowsShowTheirMenusWhenClicked)
{
    auto* channelArrow = Header().GetChannelArrow();
    auto* blockArrow = Header().GetBlockArrow();
    ASSERT_NE(channelArrow, nullptr);
    ASSERT_NE(blockArrow, nullptr);
    juce::StringArray lastLines;
    // Notes the last line of each menu as it is shown, so the array tells both how many menus
    // appeared and which ones.
    prompts.onMenu = [&lastLines](const juce::PopupMenu& menu, const auto&) {
        const auto texts = MenuTexts(menu);
        lastLines.add(texts[texts.size() - 1]);
    };
    channelArrow->PostChangeOf(ValueTyped, 0, true);
    EXPECT_TRUE(lastLines.isEmpty());
    channelArrow->PostChangeOf(Activated, 0, true);
    EXPECT_EQ(lastLines, juce::StringArray("[Clipboard empty]"));
    EXPECT_TRUE(performed.isEmpty()) << "the channel menu's items run themselves";

    const auto global = (1u << 16) + 2004u;
    // The answer must be queued before the click, because the menu is shown and answered within
    // PostChangeOf.
    prompts.menuAnswers.push_back(static_cast<int>(global));
    blockArrow->PostChangeOf(Activated, 0, true);
    EXPECT_EQ(lastLines.size(), 2);
    EXPECT_EQ(lastLines[1], "Global");
    EXPECT_EQ(performed, juce::Array<juce::uint32>({ global }));
}

TEST_F(HeaderRig, TypeDropDownShowsTheBlocksTypeListOnlyForBlocksWithAType)
{
    auto* type = Header().GetTypeDropDown();
    ASSERT_NE(type, nullptr);
    const auto* info = effects::FindBlockTypeInfo(editor->GetBlockType());
    ASSERT_NE(info, nullptr);
    // A negative typeParam marks a block without a type. The test holds for whichever block comes
    // first in the preset, and the cast below is reached only for a valid parameter number.
    EXPECT_EQ(type->isVisible(), info->typeParam >= 0);
    if (info->typeParam >= 0)
    {
        EXPECT_GT(type->GetItems().size(), 1);
        EXPECT_EQ(type->paramId, static_cast<juce::uint16>(info->typeParam));
    }
    // Selecting effect id 0 must hide the drop-down again, whatever the block before it showed.
    editor->SelectBlock(0, false);
    EXPECT_FALSE(type->isVisible());
}
}
