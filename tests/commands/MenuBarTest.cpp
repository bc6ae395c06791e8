#include "commands/KvMenuBarModel.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/FixedEffectIds.h"
#include "commands/MenuTables.h"
#include "commands/NexoCommandTarget.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "device/DeviceTestFixture.h"
#include <gtest/gtest.h>

namespace
{
struct Row
{
    int id; // -1 separator
    juce::String text;
    bool enabled;
    const juce::PopupMenu* subMenu;
};

std::vector<Row> Rows(const juce::PopupMenu& menu)
{
    std::vector<Row> rows;
    juce::PopupMenu::MenuItemIterator it(menu);
    while (it.next())
    {
        const auto& item = it.getItem();
        rows.push_back({ item.isSeparator ? -1 : item.itemID, item.text, item.isEnabled, item.subMenu.get() });
    }
    return rows;
}

const Row* Find(const std::vector<Row>& rows, const juce::String& text)
{
    for (const auto& row : rows)
        if (row.text == text)
            return &row;
    return nullptr;
}

void ExpectTidySeparators(const juce::PopupMenu& menu, const char* name)
{
    const auto rows = Rows(menu);
    if (rows.empty())
        return;
    EXPECT_NE(rows.front().id, -1) << name << ": leading separator";
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i].id == -1 && rows[i - 1].id == -1) << name << ": doubled separator at " << i;
    for (const auto& row : rows)
        if (row.subMenu != nullptr)
            ExpectTidySeparators(*row.subMenu, name);
}

// Runs the message loop until done() holds (bounded in real time).
bool DispatchUntil(const std::function<bool()>& done)
{
    const auto end = juce::Time::getMillisecondCounter() + 10000;
    while (!done() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    return done();
}

// The menu bar on the command target and the device model, with the emulated Kestrel behind it.
class MenuBar : public devicetest::DeviceModelFixture
{
protected:
    MenuBar()
    {
        commands::CommandTargetLinks links;
        links.engine = engine.get();
        links.device = manager.get();
        links.prompts = &prompts;
        target = std::make_unique<commands::NexoCommandTarget>(links);
        target->SetCommandManager(&commandManager);
        commandManager.registerAllCommandsForTarget(target.get());
        commandManager.setFirstCommandTarget(target.get());
        commandManager.getKeyMappings()->resetToDefaultMappings();

        commands::MenuBarLinks barLinks;
        barLinks.commandTarget = target.get();
        barLinks.deviceManager = manager.get();
        barLinks.commandManager = &commandManager;
        model = std::make_unique<commands::KvMenuBarModel>(barLinks);
        model->setApplicationCommandManagerToWatch(&commandManager);
    }

    ~MenuBar() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        commandManager.setFirstCommandTarget(nullptr);
    }

    void Connect()
    {
        ASSERT_TRUE(Identify());
        target->changeListenerCallback(manager.get());
    }

    void OnPreset(juce::uint32 preset)
    {
        device::PresetStateBlock block;
        block.presetNumber = preset;
        manager->TakePresetState(block);
    }

    juce::PopupMenu Open(int index) { return model->getMenuForIndex(index, model->getMenuBarNames()[index]); }

    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<commands::NexoCommandTarget> target;
    std::unique_ptr<commands::KvMenuBarModel> model;
};
}

TEST(MenuFiltering, FilteredRowsLeaveTidyMenus)
{
    // Without NAM support "TONE3000" and "Manage NAM" go, and with the four exports gone their submenu stays,
    // disabled.
    const controls::MenuFilter filter = [](int id) {
        return id != 2551 && id != 1315 && id != 1304 && id != 1314 && id != 1306 && id != 1305 && id != 1300;
    };
    juce::PopupMenu tools;
    controls::BuildMenuFromTable(&tools, commands::ToolsMenuTable, nullptr, filter);
    ExpectTidySeparators(tools, "Tools");
    const auto rows = Rows(tools);
    EXPECT_EQ(Find(rows, "TONE3000"), nullptr);
    EXPECT_EQ(Find(rows, "Manage NAM"), nullptr);
    const auto* exports = Find(rows, "Export As Text");
    ASSERT_NE(exports, nullptr);
    EXPECT_FALSE(exports->enabled);

    juce::PopupMenu full;
    controls::BuildMenuFromTable(&full, commands::ToolsMenuTable, nullptr, {});
    const auto fullRows = Rows(full);
    ASSERT_NE(Find(fullRows, "Export As Text"), nullptr);
    EXPECT_TRUE(Find(fullRows, "Export As Text")->enabled);
    EXPECT_EQ(Rows(*Find(fullRows, "Export As Text")->subMenu).size(), 4u);

    juce::PopupMenu setlist;
    controls::BuildMenuFromTable(&setlist, commands::SetlistMenuTable, nullptr, {});
    for (const auto& row : Rows(setlist))
        EXPECT_TRUE(row.id == -1 || row.enabled) << row.text;
}

