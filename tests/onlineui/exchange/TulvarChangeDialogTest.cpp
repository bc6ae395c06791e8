#include <gtest/gtest.h>
// GoogleTest before the display header's Xlib, whose None macro would rename GoogleTest's type.
#include "../QuietDisplay.h"
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "onlineui/exchange/KvTulvarChangeDlg.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/ExchangeStandIn.h"
#include "support/TempFolder.h"

namespace tulvarchangetest
{
using online::exchange::ItemKind;

// The dialog without a device, on the stand-in site; requests time out after 400 ms.
class TulvarChangeDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once and GoogleTest then leaves out the test body, so
        // the null dialog is not touched.
        if (!onlineuitest::PrepareDisplay())
            GTEST_SKIP() << "no X display";
        // 31 results at 15 a page make three pages of 15, 15 and 1 rows. The paging, NEXT and page
        // button tests depend on that single row on page 3.
        for (int i = 1; i <= 31; ++i)
            catalogue.entries.push_back(
                { "preset", i, "Preset " + juce::String(i), "Ann", "p" + juce::String(i) + ".syx" });
        catalogue.entries.push_back({ "cab", 40, "Green 4x12", "Bo", "green.syx" });
        // Of the catalogue's items only Preset 1 gets file content here, so a test that saves to
        // disk has to select row 0. The explicit length makes the content exactly four bytes, the
        // size the save test looks for.
        catalogue.files["presets/p1.syx"] = std::string("\xF0\x01\x02\xF7", 4);
        // The base URL belongs to the server of this test, so the key has to be set before the
        // dialog searches for the first time.
        settingsFile.setValue(online::exchange::kExchangeSiteKey, site.baseUrl());
        onlineui::exchange::ExchangeLinks links;
        links.prompts = &prompts;
        links.settingsFile = &settingsFile;
        links.timeoutMs = 400;
        dialog = std::make_unique<onlineui::exchange::KvTulvarChangeDlg>(links, nullptr, [] { return false; });
    }

    // Runs the message loop in slices of 10 ms until the condition holds and the dialog is idle,
    // for at most 1000 rounds, or about ten seconds. One slice runs before the first check, so
    // messages already posted get a chance to be handled. Without a condition it waits for
    // idleness alone. It returns false when the rounds run out, which callers turn into a failure
    // with ASSERT_TRUE.
    bool Settle(const std::function<bool()>& done = {})
    {
        for (int i = 0; i < 1000; ++i)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
            // Both halves are needed: a search is recorded when the server receives it, while the
            // dialog may still be waiting for the reply or working through it.
            if ((!done || done()) && !dialog->IsBusy())
                return true;
        }
        return false;
    }

    // Builds the dialog again from our editor skin.
    void UseOurSkin()
    {
        // The skin is static, so it is loaded once per test process and outlives each dialog that
        // holds a pointer to it.
        static skin::KvSkinManager skin;
        // The result is kept along with the skin, so if loading fails once, each later call fails
        // on the assertion below instead of trying again.
        static const bool loaded = skin::LoadEditorSkin(skin).wasOk();
        ASSERT_TRUE(loaded);
        onlineui::exchange::ExchangeLinks links;
        links.prompts = &prompts;
        links.settingsFile = &settingsFile;
        links.skin = &skin;
        links.timeoutMs = 400;
        ourSkin = &skin;
        // The new dialog is complete before the assignment destroys the old one. References taken
        // from the earlier dialog dangle after this, so tests call this function before they fetch
        // tables, editors or the splitter.
        dialog = std::make_unique<onlineui::exchange::KvTulvarChangeDlg>(links, nullptr, [] { return false; });
    }

    // The "bounds" of a Widget of our skin's exchange section.
    juce::Rectangle<int> SkinBounds(const juce::String& name) const
    {
        // Needs UseOurSkin first, because ourSkin is null until then. A missing section or widget
        // gives an empty rectangle, which a caller has to tell apart from real bounds.
        const auto* section = ourSkin->FindSection("TulvarChangeDlg");
        const auto* widget = section != nullptr ? section->getChildByAttribute("name", name) : nullptr;
        return widget != nullptr ? juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"))
                                 : juce::Rectangle<int>();
    }

    // A press on a component of the dialog, as the dialog hears it.
    void PressOn(juce::Component& target)
    {
        // The target is both the event component and the original component, so the handler can
        // tell from the event what was pressed. It counts as a single click without a drag.
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, &target, &target, juce::Time(), {}, juce::Time(), 1, false);
        // The handler is called directly, so neither the real pointer nor the component's place on
        // the screen matters.
        dialog->mouseDown(event);
    }

    // Collects the decoded forms of the search requests in the order the server recorded them,
    // leaving out other paths such as file downloads. The list is built anew on each call, so it
    // can be polled from a Settle condition.
    std::vector<juce::StringPairArray> Searches()
    {
        std::vector<juce::StringPairArray> forms;
        for (const auto& request : site.requests())
            if (request.path == "/corvane/search2.php")
                forms.push_back(standin::parseForm(request.body));
        return forms;
    }

    // Declaration order matters from here on. The server's handler uses the catalogue, and the
    // dialog holds pointers to the settings and the prompts. Members are destroyed in reverse, so
    // the dialog goes first, then the prompts, the settings and the server, and the catalogue
    // last.
    standin::ExchangeCatalogue catalogue;
    standin::Server site { [this](const standin::Recorded& r) { return catalogue.Serve(r); } };
    juce::PropertySet settingsFile;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<onlineui::exchange::KvTulvarChangeDlg> dialog;
    const skin::KvSkinManager* ourSkin = nullptr;
};
}

