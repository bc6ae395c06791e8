/*
 * Checks how a dropdown chooses between a popup menu and a list picker, and how the picker's
 * outcome comes back as posted codes. Fill configures the control, showPopup opens one of the two,
 * and FakePicker or the scripted prompts stand in for the user. Posts are pending until Pump
 * delivers them, so a test pumps before it reads Codes. Hiding the control closes an open picker,
 * which the table tests use to reset between rows.
 */
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/FakePicker.h"
#include "app/UiPrompts.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>

using namespace paramctrl;
using paramtest::FakePicker;

namespace
{
// Member order matters. The prompts must exist before the dropdown is created with them, and the
// recorder needs the finished dropdown. Destruction runs in reverse, so the picker outlives the
// control that may still refer to it.
struct DropDownRouting : public ::testing::Test
{
    app::ScriptedUiPrompts prompts;
    FakePicker picker;
    std::unique_ptr<KvDropDownCtrl> dropDown = CreateDropDownCtrl(DropDownKindProps {}, prompts);
    testsupport::ParamPostRecorder posts { *dropDown };

    // A JUCE component starts hidden, and setVisible acts only on a change, so without this the
    // first setVisible(false) in a test would do nothing.
    DropDownRouting() { dropDown->setVisible(true); }
    // Each post delivered so far as its code and detail, in order.
    std::vector<std::pair<uint32_t, uint32_t>> Codes() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        for (size_t i = 0; i < posts.codes.size(); ++i)
            pairs.emplace_back(posts.codes[i], posts.details[i]);
        return pairs;
    }

    // Item i gets label i + 1, a text padded with spaces to show the trimming, and the value i, so
    // index and value agree.
    void Fill(int count, ListPicker* withPicker)
    {
        juce::StringArray labels, texts;
        juce::Array<int> values;
        for (int i = 0; i < count; ++i)
        {
            labels.add(juce::String(i + 1));
            texts.add("  Item " + juce::String(i) + " ");
            values.add(i);
        }
        dropDown->Configure(withPicker, labels, texts, values, {}, 0);
    }
    void Pump() { dropDown->dispatchPendingMessages(); }
};
}

TEST_F(DropDownRouting, LongListsOpenThePicker)
{
    struct Case
    {
        int items;
        bool withPicker;
        bool opensPicker;
    };
    // The picker needs both a list of at least 40 items and a picker to open: 39 items are too
    // few, and even 1000 items use the menu when no picker is given.
    const Case cases[] = { { 39, true, false }, { 40, true, true }, { 1000, false, false }, { 1, true, false } };
    for (const auto& c : cases)
    {
        picker.shows = 0;
        // One menu answer is queued for each row. If the menu opens it takes the answer and the
        // list becomes empty; if the picker opens the answer stays and is overwritten in the next
        // pass.
        prompts.menuAnswers = { 0 };
        Fill(c.items, c.withPicker ? &picker : nullptr);
        dropDown->showPopup();
        EXPECT_EQ(picker.shows, c.opensPicker ? 1 : 0) << c.items;
        EXPECT_EQ(prompts.menuAnswers.empty(), !c.opensPicker) << "the menu opens otherwise: " << c.items;
        EXPECT_EQ(dropDown->IsPickerOpen(), c.opensPicker) << c.items;
        if (c.opensPicker)
        {
            EXPECT_EQ(picker.shownCells, c.items);
            EXPECT_EQ(picker.firstName, "Item 0") << "names are trimmed";
        }
        // Hiding closes a picker left open by this row, so the next one starts closed.
        dropDown->setVisible(false);
        dropDown->setVisible(true);
    }
}

TEST_F(DropDownRouting, PickerOutcomesBecomeCodes)
{
    Fill(50, &picker);
    dropDown->showPopup();
    picker.Answer(PickerAccepted, 7);
    Pump();
    ASSERT_EQ(Codes().size(), 1u);
    // The post carries code 4 and no row; the chosen row, 7, is read from GetChosenIndex.
    EXPECT_EQ(Codes()[0], std::make_pair(4u, 0u));
    EXPECT_EQ(dropDown->GetChosenIndex(), 7);
    EXPECT_FALSE(picker.open);
    EXPECT_FALSE(dropDown->IsPickerOpen());

    dropDown->showPopup();
    picker.Answer(PickerCancelled);
    Pump();
    dropDown->showPopup();
    picker.Answer(PickerManage);
    Pump();
    // Cancelling and managing post as well, with different codes: (1, 0) and (12, 1). Each needed
    // a new showPopup because an unpinned picker closes after its answer.
    ASSERT_EQ(Codes().size(), 3u);
    EXPECT_EQ(Codes()[1], std::make_pair(1u, 0u));
    EXPECT_EQ(Codes()[2], std::make_pair(12u, 1u));
    EXPECT_FALSE(picker.open);
}

TEST_F(DropDownRouting, PinnedPickerStaysOpen)
{
    Fill(60, &picker);
    picker.pinned = true;
    dropDown->showPopup();
    picker.Answer(PickerAccepted, 3);
    Pump();
    // The second answer comes without another showPopup: a pinned picker stays open and keeps its
    // listener, so each accepted row posts code 4 again.
    picker.Answer(PickerAccepted, 4);
    Pump();
    ASSERT_EQ(Codes().size(), 2u);
    EXPECT_EQ(Codes()[1].first, 4u);
    EXPECT_TRUE(picker.open);
    EXPECT_TRUE(dropDown->IsPickerOpen());
}

TEST_F(DropDownRouting, HidingClosesThePickerSilently)
{
    Fill(60, &picker);
    dropDown->showPopup();
    dropDown->setVisible(false);
    // Pumping first makes the empty check meaningful, since a post still pending would not show in
    // Codes.
    Pump();
    EXPECT_FALSE(picker.open);
    EXPECT_EQ(picker.closes, 1);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(DropDownRouting, ItemsFromListSelection)
{
    DropDownItem a, b;
    a.text = "A";
    a.id = 5;
    b.text = "B";
    b.id = 6;
    // The null entry is skipped, and the selection index counts the items that remain. Index 1 is
    // therefore B with id 6, index 2 is past the end and falls back to 0, and -1 leaves nothing
    // selected.
    const juce::Array<const DropDownItem*> list { &a, nullptr, &b };
    dropDown->SetItemsFromList(&picker, list, -1);
    EXPECT_EQ(dropDown->GetItems().size(), 2);
    EXPECT_EQ(dropDown->GetSelectedIndex(), -1);
    dropDown->SetItemsFromList(&picker, list, 2);
    EXPECT_EQ(dropDown->GetSelectedIndex(), 0);
    dropDown->SetItemsFromList(&picker, list, 1);
    EXPECT_EQ(dropDown->GetRawValue(), 6);
}

// The picker names what it picks as the page and the tooltip name the control: its shown name when it has one (on
// one line), else its parameter's name.
TEST_F(DropDownRouting, PickerIsTitledWithTheControlsName)
{
    struct Case
    {
        const char* paramName;
        const char* displayName;
        const char* title;
    };
    const Case cases[] = { { "Type", "", "Type" }, { "Input Select", "Input\nSelect", "Input Select" } };
    for (const auto& c : cases)
    {
        dropDown->paramName = c.paramName;
        dropDown->SetDisplayName(c.displayName);
        // Fifty items pass the limit of 40, so showPopup reaches the picker and fills
        // shownOptions.
        Fill(50, &picker);
        dropDown->showPopup();
        EXPECT_EQ(picker.shownOptions.title, juce::String(c.title)) << c.paramName;
        dropDown->setVisible(false);
        dropDown->setVisible(true);
    }
}