TEST_F(MenuBar, MenusComeFromTheirTables)
{
    EXPECT_EQ(model->getMenuBarNames(), juce::StringArray({ "Preset", "Block", "Tools", "Settings", "Help" }));
    const char* names[] = { "Preset", "Block", "Tools", "Settings", "Help" };
    for (int i = 0; i < 5; ++i)
        ExpectTidySeparators(Open(i), names[i]);

    // The device has no NAM models: the filter hides their commands.
    const auto tools = Rows(Open(2));
    EXPECT_EQ(Find(tools, "TONE3000"), nullptr);
    EXPECT_EQ(Find(tools, "Manage NAM"), nullptr);
    EXPECT_NE(Find(tools, "Tuner"), nullptr);
    EXPECT_EQ(Rows(model->getMenuForIndex(7, "x")).size(), 0u);
    EXPECT_EQ(Rows(model->getMenuForIndex(0, "")).size(), 0u);
}

TEST_F(MenuBar, RecentPresets)
{
    const auto empty = Rows(*Find(Rows(Open(0)), "Recent Presets")->subMenu);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].text, "<Empty>");
    EXPECT_FALSE(empty[0].enabled);

    Connect();
    OnPreset(12);
    OnPreset(5);
    // Preset 5 is an empty slot: its entry shows a blank name.
    manager->Operations().Start(&manager->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
    ASSERT_TRUE(RunToEnd(device::OP_REFRESH_PRESET_NAMES));
    const auto names = effects.FindParamDef(kestrel::kEffectIdGlobal, device::kPresetNamesParamId);
    ASSERT_NE(names, nullptr);
    names->SetValueText(5, "  ");
    names->SetValueText(12, " Crunch ");
    const auto recent = Rows(*Find(Rows(Open(0)), "Recent Presets")->subMenu);
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent[0].text, "005: ");
    EXPECT_EQ(recent[0].id, (5 << 16) + 2545);
    EXPECT_EQ(recent[1].text, "012: Crunch");
    EXPECT_EQ(recent[2].id, -1);
    EXPECT_EQ(recent[3].text, "Clear");
    EXPECT_EQ(recent[3].id, 2546);

    model->menuItemSelected((300 << 16) + 2545, 0);
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_CHANGE_PRESET));
    EXPECT_EQ(manager->Operations().Get(device::OP_CHANGE_PRESET).m_argumentB, 300u);
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_PRESET));

    model->menuItemSelected(2546, 0);
    const auto cleared = Rows(*Find(Rows(Open(0)), "Recent Presets")->subMenu);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].text, "<Empty>");
}

// "Channel A" to "Channel D" carry the type of that channel of the block the editor shows, once known; "Channel E"
// and "Channel F" keep their plain names.
TEST_F(MenuBar, ChannelCommandsNameTheChannelsType)
{
    const auto nameOf = [this](int id) {
        juce::ApplicationCommandInfo info(id);
        target->getCommandInfo(id, info);
        return info.shortName;
    };
    EXPECT_EQ(nameOf(2408), "Channel A");
    commands::WindowActions actions;
    const juce::StringArray types { "Clean", "", "Channel C", "Lead", "Fifth", "Sixth" };
    actions.channelTypeName = [&types](int channel) { return types[channel]; };
    target->SetWindowActions(actions);
    EXPECT_EQ(nameOf(2408), "Channel A: Clean");
    EXPECT_EQ(nameOf(2409), "Channel B") << "no type known";
    EXPECT_EQ(nameOf(2410), "Channel C") << "a type that repeats the name";
    EXPECT_EQ(nameOf(2411), "Channel D: Lead");
    EXPECT_EQ(nameOf(2412), "Channel E");
    EXPECT_EQ(nameOf(2413), "Channel F");
    target->SetWindowActions({});
}

TEST_F(MenuBar, TooltipsShowTheKeys)
{
    juce::String text;
    target->GetCommandTooltip(1118, text);
    EXPECT_EQ(text, "Save Preset [ctrl + S]");
    target->GetCommandTooltip(1301, text);
    EXPECT_EQ(text, "Show Tuner [ctrl + T]");
    target->GetCommandTooltip(1102, text);
    EXPECT_EQ(text, "Save All Blocks to Library");
}

// The Next Preset key, through the command manager, changes the device's preset.
TEST_F(MenuBar, NextPresetKeyStepsThePreset)
{
    Connect();
    int before = 0;
    Device().Emulator().WithState([&](emulator::DeviceState& s) { before = s.currentPreset; });
    OnPreset(static_cast<juce::uint32>(before));
    const juce::KeyPress nextPreset(juce::KeyPress::pageUpKey, juce::ModifierKeys::commandModifier, 0);
    ASSERT_TRUE(commandManager.getKeyMappings()->keyPressed(nextPreset, nullptr));
    ASSERT_TRUE(DispatchUntil([this] { return manager->Operations().IsRunning(device::OP_CHANGE_PRESET); }));
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_PRESET));
    Device().Emulator().WithState([&](emulator::DeviceState& s) { EXPECT_EQ(s.currentPreset, before + 1); });
}