using online::exchange::ItemKind;
using tulvarchangetest::TulvarChangeDialog;

// Opening searches cabs, then presets; Return on the cabs tab searches presets, then cabs; a filter left
// unchanged sends nothing, a changed one searches the shown tab once; paging and NEXT cross pages.
TEST_F(TulvarChangeDialog, SearchesFollowThePlayersSteps)
{
    dialog->OnCommand(16, 4);
    // Two recorded searches plus an idle dialog mean that both tabs have been asked for and the
    // replies handled.
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    EXPECT_EQ(Searches()[0]["searchType"], "cab");
    EXPECT_EQ(Searches()[1]["searchType"], "preset");
    // The count is the total over all pages, while the table holds only the 15 rows of the current
    // page.
    EXPECT_EQ(dialog->CountText(ItemKind::preset), "Presets (31)");
    EXPECT_EQ(dialog->ItemsOf(ItemKind::preset).size(), 15u);
    EXPECT_EQ(dialog->GetDetails().GetNameText(), "Preset 1");
    EXPECT_EQ(dialog->GetDetails().GetCounterText(), "1 of 31");

    dialog->SelectTab(ItemKind::cab);
    // The ampersand separates fields in a form body, so the terms come back whole only if the
    // dialog escapes them. The false argument keeps setText from sending a change notification.
    dialog->GetSearchEditor().setText("AC&DC", false);
    dialog->SearchBothTabs(); // what Return in the terms does
    ASSERT_TRUE(Settle([this] { return Searches().size() == 4; }));
    // The hidden tab is searched first and the shown one last. On opening the presets tab is
    // shown, which gave cab and then preset; here the cabs tab is shown, so the order turns round.
    EXPECT_EQ(Searches()[2]["searchType"], "preset");
    EXPECT_EQ(Searches()[3]["searchType"], "cab");
    EXPECT_EQ(Searches()[3]["terms"], "AC&DC");
    EXPECT_EQ(Searches()[3]["pageNumber"], "1");

    // Clearing the terms brings back the full 31 results that the filter and paging steps below
    // start from.
    dialog->GetSearchEditor().setText("", false);
    dialog->SelectTab(ItemKind::preset);
    dialog->SearchBothTabs();
    ASSERT_TRUE(Settle([this] { return Searches().size() == 6; }));
    auto& filter = dialog->GetFilterEditor();
    filter.giveAwayKeyboardFocus();
    // The focus handler is called by hand, so the step does not depend on the window really
    // holding the keyboard focus.
    filter.focusLost(juce::Component::focusChangedDirectly);
    // There is no event to wait for when nothing should happen, so this only lets the loop run
    // until the dialog is idle. The count is checked afterwards.
    Settle();
    EXPECT_EQ(Searches().size(), 6u) << "an unchanged filter searches nothing";
    filter.setText("Preset 3", false);
    filter.focusLost(juce::Component::focusChangedDirectly);
    // One more search, not two: the filter goes to the shown tab only, whereas SearchBothTabs
    // raises the count by two.
    ASSERT_TRUE(Settle([this] { return Searches().size() == 7; }));
    EXPECT_EQ(Searches()[6]["filterText"], "Preset 3");
    EXPECT_EQ(Searches()[6]["searchType"], "preset");
    // The filter is emptied again so that the paging below works on all 31 presets.
    filter.setText("", false);
    filter.focusLost(juce::Component::focusChangedDirectly);
    ASSERT_TRUE(Settle([this] { return Searches().size() == 8; }));

    // NEXT on the last row of page 2 of 31 results reaches page 3 with one row.
    dialog->GoToPage(2);
    ASSERT_TRUE(Settle([this] { return dialog->PageOf(ItemKind::preset) == 2; }));
    // Rows count from zero, so row 14 is the last of the 15 on page 2, which is result 30 of 31.
    dialog->TableOf(ItemKind::preset).selectRow(14);
    dialog->StepNext();
    ASSERT_TRUE(Settle([this] { return dialog->PageOf(ItemKind::preset) == 3; }));
    EXPECT_EQ(dialog->ItemsOf(ItemKind::preset).size(), 1u);
    // The counter runs across pages: two full pages of 15 plus the first row of page 3 make 31.
    EXPECT_EQ(dialog->GetDetails().GetCounterText(), "31 of 31");
    const auto asked = Searches().size();
    dialog->StepNext();
    Settle();
    EXPECT_EQ(Searches().size(), asked) << "NEXT on the last item does nothing";
    dialog->StepPrevious();
    ASSERT_TRUE(Settle([this] { return dialog->PageOf(ItemKind::preset) == 2; }));
    // Going back from the first row of page 3 has to select the last row of page 2, not its first.
    EXPECT_EQ(dialog->TableOf(ItemKind::preset).getSelectedRow(), 14);
}

