#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace controls
{
// The drag cursors a list holds, by slot: move, swap, copy, and the refused drag.
constexpr int kDragCursorCount = 4;

// A cell list's drag and drop: whether cells can be dragged and where, and what the last drag or drop carried.
// The list fills the second half before it tells its owner of a drop, for the owner to read back.
struct ListDragState
{
    // Settings.
    bool dragEnabled = false;
    // Drags run in the list itself rather than in an enclosing drag container.
    bool ownDragContainer = false;
    bool autoScroll = false;
    // The description this list's drags carry, and those of other sources its cells take drops from.
    juce::String dragDescription;
    juce::StringArray acceptedDragDescriptions;
    // Cursors for a move, a swap, a copy and a drag that drops nothing; null keeps the cell's cursor.
    std::unique_ptr<juce::MouseCursor> dragCursors[kDragCursorCount];

    // The last drag or drop.
    bool sourceIsThisList = true;
    juce::Array<int> draggedIndices;
    juce::Component::SafePointer<juce::Component> dragSource;
    int dropTargetIndex = -1;
    int dropPosition = 0;
    juce::StringArray droppedFiles;
};
}
