/*
 * Turns fixed effect ids, model ids and slot numbers into the answers a bundle needs; every
 * function is a plain lookup that keeps no state.
 */
#include "bundle/BundleBlockParams.h"

namespace bundle
{
namespace
{
bool IsInFour(int effectId, int first)
{
    // The range is half-open: with first 62 it accepts 62 to 65 and refuses 66.
    return effectId >= first && effectId < first + 4;
}
}

bool IsCabinetBlock(int effectId)
{
    return IsInFour(effectId, 62);
}

bool IsIrPlayerBlock(int effectId)
{
    return IsInFour(effectId, 195);
}

bool IsNamPlayerBlock(int effectId)
{
    return IsInFour(effectId, 206);
}

int IrSlotsPerCabChannel(int modelId)
{
    switch (modelId)
    {
        case 16: return 4;
        case 8:
        case 17:
        case 18:
        case 20: return 2;
        default: return 0;
    }
}

IrSlotParams ExportIrSlotParams(bool irPlayer, int slot, bool pivotCab)
{
    if (irPlayer)
    {
        if (slot == 0)
            return { 0, 1, -1 };
        if (slot == 1)
            return { 11, 12, -1 };
        return {};
    }
    if (slot < 0 || slot > 3)
        return {};
    if (pivotCab)
        return { -1, kPivotCabNumberParam + slot, 24 + slot };
    // Slot 2 gives bank 2, number 6 and companion 26; in PivotCab mode the same slot gives -1, 87
    // and 26.
    return { slot, 4 + slot, 24 + slot };
}

IrSlotParams ImportIrSlotParams(bool irPlayer, int slot)
{
    if (irPlayer)
        return slot == 1 ? IrSlotParams { 11, 12, -1 } : IrSlotParams { 0, 1, -1 };
    if (slot >= 1 && slot <= 3)
        return { slot, 4 + slot, -1 };
    return { 0, 4, -1 };
}
}