// A site that is not set, not JSON or stalled: the dialog says so, gives the controls back and keeps the terms.
TEST_F(TulvarChangeDialog, AnUnreachableSiteIsToldAndTheControlsComeBack)
{
    settingsFile.setValue(online::exchange::kExchangeSiteKey, "");
    dialog->OnCommand(16, 4);
    Settle();
    EXPECT_EQ(dialog->StatusText(), online::exchange::NoExchangeSiteMessage());
    EXPECT_TRUE(dialog->StatusText().containsIgnoreCase("offline")) << "the player is not told the exchange is offline";
    EXPECT_FALSE(dialog->GetSearchButton().isEnabled()) << "Search is offered without a site";
    // The tooltip of the disabled button carries the same text as the status line, so the reason
    // can also be read at the button.
    EXPECT_EQ(dialog->GetSearchButton().getTooltip(), dialog->StatusText());
    // Nothing may reach the server in this state. It also means that the counts below start from
    // zero.
    EXPECT_TRUE(site.requests().empty());

    settingsFile.setValue(online::exchange::kExchangeSiteKey, site.baseUrl());
    // The script has to be in place before OnCommand, because that call starts the searches it is
    // meant for.
    site.script("POST", "/corvane/search2.php", { 200, "{}", {}, 1200 });
    dialog->GetSearchEditor().setText("notjson", false);
    dialog->OnCommand(16, 4);
    // Fails only when the controls are enabled while no request is pending. Either disabled
    // controls or a busy dialog satisfies it.
    EXPECT_FALSE(dialog->AreControlsEnabled() && !dialog->IsBusy()) << "input waits for the reply";
    // Two searches are recorded although neither brings results, so a failure on the first tab
    // does not cancel the search of the second.
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    EXPECT_EQ(dialog->StatusText(), "The exchange could not be reached.");
    EXPECT_TRUE(dialog->GetSearchButton().isEnabled()) << "Search stayed greyed once a site was set";
    EXPECT_EQ(dialog->CountText(ItemKind::preset), "Presets (0)");
    EXPECT_EQ(dialog->GetSearchEditor().getText(), "notjson");
    EXPECT_TRUE(dialog->AreControlsEnabled());

    dialog->GetSearchEditor().setText("", false);
    dialog->SearchBothTabs();
    // A search that succeeds has to clear the earlier error text as well as fill the tables, and
    // it does so without the dialog being opened again.
    ASSERT_TRUE(Settle([this] { return Searches().size() == 4; }));
    EXPECT_EQ(dialog->StatusText(), "");
    EXPECT_EQ(dialog->CountText(ItemKind::preset), "Presets (31)");
}

// Save to disk writes the file under the name asked for; a name that gains ".syx" is asked about again when
// it exists; the folder is remembered only after a write.
TEST_F(TulvarChangeDialog, SaveToDiskAsksForTheFinalName)
{
    testsupport::TempFolder temp;
    app::SettingsLocations locations { temp.child("config"), temp.child("docs") };
    app::GlobalConfiguration settings("in", "out", "colors", prompts, locations);
    onlineui::exchange::ExchangeLinks links;
    links.prompts = &prompts;
    links.settingsFile = &settingsFile;
    links.settings = &settings;
    // The fixture's dialog was built without settings, so it is replaced by one whose links carry
    // them; the remembered folder is read from these settings at the end.
    dialog = std::make_unique<onlineui::exchange::KvTulvarChangeDlg>(links, nullptr, [] { return false; });
    dialog->OnCommand(16, 4);
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));

    const auto folder = temp.child("saves");
    ASSERT_TRUE(folder.createDirectory());
    // This file makes the name "mine" collide once ".syx" is added, and its text shows later
    // whether it was left alone.
    ASSERT_TRUE(folder.getChildFile("mine.syx").replaceWithText("keep"));
    // Each row gives the name chosen, the answer to the replace question, the file that must be
    // written and the file that must keep its text. The order of the two "mine" rows matters: the
    // refusal has to come first, while mine.syx still holds "keep".
    const struct
    {
        const char* chosen;
        bool replace;
        const char* written;
        const char* kept;
    } cases[] = {
        { "plain", false, "plain.syx", "" },
        { "UPPER.SYX", false, "UPPER.SYX", "" },
        { "mine", false, "", "mine.syx" },
        { "mine", true, "mine.syx", "" },
    };
    for (const auto& c : cases)
    {
        // Both answers are queued before the save starts, since the prompts are answered from
        // these lists while the message loop runs.
        prompts.fileAnswers.push_back(folder.getChildFile(c.chosen));
        prompts.okCancelAnswers.push_back(c.replace);
        dialog->TableOf(ItemKind::preset).selectRow(0);
        dialog->SaveSelectedToDisk();
        // An empty list shows that the file question was asked and answered. The Settle after it
        // waits for the download and the write, which come later.
        ASSERT_TRUE(Settle([this] { return prompts.fileAnswers.empty(); })) << c.chosen;
        Settle();
        // A row with no name in this column has nothing to check here; the same goes for the
        // column of kept files.
        if (*c.written != 0)
        {
            // Four bytes is the length of p1.syx in the catalogue, the file that belongs to the
            // selected Preset 1.
            EXPECT_EQ(folder.getChildFile(c.written).getSize(), 4) << c.chosen;
        }
        if (*c.kept != 0)
        {
            EXPECT_EQ(folder.getChildFile(c.kept).loadFileAsString(), "keep") << c.chosen;
        }
        // A row that needs no replace question leaves its answer in the list. It is removed here,
        // or the next row that asks would be given the wrong one.
        prompts.okCancelAnswers.clear();
    }
    // What is remembered is the folder with a closing slash, without the name of the file.
    EXPECT_EQ(settings.m_mruDirectory, folder.getFullPathName() + "/");
    // The suffix is added before the write, so no file may appear under the bare name that was
    // typed.
    EXPECT_FALSE(folder.getChildFile("plain").exists());
}

