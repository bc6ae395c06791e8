#include "../QuietDisplay.h"
#include "app/UiPrompts.h"
#include "online/exchange/ResultColumns.h"
#include "onlineui/exchange/TulvarChange.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "skin/SkinValues.h"
#include "support/ExchangeStandIn.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace exchangewaystest
{
using online::exchange::ItemKind;

// The dialog with a device side that records what it is sent.
class RecordingExchange : public onlineui::exchange::TulvarChange
{
public:
    using TulvarChange::TulvarChange;

    // One call to the device side. The target counts scratchpads from 0; presets have none and
    // record 0.
    struct Sent
    {
        ItemKind kind;
        juce::MemoryBlock data;
        bool audition;
        int target;
    };
    std::vector<Sent> sent;

    bool SendPresetToDevice(const juce::MemoryBlock& data, bool audition) override
    {
        sent.push_back({ ItemKind::preset, data, audition, 0 });
        return false; // nothing to wait for
    }
    bool SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target) override
    {
        sent.push_back({ ItemKind::cab, data, audition, target });
        return false;
    }
};

// The player's ways through the dialog on the stand-in site, which serves whole items.
class ExchangeWays : public ::testing::Test
{
protected:
    // Without a display the skip leaves SetUp early, so dialog stays null and the test body does
    // not run.
    void SetUp() override
    {
        if (!onlineuitest::PrepareDisplay())
            GTEST_SKIP() << "no X display";
        // At 15 items a page, 31 presets fill two pages and leave one on a third. At 30 a page one
        // is still left over, so "all results" can be told from a page of 30.
        for (int i = 1; i <= 31; ++i)
        {
            standin::ExchangeCatalogue::Entry entry { "preset", i, "Preset " + juce::String(i), "Ann",
                                                      "p" + juce::String(i) + ".syx" };
            // Gives counts from 0 to 6 that repeat, so sorting by downloads differs from the order
            // of the ids and has ties: presets 1 and 8 both have 1.
            entry.downloads = i % 7;
            catalogue.entries.push_back(entry);
            // The third of the four bytes is the preset's number, so a test can tell from the sent
            // data which preset was downloaded.
            catalogue.files["presets/p" + juce::String(i) + ".syx"] = std::string("\xF0\x01", 2) + char(i) + "\xF7";
        }
        standin::ExchangeCatalogue::Entry cab { "cab", 40, "Green 4x12", "Bo", "green.syx" };
        cab.velvet = true;
        cab.live = true;
        cab.tonematch = true;
        cab.cabtype = "2x12";
        catalogue.entries.push_back(cab);
        // The length is given explicitly, and the third byte, 0x28, is the cab's id 40.
        catalogue.files["cabs/green.syx"] = std::string("\xF0\x02\x28\xF7", 4);
        settingsFile.setValue(online::exchange::kExchangeSiteKey, site.baseUrl());
        onlineui::exchange::ExchangeLinks links;
        links.prompts = &prompts;
        links.settingsFile = &settingsFile;
        links.timeoutMs = 2000;
        dialog = std::make_unique<RecordingExchange>(links);
        dialog->OnCommand(16, 4);
        // Opening the dialog searches once for each tab. Waiting for both gives every test the
        // same starting point: filled tables and a search count of 2.
        ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    }

