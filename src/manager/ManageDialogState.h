#pragma once
#include "controls/list/SLC_ITEM.h"
#include "managerjobs/LocationEditing.h"
#include "managerjobs/ManagerEntries.h"
#include "managerjobs/MemoryLocationList.h"
#include <vector>

namespace manager
{
// What an armed operation does once the slots it needs hold their content.
enum ManageOpMode : juce::uint32
{
    OP_RENAME = 0,
    OP_COPY = 1,
    OP_CUT = 3,
    OP_DRAG_COPY = 4,
    OP_DRAG_MOVE = 5,
    OP_DRAG_SWAP = 6,
    OP_EXPORT = 7,
    OP_AUDITION = 8,
    OP_ALPHABETIZE = 9,
};

// An operation waiting for the worker to read the content of some slots from the device.
struct ArmedOperation
{
    bool armed = false;
    juce::uint32 mode = OP_RENAME;
    // The slots it works on, in selection order; the first target slot of a drop, -1 for none.
    juce::Array<int> sources;
    int destination = -1;
    // The slots whose content must be read first.
    juce::Array<int> fetches;

    void Arm(juce::uint32 newMode)
    {
        armed = true;
        mode = newMode;
        sources.clearQuick();
        fetches.clearQuick();
        destination = -1;
    }
};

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
    ArmedOperation operation;
    // The copies of the last completed copy or cut of this tab.
    std::vector<managerjobs::MemoryLocation> clipboard;
    // What SAVE writes into a cleared slot: an empty preset of the connected model, or an empty cab image.
    juce::MemoryBlock emptyImage;

    // The slot as the tab listed it: its name, colour mark and cab resolution, nothing pending.
    void ListLocation(int index);
};
}