// The field, setup and product choices wait for the next search, which sends them to both tabs; the product
// choice shows on the presets tab only, and only with products to offer; a reset puts every choice back.
TEST_F(TulvarChangeDialog, SearchChoicesWaitForTheNextSearch)
{
    dialog->SetProducts({ 16, 17, 18 });
    dialog->OnCommand(16, 4);
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    EXPECT_EQ(dialog->ProductText(), "Kestrel");
    EXPECT_TRUE(dialog->IsProductChoiceShown());

    // The menus below take these answers in order: 4 for the field, 0 and then 7 for the setup,
    // and 17 for the product. An answer of 0 is what a dismissed menu gives, and it must leave the
    // choice as it was.
    prompts.menuAnswers = { 4, 0, 7, 17 };
    dialog->ShowFieldMenu(); // "Author"
    dialog->ShowSetupMenu(); // dismissed
    EXPECT_EQ(dialog->SetupText(), "All Setups");
    dialog->ShowSetupMenu(); // "Guitar Amp Input"
    dialog->ShowProductMenu(); // the Osprey
    Settle();
    EXPECT_EQ(Searches().size(), 2u) << "a choice searches nothing";
    EXPECT_EQ(dialog->FieldText(), "Author");
    EXPECT_EQ(dialog->SetupText(), "Guitar Amp Input");
    EXPECT_EQ(dialog->ProductText(), "Osprey");

    dialog->SearchBothTabs();
    ASSERT_TRUE(Settle([this] { return Searches().size() == 4; }));
    for (size_t i = 2; i < 4; ++i)
    {
        // The field and setup values sent are one below the menu answers, 3 for 4 and 6 for 7,
        // since menu entries start at 1 to keep 0 free for a dismissal.
        EXPECT_EQ(Searches()[i]["field"], "3") << i;
        EXPECT_EQ(Searches()[i]["setup"], "6") << i;
    }
    EXPECT_EQ(Searches()[2]["searchType"], "cab");
    // The product choice applies to presets alone, so the cab search carries 0 even though a
    // product is chosen. The preset search, sent last because its tab is shown, carries 12 for the
    // answer 17: a product's menu answer is not the value sent.
    EXPECT_EQ(Searches()[2]["product"], "0");
    EXPECT_EQ(Searches()[3]["product"], "12");

    dialog->SelectTab(ItemKind::cab);
    EXPECT_FALSE(dialog->IsProductChoiceShown());
    dialog->SelectTab(ItemKind::preset);
    EXPECT_TRUE(dialog->IsProductChoiceShown());
    dialog->SetProducts({});
    EXPECT_FALSE(dialog->IsProductChoiceShown());
    // This answer is bait: a menu that opened would take it from the list, so finding it still
    // there proves that none was shown.
    prompts.menuAnswers = { 16 };
    dialog->ShowProductMenu();
    EXPECT_EQ(prompts.menuAnswers.size(), 1u) << "no product menu without products";
    prompts.menuAnswers.clear();

    dialog->ResetSearchState();
    EXPECT_EQ(dialog->FieldText(), "All Fields");
    EXPECT_EQ(dialog->SetupText(), "All Setups");
    EXPECT_EQ(dialog->ProductText(), "All Products");

    dialog->ShowSetupHelp();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Determining Your Setup");
    EXPECT_TRUE(prompts.shown[0].message.startsWith("The \"Setup\" filter helps you"));
    EXPECT_TRUE(prompts.shown[0].message.endsWith("\n\n\"Cab\" search results ignore the settings of this filter."));
}

