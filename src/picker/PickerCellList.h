#pragma once
#include "controls/list/LumScrollableListCtrl.h"
#include <functional>

// The picker's cell list: items cannot be dragged; a drag tells the user where dragging works.
class PickerCellList : public LumScrollableListCtrl
{
public:
    using LumScrollableListCtrl::LumScrollableListCtrl;

    // Called once per refused drag gesture.
    // On the message thread.
    std::function<void()> onDragRefused;

    bool StartCellDrag() override
    {
        if (onDragRefused)
            onDragRefused();
        return true; // the gesture counts as handled until the mouse is released
    }
};
