#include "mainwindow/requests/GridRecordFollower.h"

namespace mainwindow::requests
{
namespace
{
bool SameCells(const device::PresetStateBlock& a, const device::PresetStateBlock& b)
{
    for (size_t i = 0; i < a.cells.size(); ++i)
        if (a.cells[i].effectId != b.cells[i].effectId || a.cells[i].inputMask != b.cells[i].inputMask)
            return false;
    return true;
}
}

GridTake GridRecordFollower::Take(const device::PresetStateBlock& incoming, bool dragShown)
{
    bool layoutChanged = true;
    bool anyChanged = true;
    if (m_accepted.has_value())
    {
        layoutChanged = incoming.presetNumber != m_accepted->presetNumber || !SameCells(incoming, *m_accepted);
        anyChanged = layoutChanged || incoming.scene != m_accepted->scene;
    }
    if (dragShown || !anyChanged)
        return GridTake::Unchanged;
    m_accepted = incoming;
    return layoutChanged ? GridTake::Rebuild : GridTake::RestoreSelection;
}

int GlobalBlockLabelMode(int setting, bool altHeld)
{
    if (altHeld)
        return setting == 0 ? 2 : 0;
    return 2 * setting;
}
}