// With our skin a splitter divides the tables from the details: wherever it goes, the tables end the same
// distance above it and the details start at its bottom, their own bottom kept.
TEST_F(TulvarChangeDialog, TheSplitterDividesTablesFromDetails)
{
    UseOurSkin();
    auto* splitter = dialog->GetSplitter();
    ASSERT_NE(splitter, nullptr);
    auto& table = dialog->TableOf(ItemKind::preset);
    auto& details = dialog->GetDetails();
    // The gap is measured in the initial layout and then serves as the fixed distance for each
    // later position.
    const int gap = splitter->getY() - table.getBottom();
    const int bottom = details.getBottom();
    EXPECT_GT(gap, 0);
    EXPECT_EQ(details.getY(), splitter->getBottom());

    // The two ends come first because they squeeze one side the most; the height checks below make
    // sure that neither the tables nor the details collapse there.
    for (const double fraction : { 0.0, 1.0, 0.5 })
    {
        // The target is worked out before the move, so the wait compares the table with where the
        // splitter should end up and not with wherever it happens to be.
        const int target = splitter->PositionForFraction(fraction).y;
        splitter->SetPosition(true, fraction);
        ASSERT_TRUE(Settle([&] { return table.getBottom() == target - gap; })) << fraction;
        // The cabs table is hidden behind the other tab but has to follow as well, or switching
        // tabs would show it at its old height.
        EXPECT_EQ(dialog->TableOf(ItemKind::cab).getBottom(), table.getBottom()) << fraction;
        EXPECT_EQ(details.getY(), splitter->getBottom()) << fraction;
        EXPECT_EQ(details.getBottom(), bottom) << fraction;
        EXPECT_GT(table.getHeight(), 100) << fraction;
        EXPECT_GT(details.getHeight(), 100) << fraction;
    }
}

// With our skin the page buttons show while the results span pages: the numbers past the last page and the
// ends that lead nowhere are disabled, a click searches the page it names, and All results hides them.
TEST_F(TulvarChangeDialog, ThePageButtonsTurnThePages)
{
    UseOurSkin();
    dialog->OnCommand(16, 4);
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    auto* pager = dialog->GetPager();
    ASSERT_NE(pager, nullptr);
    // The change is posted to the button and the pager's pending messages are then dispatched at
    // once, so the click does not have to wait for the next turn of the message loop.
    const auto click = [&](LUMPaintedButton& button) {
        button.PostChangeOf(ButtonClicked, 0, true);
        pager->dispatchPendingMessages();
    };
    // Writes the state of the buttons as one string: first and previous, then each page number
    // with its sign, then next and last. On page 1 of 3 this reads "-- 1+2+3+4-5- ++": no way
    // back, pages 4 and 5 disabled, both ways forward open.
    const auto enabled = [&] {
        juce::String out;
        for (auto* button : { pager->firstButton.get(), pager->prevButton.get() })
            out << (button->isEnabled() ? "+" : "-");
        out << " ";
        for (auto* button : pager->pageButtons)
            out << button->paramName << (button->isEnabled() ? "+" : "-");
        out << " ";
        for (auto* button : { pager->nextButton.get(), pager->lastButton.get() })
            out << (button->isEnabled() ? "+" : "-");
        return out;
    };
    EXPECT_TRUE(pager->isVisible()) << "31 results, 15 a page";
    EXPECT_EQ(enabled(), "-- 1+2+3+4-5- ++");

    // The rows form a walk from page 1 and depend on their order: last goes to 3, the second
    // number to 2, first to 1 and next to 2. The two ends are visited as well as the middle page.
    const struct
    {
        LUMPaintedButton* button;
        int page;
        const char* enabledAfter;
    } clicks[] = {
        { pager->lastButton.get(), 3, "++ 1+2+3+4-5- --" },
        { pager->pageButtons[1], 2, "++ 1+2+3+4-5- ++" },
        { pager->firstButton.get(), 1, "-- 1+2+3+4-5- ++" },
        { pager->nextButton.get(), 2, "++ 1+2+3+4-5- ++" },
    };
    for (const auto& c : clicks)
    {
        click(*c.button);
        // First the request must name the page, then the dialog must show it. Two waits tell a
        // wrong request apart from a reply that was not applied.
        ASSERT_TRUE(Settle([&] { return Searches().back()["pageNumber"] == juce::String(c.page); })) << c.page;
        ASSERT_TRUE(Settle([&] { return dialog->PageOf(ItemKind::preset) == c.page; })) << c.page;
        EXPECT_EQ(enabled(), c.enabledAfter) << "page " << c.page;
    }

    dialog->SetResultsPerPage(online::exchange::kAllResults);
    ASSERT_TRUE(Settle([this] { return dialog->ItemsOf(ItemKind::preset).size() == 31u; }));
    EXPECT_FALSE(pager->isVisible()) << "All results";
    // Switching tabs there and back must not bring the pager back when the presets tab is shown
    // again.
    dialog->SelectTab(ItemKind::cab);
    dialog->SelectTab(ItemKind::preset);
    EXPECT_FALSE(pager->isVisible()) << "All results, after switching tabs";
}

