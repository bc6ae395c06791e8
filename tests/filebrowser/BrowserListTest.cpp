/*
 * Builds the browser list from a small skin held in memory and checks its layout, filtering,
 * sorting, refresh and selection. Entries live in four separate lists, and currentList picks the
 * one from which the shown rows are taken. Changing the search text, the favourites filter or the
 * list does not by itself count as done in these tests: they call SortList afterwards to rebuild
 * the rows. ShownEntries then gives the result in display order.
 */
#include "filebrowser/BrowserListComponent.h"
#include "controls/list/ListChangeCode.h"
#include "paramctrl/TestSkin.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace browserlisttest
{
// The bar is 28 high and the list starts right below it, so the two fill the 200 by 128 size given
// to the browser. The "x.svg" named here is supplied separately by the fixture.
const char* const kSkin = R"(<SKIN skinEngineVersion="2.0" skin="r.zip"><BrowserList>
  <Widget name="backgroundFill" color="FF101010"/>
  <Widget name="searchBackground" color="FF202020" height="28"/>
  <Widget name="searchField" bounds="10 2 100 24"/>
  <Widget name="searchClear" bounds="112 6 14 14" imageNormal="x.svg" hideWhenEmpty="true"/>
  <Widget name="list" bounds="0 28 200 100" cellHeight="20"/>
</BrowserList></SKIN>)";

const char* const kClearImage =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14"><path d="M2 2 L12 12"/></svg>)";

// Counts the calls it receives, so a test can tell a plain selection from a request to audition.
struct Selections : BrowserListComponent::Listener
{
    bool BrowserSelectionChanged() override
    {
        ++calls;
        return true;
    }
    void AuditionRequested() override { ++auditions; }
    int calls = 0;
    int auditions = 0;
};

struct BrowserList : ::testing::Test
{
    BrowserList()
    {
        const juce::MemoryBlock bytes(kSkin, strlen(kSkin));
        EXPECT_TRUE(skin.LoadSkin(&bytes).wasOk());
        // The image has to be in the skin before the browser is created from it.
        paramctrltest::LoadEntry(skin, "x.svg", kClearImage);
        browser = std::make_unique<BrowserListComponent>(&skin);
        browser->setSize(200, 128);
    }

    juce::uint32 Add(int list, const char* name, bool favourite, const juce::String& path = {})
    {
        auto entry = std::make_unique<BROWSER_DATA>();
        entry->name = name;
        entry->favourite = favourite;
        entry->path = path;
        // Returns the id given to the entry; 0 means that the list number was not accepted.
        return browser->AddEntry(list, std::move(entry));
    }

    juce::StringArray ShownNames() const
    {
        juce::StringArray names;
        for (const auto* entry : browser->ShownEntries())
            names.add(entry->name);
        return names;
    }

    void Search(const juce::String& text)
    {
        // The text is set first and the list rebuilt after it, since the rebuild reads the search
        // field.
        browser->searchField->SetText(text);
        browser->SortList(0);
    }

    // Declared before the browser, which keeps a pointer to it, so that the skin is destroyed
    // after the browser.
    skin::SkinManager skin;
    std::unique_ptr<BrowserListComponent> browser;
};
}

using namespace browserlisttest;

TEST_F(BrowserList, ReadsItsSkinWidgets)
{
    EXPECT_EQ(browser->backgroundColour, juce::Colour(0xFF101010));
    EXPECT_EQ(browser->searchBarColour, juce::Colour(0xFF202020));
    EXPECT_EQ(browser->searchBarHeight, 28);
    ASSERT_NE(browser->searchField, nullptr);
    EXPECT_EQ(browser->searchField->getBounds(), juce::Rectangle<int>(10, 2, 100, 24));
    ASSERT_NE(browser->clearButton, nullptr);
    EXPECT_TRUE(browser->hideClearWhenEmpty);
    EXPECT_FALSE(browser->clearButton->isVisible()) << "hidden while the search is empty";
    ASSERT_NE(browser->list, nullptr);
    EXPECT_EQ(browser->list->getBounds(), juce::Rectangle<int>(0, 28, 200, 100));
}

