/*
 * Decides from a snapshot of the selection alone which context-menu items are enabled; unknown
 * items are disabled.
 */
#include "managerjobs/ManagerMenuRules.h"

namespace managerjobs
{
bool IsMenuItemEnabled(int item, const MenuSelection& s)
{
    const bool cabTab = s.tab == 1 || s.tab == 2;
    // The count is needed because allDrag is also true with nothing selected.
    const bool selDrag = s.selected >= 1 && s.allDrag;
    switch (item)
    {
        case MENU_SELECT_ALL: return true;
        case MENU_RENAME: return s.selected == 1 && s.firstEditable && (s.tab == 0 || s.blocked == 0);
        // On the cab tabs at least one selected slot must still hold something: 3 selected with 3
        // blocked disables it, with 2 blocked it is enabled.
        case MENU_CLEAR: return cabTab ? s.selected > s.blocked : s.selected >= 1;
        case MENU_COPY:
        case MENU_CUT:
        case MENU_EXPORT: return selDrag;
        case MENU_BLOCKS_TO_LIBRARY: return s.tab == 0 && selDrag;
        case MENU_AUDITION: return cabTab && s.selected == 1 && s.allDrag && s.blocked == 0;
        case MENU_PASTE: return s.clipboardFilled;
        case MENU_IMPORT: return s.selected == 1;
        case MENU_LOAD: return s.tab == 0 && s.selected == 1 && s.firstValid && !s.firstChanged;
        case MENU_REVERT: return s.selected >= 1;
        case MENU_RESET_AMPS: return s.tab == 0 && s.selected >= 1 && s.ampReset;
        case MENU_ALPHABETIZE: return s.selected >= 2 && s.contiguous;
        default: return false;
    }
}
}
