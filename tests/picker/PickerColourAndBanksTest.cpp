/*
 * Drives the picker with a live configuration to check foot controller banks, colour assignment
 * and filtering, the multi-select count and the text export. Menu and file dialogs are answered
 * from queues in the scripted prompts, so an answer must be pushed before the action that asks for
 * it. Results are read from the list's cells, the picker's items, the configuration or the written
 * file.
 */
#include "PickerFixture.h"
#include "app/KvGlobalConfiguration.h"
#include "picker/PickerColorStore.h"
#include "support/TempFolder.h"

using namespace pickertest;

namespace
{
// The picker with settings kept in a temporary folder.
class PickerWithSettings : public PickerFixture
{
protected:
    PickerWithSettings() : config(prompts, { folder.get(), folder.get() })
    {
        config.m_defaultAllBanks = false;
        picker->SetConfiguration(&config);
        picker::ColoredMenu colours;
        for (const auto& [name, argb] :
             { std::pair<const char*, juce::uint32> { "Red", 0xFFE05050 }, { "Green", 0xFF50C070 }, { "None", 0 } })
            colours.entries.push_back({ name, juce::Colour(argb), {}, juce::Colours::black });
        picker->GetColours().SetColorMenu(colours);
    }

    // Returns the item numbers in cell order. Blank cells are passed over, so a list in which
    // nothing matches gives an empty vector.
    std::vector<int> Shown() const
    {
        std::vector<int> ids;
        for (int i = 0; i < picker->GetControls().GetList()->cells.size(); ++i)
            if (const auto* item = picker->GetControls().GetList()->ItemAt(i); !item->IsBlank())
                ids.push_back(item->number);
        return ids;
    }

    // Declared before config because members are built in this order and config's constructor
    // needs the folder's path; the folder is also destroyed after it.
    testsupport::TempFolder folder;
    app::KvGlobalConfiguration config;
};
}

TEST_F(PickerWithSettings, FootControllerBanksOnlyWhileEveryItemShowsUnsorted)
{
    // With 5 to a bank, 23 items make four full banks and a last one of 3, so the grouping is
    // tested on an uneven count.
    config.m_fcBankSize = 5;
    ShowItems(23);
    picker->SetSortAlphaButton(true, false);
    picker->SetFcBanksButton(true, true);
    EXPECT_EQ(picker->GetFcBankSize(), 5);
    EXPECT_EQ(picker->GetControls().GetList()->look.groupSize, 5) << "the skin draws outlines instead of stripes";
    EXPECT_EQ(picker->GetControls().GetList()->sizes.rowsPerColumn % 5, 0) << "columns hold whole banks";

    picker->SetSearchPlaceholder({});
    picker->RebuildList("Preset", 0); // every item matches
    EXPECT_EQ(picker->GetFcBankSize(), 5);
    picker->RebuildList("Preset 1", 0); // hides items
    EXPECT_EQ(picker->GetFcBankSize(), 0);
    EXPECT_EQ(picker->GetControls().GetList()->look.groupSize, 0);
    picker->RebuildList({}, 0);
    EXPECT_EQ(picker->GetFcBankSize(), 5);
    picker->SetSortAlphaButton(true, true);
    picker->ApplySearchText();
    EXPECT_EQ(picker->GetFcBankSize(), 0) << "sorting switches it off";
}