// With our skin every widget sits where the skin's section puts it, the dialog takes the section's size, and
// the tables and the details keep the skin's sides while the splitter sets the edge between them.
TEST_F(TulvarChangeDialog, TheSkinPlacesTheWidgets)
{
    UseOurSkin();
    EXPECT_EQ(dialog->getLocalBounds(), juce::Rectangle<int>(0, 0, 1000, 680)) << "from \"backgroudBounds\"";
    EXPECT_NE(dialog->DialogColour(), juce::Colour(0xFF000000)) << "from \"dlgColor\"";
    const char* const placed[] = { "editSearchTerms",       "labelSearchFields",   "labelSearchSetups",
                                   "labelSearchProducts",   "helpSearch",          "btnSearch",
                                   "labelTabOverlayPreset", "labelTabOverlayCab",  "labelFilterResults",
                                   "editFilterTerms",       "labelResultsPerPage", "ddResultsPerPage" };
    for (const char* name : placed)
    {
        auto* widget = dialog->PlacedBySkin(name);
        ASSERT_NE(widget, nullptr) << name;
        // SkinBounds gives an empty rectangle for an unknown name. Without this check a widget
        // that was never placed could match a missing entry and pass.
        EXPECT_FALSE(SkinBounds(name).isEmpty()) << name << " is missing from our skin";
        EXPECT_EQ(widget->getBounds(), SkinBounds(name)) << name;
    }
    const char* const labels[] = { "labelSearchText",      "labelClearSearchText", "labelFilterText",
                                   "labelClearFilterText", "labelTabPresets",      "labelTabCabs",
                                   "labelTabNumPresets",   "labelTabNumCabs" };
    for (const char* name : labels)
    {
        auto* label = dialog->SkinLabel(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->getBounds(), SkinBounds(name)) << name;
        EXPECT_TRUE(label->isVisible()) << name;
    }
    EXPECT_EQ(dialog->SkinLabel("labelTabPresets")->getText(), "Presets");
    // No search has run in this test, so the count still shows zero.
    EXPECT_EQ(dialog->SkinLabel("labelTabNumCabs")->getText(), "(0)");

    for (const auto kind : { ItemKind::preset, ItemKind::cab })
    {
        const auto& table = dialog->TableOf(kind);
        const auto skin = SkinBounds(kind == ItemKind::preset ? "tableListBoxPresets" : "tableListBoxCabs");
        // Only the position and the width are compared with the skin. The height is left out
        // because the bottom edge follows the splitter.
        EXPECT_EQ(table.getPosition(), skin.getPosition());
        EXPECT_EQ(table.getWidth(), skin.getWidth());
        EXPECT_LT(table.getBottom(), dialog->GetSplitter()->getY());
    }
    const auto details = SkinBounds("detailsComponent");
    EXPECT_EQ(dialog->GetDetails().getX(), details.getX());
    EXPECT_EQ(dialog->GetDetails().getWidth(), details.getWidth());
    // The details are anchored at the bottom. Their top is not compared, since it belongs to the
    // splitter.
    EXPECT_EQ(dialog->GetDetails().getBottom(), details.getBottom());
}

// With our skin each table takes its columns from the skin (heading, width, whether shown, the field and its
// type), its header height and its row colours; a sort by a column sends that column's field.
TEST_F(TulvarChangeDialog, TheSkinGivesTheTablesTheirColumnsAndLook)
{
    UseOurSkin();
    const auto* section = ourSkin->FindSection("TulvarChangeDlg");
    ASSERT_NE(section, nullptr);
    for (const auto kind : { ItemKind::preset, ItemKind::cab })
    {
        SCOPED_TRACE(kind == ItemKind::preset ? "presets" : "cabs");
        auto& table = dialog->TableOf(kind);
        const auto* widget =
            section->getChildByAttribute("name", kind == ItemKind::preset ? "tableListBoxPresets" : "tableListBoxCabs");
        ASSERT_NE(widget, nullptr);
        const auto* header = widget->getChildByAttribute("name", "tableHeader");
        const auto* model = widget->getChildByAttribute("name", "tableModel");
        ASSERT_TRUE(header != nullptr && model != nullptr) << "our skin describes the table";
        EXPECT_EQ(table.getHeaderHeight(), header->getIntAttribute("headerHeight"));
        // Column ids start at 1 and follow the order of the Column elements, while GetColumns
        // counts from zero, so id 1 matches entry 0.
        int id = 1;
        for (const auto* column : header->getChildWithTagNameIterator("Column"))
        {
            EXPECT_EQ(table.getHeader().getColumnName(id), column->getStringAttribute("text")) << id;
            EXPECT_EQ(table.getHeader().getColumnWidth(id), column->getIntAttribute("width")) << id;
            // The lowest bit of columnProperties is the visible flag of JUCE's table header.
            EXPECT_EQ(table.getHeader().isColumnVisible(id), (column->getIntAttribute("columnProperties") & 1) != 0)
                << id;
            const auto& shown = table.GetColumns()[static_cast<size_t>(id - 1)];
            EXPECT_EQ(shown.identifier, column->getStringAttribute("identifier")) << id;
            EXPECT_EQ(shown.type, column->getStringAttribute("identifierType")) << id;
            ++id;
        }
        // The false argument counts hidden columns too. After the loop id is one past the last
        // column, so id - 1 is the number of columns the skin describes.
        EXPECT_EQ(table.getHeader().getNumColumns(false), id - 1);
        // The skin counts rows from one and the table from zero, so row 0 takes the odd colour and
        // row 1 the even one.
        EXPECT_EQ(table.GetRowColour(0, false), juce::Colour::fromString(model->getStringAttribute("rowColorOdd")));
        EXPECT_EQ(table.GetRowColour(1, false), juce::Colour::fromString(model->getStringAttribute("rowColorEven")));
        EXPECT_EQ(table.GetRowColour(1, true), juce::Colour::fromString(model->getStringAttribute("rowColorSelected")));
    }

    dialog->OnCommand(16, 4);
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    auto& presets = dialog->TableOf(ItemKind::preset);
    const auto snapshot = presets.createComponentSnapshot(presets.getLocalBounds());
    // The point lies 30 pixels in from the right edge and two pixels below the top of row 3: the
    // header height plus three row heights plus 2.
    EXPECT_EQ(snapshot.getPixelAt(presets.getWidth() - 30, presets.getHeaderHeight() + 3 * presets.getRowHeight() + 2),
              presets.GetRowColour(3, false))
        << "an empty row of the page in the skin's colour";
    presets.getHeader().setSortColumnId(4, true);
    // Sorting searches the shown tab only, so the count goes from 2 to 3 and not to 4.
    ASSERT_TRUE(Settle([this] { return Searches().size() == 3; }));
    // Column id 4 is entry 3 of the column list, because ids start at 1.
    EXPECT_EQ(Searches().back()["sortBy"], presets.GetColumns()[3].identifier);
}