    // Runs the message loop at least once before checking, so work already posted gets a chance to
    // start. The condition and an idle dialog must hold in the same round. Without a condition,
    // idleness is enough. It gives up after 1000 rounds of 10 ms, about 10 seconds.
    bool Settle(const std::function<bool()>& done = {})
    {
        for (int i = 0; i < 1000; ++i)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
            if ((!done || done()) && !dialog->IsBusy())
                return true;
        }
        return false;
    }

    // Returns the form fields of the search requests alone, so downloads and download counts don't
    // disturb the numbers. Tests use size() to wait for a refresh and back() for the latest
    // search.
    std::vector<juce::StringPairArray> Searches()
    {
        std::vector<juce::StringPairArray> forms;
        for (const auto& request : site.requests())
            if (request.path == "/corvane/search2.php")
                forms.push_back(standin::parseForm(request.body));
        return forms;
    }

    // Adds both methods, so a test need not know how the dialog calls the path.
    int Count(const juce::String& path) { return site.count("GET", path) + site.count("POST", path); }

    // Looks at direct children only and returns the first match, or null. The text may be the
    // component's name or a button's label; an empty text accepts the first child of the type.
    template <typename Widget>
    Widget* ChildOf(juce::Component& parent, const juce::String& text = {})
    {
        for (auto* child : parent.getChildren())
            if (auto* widget = dynamic_cast<Widget*>(child))
                if (text.isEmpty() || child->getName() == text
                    || (dynamic_cast<juce::Button*>(child) != nullptr
                        && dynamic_cast<juce::Button*>(child)->getButtonText() == text))
                    return widget;
        return nullptr;
    }

    // Declared before the site, whose handler reads it, so it is destroyed after the site. The
    // dialog comes last and goes first, while the prompts, settings and site it works with still
    // exist.
    standin::ExchangeCatalogue catalogue;
    standin::Server site { [this](const standin::Recorded& r) { return catalogue.Serve(r); } };
    juce::PropertySet settingsFile;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<RecordingExchange> dialog;
};

// Every field the site describes reaches the item, the table's cells and the details pane.
TEST_F(ExchangeWays, WholeItemsReachTheTableAndTheDetails)
{
    const auto& preset = dialog->ItemsOf(ItemKind::preset).at(0);
    EXPECT_EQ(preset.id, 1);
    EXPECT_EQ(preset.date, "2024-05-17");
    EXPECT_EQ(preset.fw, "18.00");
    EXPECT_EQ(preset.genre, "Rock");
    EXPECT_EQ(preset.artist, "The Stand-Ins");
    EXPECT_EQ(preset.song, "Loopback");
    EXPECT_EQ(preset.instrument, "Guitar");
    EXPECT_EQ(preset.description, "Shared on the stand-in.");
    EXPECT_EQ(preset.filename, "p1.syx");
    // Preset 1 was given 1 % 7 = 1 download.
    EXPECT_EQ(preset.downloads, 1);

    dialog->SelectTab(ItemKind::cab);
    const auto& cab = dialog->ItemsOf(ItemKind::cab).at(0);
    EXPECT_EQ(cab.cabtype, "2x12");
    EXPECT_TRUE(cab.velvet);
    EXPECT_TRUE(cab.live);
    EXPECT_TRUE(cab.tonematch);
    EXPECT_EQ(online::exchange::CellText(cab, "velvet", "bool"), "Y");
    EXPECT_EQ(dialog->GetDetails().GetNameText(), "Green 4x12");
    EXPECT_EQ(dialog->GetDetails().GetLineText(1), "Velvet: Y");
    EXPECT_EQ(dialog->GetDetails().GetLineText(2), "Tonematch of a live amp/cab: Y");
}