TEST_F(BrowserList, WithoutSkinItKeepsItsDefaults)
{
    // Without a skin no list widget is created, and sorting, resizing and search editing must all
    // cope with that.
    BrowserListComponent bare(nullptr);
    EXPECT_EQ(bare.backgroundColour, juce::Colour(0xFF555555));
    EXPECT_EQ(bare.searchBarColour, juce::Colour(0xFFD3D3D3));
    EXPECT_EQ(bare.searchBarHeight, 30);
    EXPECT_EQ(bare.list, nullptr);
    bare.setSize(100, 100);
    bare.SortList(0);
    bare.SetSearchEditing(true);
    EXPECT_TRUE(bare.ShownEntries().empty());
}

// Rows show when every search word is in the name (case ignored) and, with the favourites filter on, only
// for favourites.
TEST_F(BrowserList, SearchAndFavouritesFilter)
{
    Add(3, "Plexi Crunch", true);
    Add(3, "Tweed Lead", false);
    Add(3, "plexi clean", false);
    // This entry would match the search for "plexi" but sits in list 0, so it must never show
    // while list 3 is current.
    Add(0, "Plexi Preset", true);
    browser->currentList = 3;

    struct Case
    {
        const char* search;
        bool favouritesOnly;
        juce::StringArray shown;
    };
    // The search is split into words that may appear in any order and as parts of a word. "plexi
    // cl" finds "plexi clean" but not "Plexi Crunch", which has no "cl", and spaces around "lead"
    // are ignored.
    const std::vector<Case> cases {
        { "", false, { "Plexi Crunch", "Tweed Lead", "plexi clean" } },
        { "PLEXI", false, { "Plexi Crunch", "plexi clean" } },
        { "  lead  ", false, { "Tweed Lead" } },
        { "plexi cl", false, { "plexi clean" } },
        { "clean plexi", false, { "plexi clean" } },
        { "bass", false, {} },
        { "", true, { "Plexi Crunch" } },
        { "plexi", true, { "Plexi Crunch" } },
        { "tweed", true, {} },
    };
    for (const auto& c : cases)
    {
        // The filter must be set before Search, which rebuilds the rows with it.
        browser->favouritesOnly = c.favouritesOnly;
        Search(c.search);
        EXPECT_EQ(ShownNames(), c.shown) << "search \"" << c.search << "\" favourites " << c.favouritesOnly;
        int rows = 0;
        // The list widget can hold blank cells, so only the others are counted and compared with
        // the number of shown entries.
        for (int i = 0; i < browser->list->cells.size(); ++i)
            rows += browser->list->ItemAt(i)->IsBlank() ? 0 : 1;
        EXPECT_EQ(rows, c.shown.size()) << "search \"" << c.search << "\"";
    }
}

TEST_F(BrowserList, ClearButtonShowsEveryRowAgain)
{
    Add(1, "Greenback", false);
    Add(1, "Vintage 30", false);
    browser->currentList = 1;
    Search("green");
    // Setting the text from code is followed by an explicit update of the button, which is hidden
    // while the search is empty.
    browser->UpdateClearButton();
    ASSERT_EQ(ShownNames(), juce::StringArray("Greenback"));
    EXPECT_TRUE(browser->clearButton->isVisible());

    // The handler is called directly in place of a mouse click. It has to empty the text, rebuild
    // the rows and hide the button by itself.
    browser->buttonClicked(browser->clearButton.get());
    EXPECT_EQ(browser->GetSearchText(), "");
    EXPECT_EQ(ShownNames(), juce::StringArray({ "Greenback", "Vintage 30" }));
    EXPECT_FALSE(browser->clearButton->isVisible());
}

TEST_F(BrowserList, SearchEditingHidesTheClearButton)
{
    Search("x");
    browser->UpdateClearButton();
    ASSERT_TRUE(browser->clearButton->isVisible());
    browser->SetSearchEditing(true);
    EXPECT_TRUE(browser->searchField->IsEditing());
    EXPECT_FALSE(browser->clearButton->isVisible());
    browser->SetSearchEditing(false);
    EXPECT_FALSE(browser->searchField->IsEditing());
    // Ending the editing a second time must do no harm.
    browser->SetSearchEditing(false);
}