// With our skin the details pane places its widgets, texts and fonts as its section says and paints the
// section's bands; when the splitter moves, the description keeps its top and the room under it.
TEST_F(TulvarChangeDialog, TheSkinPlacesTheDetailsPane)
{
    UseOurSkin();
    const auto* section = ourSkin->FindSection("TulvarChangeDetailsComponent");
    ASSERT_NE(section, nullptr) << "our skin describes the pane";
    auto& details = dialog->GetDetails();
    // Counts the widgets checked, so that a loop which found nothing, or skipped too much, cannot
    // pass unnoticed.
    int placed = 0;
    for (const auto* widget : section->getChildWithTagNameIterator("Widget"))
    {
        const auto name = widget->getStringAttribute("name");
        // Entries such as detailsTopRect are not looked up as components; that band is checked by
        // its painted colour further down.
        if (name.startsWith("details"))
            continue;
        auto* component = details.SkinWidget(name);
        ASSERT_NE(component, nullptr) << name;
        const auto bounds = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
        // The description stretches with the pane, so only its top left corner can be compared
        // with the skin. The other widgets keep their full bounds.
        if (name != "descriptionText")
            EXPECT_EQ(component->getBounds(), bounds) << name;
        else
            EXPECT_EQ(component->getPosition(), bounds.getPosition());
        if (auto* button = dynamic_cast<juce::Button*>(component); button != nullptr && widget->hasAttribute("text"))
        {
            EXPECT_EQ(button->getButtonText(), widget->getStringAttribute("text")) << name;
        }
        // A button's caption can come from either of two attributes, "text" or "labelText", and
        // each is checked where the skin gives it.
        if (auto* button = dynamic_cast<juce::Button*>(component);
            button != nullptr && widget->hasAttribute("labelText"))
        {
            EXPECT_EQ(button->getButtonText(), widget->getStringAttribute("labelText")) << name;
        }
        if (auto* label = dynamic_cast<juce::Label*>(component); label != nullptr && widget->hasAttribute("fontColor"))
        {
            EXPECT_EQ(label->findColour(juce::Label::textColourId),
                      juce::Colour::fromString(widget->getStringAttribute("fontColor")))
                << name;
            EXPECT_FLOAT_EQ(label->getFont().getHeight(), (float) widget->getDoubleAttribute("fontSize")) << name;
        }
        ++placed;
    }
    EXPECT_EQ(placed, 15);
    const auto* top = section->getChildByAttribute("name", "detailsTopRect");
    ASSERT_NE(top, nullptr);
    const auto band = juce::Rectangle<int>::fromString(top->getStringAttribute("bounds"));
    const auto picture = details.createComponentSnapshot(details.getLocalBounds());
    // The pixel is read two pixels below the top edge of the band, at its horizontal centre.
    EXPECT_EQ(picture.getPixelAt(band.getCentreX(), band.getY() + 2),
              juce::Colour::fromString(top->getStringAttribute("color")));

    auto& description = *details.SkinWidget("descriptionText");
    // The margin and the top are taken before the splitter moves, as the reference for the two
    // checks at the end.
    const int margin = details.getHeight() - description.getBottom();
    const int topOfText = description.getY();
    auto* splitter = dialog->GetSplitter();
    ASSERT_NE(splitter, nullptr);
    splitter->SetPosition(true, 0.0);
    ASSERT_TRUE(Settle([&] { return details.getHeight() > 200; }));
    EXPECT_EQ(description.getY(), topOfText);
    EXPECT_EQ(details.getHeight() - description.getBottom(), margin);
}