// AUDITION on the cabs tab sends the downloaded cab to the scratchpad chosen under "Audition To:", counts the
// download and refreshes the page without auditioning again.
TEST_F(ExchangeWays, ACabAuditionGoesToTheChosenScratchpad)
{
    dialog->SelectTab(ItemKind::cab);
    auto* target = ChildOf<RectTextButton>(dialog->GetDetails());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isVisible()) << "the cabs tab shows the audition target";
    EXPECT_EQ(target->getButtonText(), "Scratchpad 1");
    juce::StringArray offered;
    // Records the texts of each menu shown, which also tells the waits below that the menu has
    // come up.
    prompts.onMenu = [&offered](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement&) {
        for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
            offered.add(item.getItem().text);
    };
    // Answers are queued before the click that opens the menu. 0 stands for a dismissed menu, and
    // 3 below picks the third entry.
    prompts.menuAnswers.push_back(0);
    target->triggerClick();
    ASSERT_TRUE(Settle([&offered] { return !offered.isEmpty(); }));
    EXPECT_EQ(offered.joinIntoString(","), "Scratchpad 1,Scratchpad 2,Scratchpad 3,Scratchpad 4");
    EXPECT_EQ(target->getButtonText(), "Scratchpad 1") << "a dismissed menu keeps the target";
    // Emptied so that the next wait sees the second menu and is not satisfied by the first one's
    // entries.
    offered.clear();
    prompts.menuAnswers.push_back(3);
    target->triggerClick();
    ASSERT_TRUE(Settle([&offered] { return !offered.isEmpty(); }));
    EXPECT_EQ(target->getButtonText(), "Scratchpad 3");
    auto* audition = ChildOf<juce::Button>(dialog->GetDetails(), "AUDITION");
    ASSERT_NE(audition, nullptr);
    audition->onClick();
    // The third search is the refresh that follows the download, after the two made by SetUp.
    ASSERT_TRUE(Settle([this] { return !dialog->sent.empty() && Searches().size() == 3; }));
    ASSERT_EQ(dialog->sent.size(), 1u);
    EXPECT_EQ(dialog->sent[0].kind, ItemKind::cab);
    EXPECT_TRUE(dialog->sent[0].audition);
    EXPECT_EQ(dialog->sent[0].target, 2) << "Scratchpad 3, counted from 0";
    EXPECT_EQ(dialog->sent[0].data.getSize(), 4u);
    EXPECT_EQ(Count("/corvane/dl-count.php"), 1);
    EXPECT_EQ(Searches().back()["searchType"], "cab");
    EXPECT_EQ(dialog->ItemsOf(ItemKind::cab).at(0).downloads, 1) << "the refreshed count";
    // Gives a wrongly repeated audition time to arrive before the sends are counted again.
    Settle();
    EXPECT_EQ(dialog->sent.size(), 1u);
    dialog->SelectTab(ItemKind::preset);
    EXPECT_FALSE(target->isVisible()) << "presets have no audition target";
}

// With "Auto" ticked each newly selected row is auditioned once; the refresh after its download does not
// audition it again. Without "Auto" a selection auditions nothing.
TEST_F(ExchangeWays, AutoAuditionsEachSelectionOnce)
{
    auto& table = dialog->TableOf(ItemKind::preset);
    table.selectRow(2);
    Settle();
    EXPECT_TRUE(dialog->sent.empty()) << "no Auto";

    auto* autoBox = ChildOf<juce::ToggleButton>(dialog->GetDetails(), "Auto");
    ASSERT_NE(autoBox, nullptr);
    // The synchronous notification runs the box's handler before the next line reads the state.
    autoBox->setToggleState(true, juce::sendNotificationSync);
    ASSERT_TRUE(dialog->GetDetails().IsAutoAudition());
    for (const int row : { 4, 5 })
    {
        const auto searched = Searches().size();
        table.selectRow(row);
        // Each audition downloads the item and so causes one refresh. The plain Settle after it
        // leaves time for the refreshed selection to trigger a second send, which the count of 2
        // below would reveal.
        ASSERT_TRUE(Settle([&] { return Searches().size() == searched + 1; })) << row;
        Settle();
    }
    ASSERT_EQ(dialog->sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(dialog->sent[i].kind, ItemKind::preset);
        EXPECT_TRUE(dialog->sent[i].audition);
        // Rows count from 0 and presets from 1: row 4 holds preset 5 and row 5 holds preset 6, so
        // the number bytes must be 5 and 6.
        EXPECT_EQ(static_cast<int>(static_cast<const juce::uint8*>(dialog->sent[i].data.getData())[2]), 5 + (int) i);
    }
    EXPECT_EQ(table.getSelectedRow(), 5) << "the refresh keeps the selection";
}

