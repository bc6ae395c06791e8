/*
 * Copies skin values and the depot's drag cursors into the list's own look and drag settings, so a
 * new skin shows only after calling these again.
 */
#include "manager/ManagerListStyle.h"

namespace manager
{
void StyleFocusAwareSelection(LumScrollableListCtrl& list, const ManagerSkinValues& values)
{
    list.look.unfocusedSelectionEnabled = true;
    list.look.hoverOverlay = values.hoverOverlay;
    list.look.unfocusedSelectionColour = values.selectionColorUnfocused;
    list.look.accentColour = values.selectionAccentColor;
    list.look.accentWidth = values.selectionAccentWidth;
    list.repaint();
}

void TakeDragCursors(LumScrollableListCtrl& list, const skin::ImageDepot* depot)
{
    if (depot == nullptr)
        return;
    // Position here is the slot number: 0 move, 1 swap, 2 copy, 3 not allowed. The loop
    // dereferences every entry, so a larger kDragCursorCount needs more sources.
    const std::unique_ptr<juce::MouseCursor>* sources[controls::kDragCursorCount] = {
        &depot->m_cursorMove, &depot->m_cursorSwap, &depot->m_cursorCopy, &depot->m_cursorNotAllowed
    };
    for (int slot = 0; slot < controls::kDragCursorCount; ++slot)
    {
        const auto& source = *sources[slot];
        list.drag.dragCursors[slot] = source != nullptr ? std::make_unique<juce::MouseCursor>(*source) : nullptr;
    }
}
}
