#pragma once
#include "controls/list/LumScrollableListCtrl.h"
#include "manager/ManagerSkinValues.h"
#include "skin/ImageDepot.h"

namespace manager
{
// The longest gear type a NAM row's first extra column shows; that column is at least this wide.
inline const juce::String kLongestGearType { "amp_pedal_cab" };

// The skin's selection look shared by the device list and the browser pane's list: the selection follows the
// keyboard focus (its own colour while the list lacks the keys), hovering may overlay the row, and the accent bar
// marks selected rows.
void StyleFocusAwareSelection(LumScrollableListCtrl& list, const ManagerSkinValues& values);

// The list's cells show the depot's Move, Swap, Copy and NotAllowed cursors while dragged; without a depot they
// keep the normal cursor.
void TakeDragCursors(LumScrollableListCtrl& list, const skin::ImageDepot* depot);
}