// A click on a column heading searches the shown tab again, sorted by that column, from its first page.
TEST_F(ExchangeWays, SortingByAColumnSearchesAgainFromTheFirstPage)
{
    // Starts away from the first page, so that the pageNumber of 1 checked below proves a return
    // to it.
    dialog->GoToPage(2);
    ASSERT_TRUE(Settle([this] { return dialog->PageOf(ItemKind::preset) == 2; }));
    const auto& columns = online::exchange::ColumnsOf(ItemKind::preset);
    // Table column ids start at 1, one above the index in the column list. 0 therefore means the
    // column was not found.
    int downloadsColumn = 0;
    for (size_t i = 0; i < columns.size(); ++i)
        if (juce::String(columns[i].identifier) == "downloads")
            downloadsColumn = static_cast<int>(i) + 1;
    ASSERT_GT(downloadsColumn, 0);
    const auto searched = Searches().size();
    // False asks for descending order, which the form carries as isSortedForwards 0.
    dialog->TableOf(ItemKind::preset).getHeader().setSortColumnId(downloadsColumn, false);
    ASSERT_TRUE(Settle([&] { return Searches().size() == searched + 1; }));
    const auto form = Searches().back();
    EXPECT_EQ(form["sortBy"], "downloads");
    EXPECT_EQ(form["isSortedForwards"], "0");
    EXPECT_EQ(form["pageNumber"], "1");
    EXPECT_EQ(form["searchType"], "preset");
    const auto& items = dialog->ItemsOf(ItemKind::preset);
    ASSERT_EQ(items.size(), 15u);
    // Neighbours may be equal because the download counts repeat, so the check allows ties.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_GE(items[i - 1].downloads, items[i].downloads) << i;
    EXPECT_EQ(dialog->TableOf(ItemKind::preset).getSelectedRow(), 0);

    dialog->SelectTab(ItemKind::cab);
    dialog->SearchBothTabs();
    // One search from the sort and one for each tab make three more than before.
    ASSERT_TRUE(Settle([&] { return Searches().size() == searched + 3; }));
    EXPECT_EQ(Searches().back()["sortBy"], "downloads") << "the sort goes with every later search";
}

// A new page size keeps the selected item selected, on its new page and row.
TEST_F(ExchangeWays, ANewPageSizeKeepsTheSelectedItem)
{
    dialog->GoToPage(2);
    ASSERT_TRUE(Settle([this] { return dialog->PageOf(ItemKind::preset) == 2; }));
    auto& table = dialog->TableOf(ItemKind::preset);
    // Row 4 of page 2 is at index 15 + 4 = 19 over all results, which is Preset 20.
    table.selectRow(4);
    Settle();
    EXPECT_EQ(dialog->GetDetails().GetNameText(), "Preset 20");
    // The item stays at index 19. With 30 a page that is page 1, row 19; with all results it is
    // the same row among 31, and the form sends "0" as the page size. Back at 15, 19 / 15 gives
    // page 2 and the remainder gives row 4. The steps run in order on one dialog, so each starts
    // from the selection the last one left.
    const struct
    {
        int pageSize;
        int page;
        int row;
        size_t onPage;
        const char* sent;
    } steps[] = { { 30, 1, 19, 30, "30" }, { online::exchange::kAllResults, 1, 19, 31, "0" }, { 15, 2, 4, 15, "15" } };
    for (const auto& s : steps)
    {
        const auto searched = Searches().size();
        dialog->SetResultsPerPage(s.pageSize);
        ASSERT_TRUE(Settle([&] { return Searches().size() == searched + 1; })) << s.pageSize;
        Settle();
        EXPECT_EQ(Searches().back()["itemsPerPage"], s.sent);
        EXPECT_EQ(dialog->PageOf(ItemKind::preset), s.page) << s.pageSize;
        EXPECT_EQ(dialog->ItemsOf(ItemKind::preset).size(), s.onPage) << s.pageSize;
        EXPECT_EQ(table.getSelectedRow(), s.row) << s.pageSize;
        EXPECT_EQ(dialog->GetDetails().GetNameText(), "Preset 20") << s.pageSize;
    }
    EXPECT_TRUE(dialog->sent.empty());
}