TEST_F(BrowserList, ClearAndRefreshWorkOnTheShownList)
{
    testsupport::TempFolder folder;
    const auto kept = folder.child("kept.syx");
    ASSERT_TRUE(kept.replaceWithText("x"));
    // Four cases for the refresh: a file that exists, a full path to a missing file, a relative
    // path, and no path at all. The first and last stay. The relative one goes even though a file
    // of that name is in the folder.
    Add(2, "Kept", false, kept.getFullPathName());
    Add(2, "Gone", false, folder.child("gone.syx").getFullPathName());
    Add(2, "Relative", false, "kept.syx");
    Add(2, "Dropped", false);
    Add(0, "Preset", false);
    browser->currentList = 2;
    // Set by hand so that the refresh has something to reset.
    browser->Entries(2)[0]->itemDataLoaded = true;

    browser->RefreshList();
    EXPECT_EQ(ShownNames(), juce::StringArray({ "Kept", "Dropped" }))
        << "entries whose file cannot be found are dropped";
    EXPECT_FALSE(browser->Entries(2)[0]->itemDataLoaded) << "read again on next use";

    browser->ClearList();
    EXPECT_TRUE(browser->Entries(2).empty());
    EXPECT_TRUE(ShownNames().isEmpty());
    EXPECT_EQ(browser->Entries(0).size(), 1u) << "other lists keep their entries";
    // Lists are numbered 0 to 3, so 4 is refused and the returned id is 0.
    EXPECT_EQ(browser->AddEntry(4, std::make_unique<BROWSER_DATA>()), 0u) << "no fifth list";
}

TEST_F(BrowserList, SortModesOrderTheShownList)
{
    const auto zeta = Add(0, "zeta", false, "/b/a.syx");
    const auto alpha = Add(0, "Alpha 10", false, "/a/c.syx");
    const auto alpha2 = Add(0, "Alpha 9", false, "/c/b.syx");
    // JUCE counts months from 0, so these are the first of January. Nothing has been sorted yet,
    // so the indices still follow the order in which the entries were added.
    browser->Entries(0)[0]->date = juce::Time(2020, 0, 1, 0, 0);
    browser->Entries(0)[1]->date = juce::Time(2022, 0, 1, 0, 0);
    browser->Entries(0)[2]->date = juce::Time(2021, 0, 1, 0, 0);
    const auto ids = [this] {
        std::vector<juce::uint32> order;
        for (const auto* entry : browser->ShownEntries())
            order.push_back(entry->entryId);
        return order;
    };
    struct Case
    {
        int mode;
        std::vector<juce::uint32> order;
    };
    // The order of the rows matters: mode 0 follows mode 1 and must keep its order. Mode 1
    // compares numbers by value, putting "Alpha 9" before "Alpha 10". Mode 2 brings back the order
    // of adding. Modes 3 and 4 expect the same result, which fits both the dates (2020, 2021,
    // 2022) and the file names (a, b, c).
    for (const auto& c : std::vector<Case> { { 1, { alpha2, alpha, zeta } },
                                             { 0, { alpha2, alpha, zeta } },
                                             { 2, { zeta, alpha, alpha2 } },
                                             { 3, { zeta, alpha2, alpha } },
                                             { 4, { zeta, alpha2, alpha } } })
    {
        browser->SortList(c.mode);
        EXPECT_EQ(ids(), c.order) << "mode " << c.mode;
    }
}

TEST_F(BrowserList, SelectingARowTellsTheListener)
{
    Selections selections;
    browser->listener = &selections;
    Add(0, "One", false);
    Add(0, "Two", false);
    browser->SortList(0);
    browser->list->SetCellSelected(1, true, true, true);
    // The list's notifications are queued, so they have to be delivered here before the counts are
    // checked.
    browser->list->dispatchPendingMessages();
    EXPECT_EQ(selections.calls, 1);
    EXPECT_EQ(selections.auditions, 0);

    // A double click asks for an audition of the first selected row, left as the only one selected.
    browser->list->SetCellSelected(0, true, false, false);
    // The activation is sent straight to the list in place of a real double click, and it too
    // arrives only with the next dispatch.
    browser->list->Notify(controls::ListCellActivated);
    browser->list->dispatchPendingMessages();
    EXPECT_EQ(selections.auditions, 1);
    EXPECT_EQ(browser->SelectedEntryIds(), std::vector<juce::uint32> { browser->ShownEntries()[0]->entryId });
    // The listener is a local of this test while the browser belongs to the fixture and lives
    // longer, so the pointer is cleared before the listener goes away.
    browser->listener = nullptr;
}
