#pragma once
#include "controls/list/SLC_ITEM.h"
#include "managerjobs/ManagerEntries.h"
#include "managerjobs/MemoryLocationList.h"
#include <vector>

namespace manager
{
// The manager's state of one tab: its listed entries, their list items, the jump-to choices and the window's
// copy of the device locations with their pending changes.
struct ManageDialogState
{
    std::vector<managerjobs::ManagerEntry> entries;
    juce::OwnedArray<SLC_ITEM> items;
    std::vector<managerjobs::JUMP_ENTRY> jumpEntries;
    managerjobs::MemoryLocationList locations;
    // A save of one of the tab's locations finished: the device model re-reads the list on close.
    bool listWritten = false;
    // The list was found short and a re-read was asked for once since the window opened.
    bool refreshAsked = false;
};
}
