#pragma once
#include "device/DeviceRecords.h"
#include <optional>

namespace mainwindow::requests
{
// What the grid does with an incoming current-preset record.
enum class GridTake
{
    Unchanged, // nothing changed, or a drag defers it
    Rebuild, // another preset or another layout: rebuild the cells from the model
    RestoreSelection // only the scene changed: keep the cells, restore the selection
};

// The grid's accepted current-preset record. The first valid record is always taken; afterwards a record is
// taken when its preset number, its cells or its scene differ. While a drag image is shown nothing is
// taken; the next tick offers the record again. Message thread only.
class GridRecordFollower
{
public:
    GridTake Take(const device::PresetStateBlock& incoming, bool dragShown);

    bool HasRecord() const { return m_accepted.has_value(); }
    // Forgets the accepted record: the next valid one rebuilds.
    void Forget() { m_accepted.reset(); }

private:
    std::optional<device::PresetStateBlock> m_accepted;
};

// The grid's global-block label mode: twice the setting, or while Alt is held the opposite view (2 for a
// setting of 0, else 0).
int GlobalBlockLabelMode(int setting, bool altHeld);
}