TEST_F(PickerWithSettings, ColourAssignmentFilterAndRightClick)
{
    // The assignment is keyed by 0 and the item's name. ShowItems calls item 2 "Preset 2", which
    // is how it gets its colour, and the same key reads the new colour back below.
    picker::AssignColour(config.m_colorAssignments, 0, "Preset 2", 0xFFE05050);
    ShowItems(6);
    picker->SetColorAssignment(true, 0);
    EXPECT_TRUE(picker->GetControls().GetColorFilterButton()->isVisible());
    EXPECT_TRUE(picker->GetItems()[2]->hasNumberBox);
    EXPECT_EQ(picker->GetItems()[2]->numberColour, picker->GetControls().GetSkinValues().assignedNumberColor);

    prompts.menuAnswers.push_back(1); // Red
    picker->buttonClicked(picker->GetControls().GetColorFilterButton());
    EXPECT_EQ(Shown(), (std::vector<int> { 2 }));

    // Right-click assignment of Green to the one shown item: it leaves the Red view.
    clock.Advance(300);
    // Cell indexes are positions in the filtered list, not item numbers: with Red alone showing,
    // item 2 sits in cell 0.
    picker->GetControls().GetList()->SetCellSelected(0, true, true, false);
    // This menu's answers are offset by 1317: adding 1 picks Green, at index 1 of the fixture's
    // colours. The filter menu above used 1 for Red, at index 0.
    prompts.menuAnswers.push_back(1317 + 1);
    picker->GetControls().GetList()->Notify(controls::ListMenuReleased);
    picker->GetControls().GetList()->dispatchPendingMessages();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(picker::LookupColour(config.m_colorAssignments, 0, "Preset 2"), 0xFF50C070u);
    EXPECT_EQ(picker->GetItems()[2]->numberBoxColour.getARGB(), 0xFF50C070u);

    picker->SetColorAssignment(false, 0);
    EXPECT_EQ(Shown().size(), 6u) << "switching colours off drops the filter";
    EXPECT_FALSE(picker->GetItems()[2]->hasNumberBox);
}

TEST_F(PickerWithSettings, MultiSelectCountsInTheStatusLine)
{
    ShowItems(6);
    picker->SetColorAssignment(true, 0);
    picker->buttonClicked(picker->GetControls().GetMultiSelectButton());
    EXPECT_TRUE(picker->IsPinned()) << "multi-select pins the picker";
    // ShowItems made item 0 current, so the selection is emptied first to have just cells 1 and 3
    // counted.
    picker->ClearListSelection();
    picker->GetControls().GetList()->SetCellSelected(1, true, false, false);
    picker->GetControls().GetList()->SetCellSelected(3, true, false, false);
    picker->UpdateSelectionStatus();
    EXPECT_EQ(picker->GetControls().GetStatusLine()->message, "2 items selected");
}

TEST_F(PickerWithSettings, ShiftCommandAltClickInTheTitleExportsEveryItem)
{
    const juce::Array<PICKER_BANK> banks { PICKER_BANK { "A", 3 }, PICKER_BANK { "B", 3 } };
    TestItems items(6, [](int i) { return "Preset " + juce::String(i); });
    picker->Show(&listener, items.items, banks, 0, true, "Preset 1");
    const auto target = folder.get().getChildFile("list.txt");
    // The old content shows that the export replaces the file: appending would leave "old" in
    // front and fail the exact comparison.
    target.replaceWithText("old");
    prompts.fileAnswers.push_back(target);
    const auto at = juce::Point<float>(300.0f, 100.0f);
    const auto time = juce::Time::getCurrentTime();
    const juce::ModifierKeys mods(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier
                                  | juce::ModifierKeys::commandModifier | juce::ModifierKeys::altModifier);
    picker->mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, mods,
                                       juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, picker.get(),
                                       picker.get(), time, at, time, 1, false));
    // Each line is the number padded to three digits, a comma and the name, and the last line ends
    // in a newline too.
    EXPECT_EQ(target.loadFileAsString(),
              "000,Preset 0\n001,Preset 1\n002,Preset 2\n003,Preset 3\n004,Preset 4\n005,Preset 5\n")
        << "items hidden by the bank and the search are written too";
    // Flushes pending messages before the check; without it a cancel still waiting for delivery
    // would go unnoticed.
    Deliver();
    EXPECT_TRUE(listener.messages.empty()) << "a press inside the dialog does not cancel";
}