// With our skin the details pane's buttons are painted buttons in the skin's colours and "Auto" is the skin's
// check box. Each button, clicked, does its action on the stand-in; a button whose action cannot run is shown
// faded and does nothing.
TEST_F(ExchangeWays, TheSkinnedDetailsButtonsEachDoTheirAction)
{
    // Static, so the skin is loaded once and outlives the dialog that points to it, which the
    // fixture destroys after the test body.
    static skin::KvSkinManager skin;
    static const bool loaded = skin::LoadEditorSkin(skin).wasOk();
    ASSERT_TRUE(loaded);
    onlineui::exchange::ExchangeLinks links;
    links.prompts = &prompts;
    links.settingsFile = &settingsFile;
    links.skin = &skin;
    links.timeoutMs = 2000;
    dialog = std::make_unique<RecordingExchange>(links);
    dialog->OnCommand(16, 4);
    // The site has already recorded two searches from the dialog made in SetUp; this second dialog
    // adds two more.
    ASSERT_TRUE(Settle([this] { return Searches().size() == 4; }));
    auto& details = dialog->GetDetails();
    auto& table = dialog->TableOf(ItemKind::preset);
    ASSERT_EQ(table.getSelectedRow(), 0);

    const auto* section = skin.FindSection("TulvarChangeDetailsComponent");
    ASSERT_NE(section, nullptr);
    const auto picture = details.createComponentSnapshot(details.getLocalBounds());
    // Reads a pixel 3 in from the left edge at mid-height, where the button's fill is expected to
    // show.
    const auto sampleOf = [&picture](const juce::Component& widget) {
        return picture.getPixelAt(widget.getX() + 3, widget.getBounds().getCentreY());
    };
    std::map<juce::String, LUMPaintedButton*> buttons;
    for (const char* name : { "btnPreviousPreset", "btnNextPreset", "btnAudition", "btnSaveToDisk", "btnSaveToDevice" })
    {
        // Expected labels and colours are read from the skin's own section, so the test follows
        // the skin when those values change.
        const auto* widget = section->getChildByAttribute("name", name);
        ASSERT_NE(widget, nullptr) << name;
        auto* button = dynamic_cast<LUMPaintedButton*>(details.SkinWidget(name));
        ASSERT_NE(button, nullptr) << name << " is a painted button";
        EXPECT_EQ(button->getButtonText(), widget->getStringAttribute("labelText")) << name;
        const auto fill = skin::GetSkinColour(widget->getStringAttribute("fillNormalColor1"));
        // An enabled button shows the skin's exact fill. A disabled one is drawn faded, so the
        // same pixel must differ.
        if (button->isEnabled())
        {
            EXPECT_EQ(sampleOf(*button), fill) << name;
        }
        else
        {
            EXPECT_NE(sampleOf(*button), fill) << name << " is faded";
        }
        // The dialog owns these buttons; the pointers are good only as long as this dialog is
        // kept.
        buttons[name] = button;
    }
    EXPECT_FALSE(buttons["btnPreviousPreset"]->isEnabled()) << "nothing before the first preset";
    for (const char* name : { "btnNextPreset", "btnAudition", "btnSaveToDisk", "btnSaveToDevice" })
        EXPECT_TRUE(buttons[name]->isEnabled()) << name;
    auto* autoBox = dynamic_cast<LUMCheckBox*>(details.SkinWidget("autoAuditionCheckbox"));
    ASSERT_NE(autoBox, nullptr);
    const auto* boxWidget = section->getChildByAttribute("name", "autoAuditionCheckbox");
    EXPECT_EQ(autoBox->getButtonText(), boxWidget->getStringAttribute("text"));
    EXPECT_EQ(autoBox->findColour(juce::ToggleButton::textColourId),
              skin::GetSkinColour(boxWidget->getStringAttribute("fontColor")));
    EXPECT_EQ(autoBox->findColour(juce::ToggleButton::tickColourId),
              skin::GetSkinColour(boxWidget->getStringAttribute("tickColor")));

    // A click waits for the message loop, as a player's does.
    const auto click = [this](juce::Button& button) {
        button.triggerClick();
        Settle([&button] { return !button.isDown(); });
    };
    click(*buttons["btnPreviousPreset"]);
    EXPECT_EQ(table.getSelectedRow(), 0) << "a faded PREV does nothing";
    click(*buttons["btnNextPreset"]);
    ASSERT_TRUE(Settle([&table] { return table.getSelectedRow() == 1; }));
    EXPECT_TRUE(buttons["btnPreviousPreset"]->isEnabled());
    click(*buttons["btnPreviousPreset"]);
    ASSERT_TRUE(Settle([&table] { return table.getSelectedRow() == 0; }));

    click(*buttons["btnAudition"]);
    // Search 5 is the refresh after the audition's download. Saving to the device downloads again
    // and brings search 6, with audition false telling the two sends apart.
    ASSERT_TRUE(Settle([this] { return dialog->sent.size() == 1 && Searches().size() == 5; }));
    EXPECT_TRUE(dialog->sent[0].audition);
    EXPECT_EQ(dialog->sent[0].kind, ItemKind::preset);
    click(*buttons["btnSaveToDevice"]);
    ASSERT_TRUE(Settle([this] { return dialog->sent.size() == 2 && Searches().size() == 6; }));
    EXPECT_FALSE(dialog->sent[1].audition);
    EXPECT_EQ(dialog->sent[1].data.getSize(), 4u);

    testsupport::TempFolder temp;
    const auto saved = temp.child("first.syx");
    // The answer to the file prompt must be queued before the click. The wait below then looks for
    // all 4 bytes of the preset's file on disk.
    prompts.fileAnswers.push_back(saved);
    click(*buttons["btnSaveToDisk"]);
    ASSERT_TRUE(Settle([&saved] { return saved.getSize() == 4; }));

    click(*autoBox);
    EXPECT_TRUE(details.IsAutoAudition());

    // The cabs tab's scratchpad chooser is the skin's shape-drawn button.
    dialog->SelectTab(ItemKind::cab);
    auto* chooser = dynamic_cast<RectTextButton*>(details.SkinWidget("ddAuditionTo"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    const auto* field = section->getChildByAttribute("name", "ddAuditionTo")->getChildByName("shape");
    ASSERT_NE(field, nullptr);
    // A new snapshot is needed, since the first was taken on the presets tab, where the chooser is
    // hidden.
    const auto cabsPicture = details.createComponentSnapshot(details.getLocalBounds());
    EXPECT_EQ(cabsPicture.getPixelAt(chooser->getX() + 3, chooser->getBounds().getCentreY()),
              skin::GetSkinColour(field->getStringAttribute("color")));
    dialog->SelectTab(ItemKind::preset);
    ASSERT_TRUE(Settle());

    table.deselectAllRows();
    // An empty name in the details pane shows that the deselection has reached it; the buttons are
    // checked only after that.
    ASSERT_TRUE(Settle([&details] { return details.GetNameText().isEmpty(); }));
    for (const char* name : { "btnAudition", "btnSaveToDisk", "btnSaveToDevice" })
        EXPECT_FALSE(buttons[name]->isEnabled()) << name << " without a selected item";
    // "Auto" is ticked by now, so earlier selections may have added sends. Only the change across
    // this click counts.
    const auto sentBefore = dialog->sent.size();
    click(*buttons["btnAudition"]);
    Settle();
    EXPECT_EQ(dialog->sent.size(), sentBefore);
}
}
