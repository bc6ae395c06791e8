/*
 * Pins down which context menu items are enabled for a given selection. Each case pairs a
 * MenuSelection with the complete set of items that IsMenuItemEnabled should allow, and a double
 * loop asks about every item in a fixed list. The selections are built by copying a simpler one
 * and changing a field or two, so comparing two related cases shows what that field does.
 */
#include "managerjobs/ManagerMenuRules.h"
#include <gtest/gtest.h>

using namespace managerjobs;

TEST(ManagerMenuRules, ItemsFollowTheSelectionAndTheBlockedCells)
{
    struct Case
    {
        const char* what;
        MenuSelection s;
        // Items of the list below that are absent here must be disabled, so a case fails on an
        // extra item as well as on a missing one.
        std::vector<int> enabled;
    };
    // The default selection is on the preset tab with nothing selected. The later selections are
    // copies, so a change to an earlier one reaches those derived from it.
    MenuSelection none;
    MenuSelection noneWithClip = none;
    noneWithClip.clipboardFilled = true;
    MenuSelection one;
    one.selected = 1;
    one.contiguous = true;
    one.firstEditable = true;
    one.firstValid = true;
    MenuSelection oneChanged = one;
    // A changed preset loses Load and keeps everything else.
    oneChanged.firstChanged = true;
    MenuSelection run = one;
    run.selected = 3;
    MenuSelection gaps = run;
    // Alphabetize needs a contiguous run, so it is the one item lost here.
    gaps.contiguous = false;
    MenuSelection blockedCab = one;
    blockedCab.tab = 1;
    // A blocked cab can be neither renamed nor cleared; a blocked NAM slot can still be cleared.
    blockedCab.blocked = 1;
    MenuSelection blockedNam = blockedCab;
    blockedNam.tab = 3;
    MenuSelection resettable = run;
    resettable.ampReset = true;
    MenuSelection resettableCab = resettable;
    // Same fields as the preset run above, but the amp reset must stay disabled because the tab is
    // no longer the preset tab.
    resettableCab.tab = 1;
    MenuSelection fixedCell = run;
    // One cell that cannot be dragged takes away Copy, Cut and Export for the whole selection, and
    // with them Blocks to Library for presets or Audition for a cab.
    fixedCell.allDrag = false;
    MenuSelection oneCab = one;
    oneCab.tab = 2;
    MenuSelection fixedCab = oneCab;
    fixedCab.allDrag = false;

    const Case cases[] = {
        { "nothing", none, { MENU_SELECT_ALL } },
        { "nothing, clipboard", noneWithClip, { MENU_SELECT_ALL, MENU_PASTE } },
        { "one preset",
          one,
          { MENU_SELECT_ALL, MENU_RENAME, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_LOAD, MENU_REVERT,
            MENU_IMPORT, MENU_BLOCKS_TO_LIBRARY } },
        { "one changed preset",
          oneChanged,
          { MENU_SELECT_ALL, MENU_RENAME, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_IMPORT,
            MENU_BLOCKS_TO_LIBRARY } },
        { "a run",
          run,
          { MENU_SELECT_ALL, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_ALPHABETIZE,
            MENU_BLOCKS_TO_LIBRARY } },
        { "scattered",
          gaps,
          { MENU_SELECT_ALL, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_BLOCKS_TO_LIBRARY } },
        { "an empty cab", blockedCab, { MENU_SELECT_ALL, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_IMPORT } },
        { "an empty NAM slot",
          blockedNam,
          { MENU_SELECT_ALL, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_IMPORT } },
        { "a run, soft reset",
          resettable,
          { MENU_SELECT_ALL, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_RESET_AMPS,
            MENU_ALPHABETIZE, MENU_BLOCKS_TO_LIBRARY } },
        { "cabs, soft reset",
          resettableCab,
          { MENU_SELECT_ALL, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_ALPHABETIZE } },
        { "a cell that cannot be dragged", fixedCell, { MENU_SELECT_ALL, MENU_CLEAR, MENU_REVERT, MENU_ALPHABETIZE } },
        { "one Lumen cab",
          oneCab,
          { MENU_SELECT_ALL, MENU_RENAME, MENU_CLEAR, MENU_COPY, MENU_CUT, MENU_EXPORT, MENU_REVERT, MENU_IMPORT,
            MENU_AUDITION } },
        { "one cab that cannot be dragged",
          fixedCab,
          { MENU_SELECT_ALL, MENU_RENAME, MENU_CLEAR, MENU_REVERT, MENU_IMPORT } },
    };
    // A new menu item has to be added here too, or no case will ask about it.
    const int items[] = { MENU_SELECT_ALL,
                          MENU_RENAME,
                          MENU_CLEAR,
                          MENU_COPY,
                          MENU_PASTE,
                          MENU_CUT,
                          MENU_LOAD,
                          MENU_IMPORT,
                          MENU_EXPORT,
                          MENU_REVERT,
                          MENU_AUDITION,
                          MENU_RESET_AMPS,
                          MENU_BLOCKS_TO_LIBRARY,
                          MENU_ALPHABETIZE };
    for (const auto& c : cases)
        for (const int item : items)
        {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), item) != c.enabled.end();
            EXPECT_EQ(IsMenuItemEnabled(item, c.s), expected) << c.what << ", item " << item;
        }
}
