#pragma once

namespace bundle
{
// The blocks whose IRs and NAM models a bundle carries, by effect id.
bool IsCabinetBlock(int effectId); // Cabinet 1 to 4
bool IsIrPlayerBlock(int effectId); // IR Player 1 to 4
bool IsNamPlayerBlock(int effectId); // NAM Player 1 to 4

// IR slots of one Cabinet channel: 4 on the Kestrel, 2 on its smaller relatives, none on any other model.
int IrSlotsPerCabChannel(int modelId);

// Where one IR slot of a block channel keeps its IR, as parameter numbers within the channel; -1 for none.
struct IrSlotParams
{
    int bank = -1;
    int number = -1;
    int companion = -1;
};

// The parameters an export reads: IR Player slots 0 and 1, Cabinet slots 0 to 3 (in PivotCab mode without a
// bank). Any other slot has none.
IrSlotParams ExportIrSlotParams(bool irPlayer, int slot, bool pivotCab);

// The parameters an import rewrites: IR Player slot 1 uses 11 and 12 and any other slot 0 and 1; a Cabinet
// slot s of 1 to 3 uses s and 4 + s, and any other slot 0 and 4.
IrSlotParams ImportIrSlotParams(bool irPlayer, int slot);

// A Cabinet channel's mode parameter (PivotCab when not 0) and the NAM Player's slot parameter.
constexpr int kCabinetModeParam = 31;
constexpr int kNamSlotParam = 0;
constexpr int kPivotCabNumberParam = 85;
}