// With our skin the search and filter fields show a label until they are clicked: the placeholder while empty,
// the text typed once the editor gives up the keys; the "x" empties a field, and the filter's searches again.
// The tab counts show each tab's number of results.
TEST_F(TulvarChangeDialog, TheFieldsShowTheirTextUntilClicked)
{
    UseOurSkin();
    dialog->OnCommand(16, 4);
    ASSERT_TRUE(Settle([this] { return Searches().size() == 2; }));
    EXPECT_EQ(dialog->SkinLabel("labelTabNumPresets")->getText(), "(31)");
    EXPECT_EQ(dialog->SkinLabel("labelTabNumCabs")->getText(), "(1)");

    // The rows hold references to the editors of the skinned dialog, so the table has to be set up
    // after UseOurSkin. The last column is the number of searches that the "x" must set off: none
    // for the search terms, one for the filter.
    const struct
    {
        juce::TextEditor& editor;
        const char* face;
        const char* clear;
        const char* placeholder;
        size_t searchesOnClear;
    } fields[] = {
        { dialog->GetSearchEditor(), "labelSearchText", "labelClearSearchText", "Enter Search Terms", 0 },
        { dialog->GetFilterEditor(), "labelFilterText", "labelClearFilterText", "Type to filter", 1 },
    };
    for (const auto& field : fields)
    {
        auto* face = dialog->SkinLabel(field.face);
        auto* clear = dialog->SkinLabel(field.clear);
        EXPECT_FALSE(field.editor.isVisible()) << field.face;
        EXPECT_EQ(face->getText(), field.placeholder);

        PressOn(*face);
        EXPECT_TRUE(field.editor.isVisible()) << field.face;
        EXPECT_FALSE(face->isVisible());
        EXPECT_FALSE(clear->isVisible());
        field.editor.setText("Preset 3", false);
        // For the filter field this also starts a search, because its text has changed. The Settle
        // that follows lets that search finish.
        field.editor.focusLost(juce::Component::focusChangedDirectly);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(field.editor.isVisible()) << field.face;
        EXPECT_EQ(face->getText(), "Preset 3");
        EXPECT_TRUE(clear->isVisible());

        // Taken only after the typed text has been dealt with, so the difference measured below
        // comes from the "x" alone.
        const auto before = Searches().size();
        PressOn(*clear);
        // For the search field the condition holds from the start, so this just waits for
        // idleness. The exact comparison that follows then catches a search too many.
        ASSERT_TRUE(Settle([&] { return Searches().size() >= before + field.searchesOnClear; }));
        EXPECT_EQ(Searches().size(), before + field.searchesOnClear) << field.clear;
        EXPECT_TRUE(field.editor.isEmpty());
        EXPECT_EQ(face->getText(), field.placeholder);
    }
    // The filter is the last row, so the latest search is the one its "x" set off.
    EXPECT_EQ(Searches().back()["filterText"], "") << "the cleared filter searches without it";
}

// The result tables' headers spell their columns out, with the built-in columns and with our skin's.
TEST_F(TulvarChangeDialog, ResultHeadersSpellTheirColumnsOut)
{
    const std::pair<const char*, const char*> words[] = { { "tonematch", "Tone Match" }, { "downloads", "Downloads" } };
    // The built-in columns have to come first: the fixture starts without a skin, and UseOurSkin
    // replaces the dialog for the rest of the test.
    for (const bool skinned : { false, true })
    {
        if (skinned)
            UseOurSkin();
        for (const auto kind : { ItemKind::preset, ItemKind::cab })
        {
            auto& table = dialog->TableOf(kind);
            const auto& columns = table.GetColumns();
            // With equal counts, entry i of the list can be matched to column id i + 1 in the
            // checks below.
            ASSERT_EQ(table.getHeader().getNumColumns(false), static_cast<int>(columns.size()));
            for (const auto& [identifier, word] : words)
            {
                int found = 0;
                for (size_t i = 0; i < columns.size(); ++i)
                    if (columns[i].identifier == identifier)
                    {
                        ++found;
                        EXPECT_EQ(table.getHeader().getColumnName(static_cast<int>(i) + 1), word)
                            << (skinned ? "our skin" : "built in");
                    }
                // Exactly one match is asked for, so a missing column fails as well as a doubled
                // one.
                EXPECT_EQ(found, 1) << identifier;
            }
            for (size_t i = 0; i < columns.size(); ++i)
            {
                // This column is optional: a table without it passes, and where it exists only the
                // start of its heading is fixed.
                if (columns[i].identifier != "live")
                    continue;
                EXPECT_TRUE(table.getHeader().getColumnName(static_cast<int>(i) + 1).startsWith("Tone Match of "))
                    << (skinned ? "our skin" : "built in");
            }
        }
    }
}
