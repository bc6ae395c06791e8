#pragma once
#include "device/FcRecords.h"
#include "device/jobs/JobLink.h"

// The foot-controller jobs: one layout switch (argument: switch in bits 0-15, layout in bits 16-31),
// whole layouts (a layout, or 0xFFFFFFFF for all) and per-preset switches (a switch, or 0xFFFFFFFF).
namespace device::jobs
{
constexpr uint32_t kAllItems = 0xFFFFFFFFu;
constexpr uint32_t kFcLayoutCount = 9;
constexpr uint32_t kFcLayoutSwitchCount = 12;
constexpr uint32_t kFcPresetSwitchCount = 24;

void ReadLayoutSwitchFunction(JobLink& link, uint32_t layout, uint32_t sw, bool tap, FcSwitchFunction& out);
// True when the device took every write (or there was nothing to write).
bool WriteLayoutSwitchFunction(JobLink& link, uint32_t layout, uint32_t sw, bool tap, const FcSwitchFunction& function);
void ClearLayoutSwitch(JobLink& link, uint32_t layout, uint32_t sw);

// Job 20: the switch list ends holding exactly the switch read.
void CopyLayoutSwitch(JobLink& link, uint32_t argument, FcSwitchList& switches);
// Job 21: writes the first record of the list.
void PasteLayoutSwitch(JobLink& link, uint32_t argument, const FcSwitchList& switches, FcPasteOutcome& outcome);
// Job 22.
void ClearLayoutSwitchJob(JobLink& link, uint32_t argument);
// Job 23: mode (1 move, 2 copy, 3 swap) in bits 0-7, switch B in 8-15, switch A in 16-23, layout in 24-31.
void MoveCopySwapSwitch(JobLink& link, uint32_t argument);

// Job 24: empties the list, then appends every layout whose name could be read.
void CopyLayouts(JobLink& link, uint32_t argument, FcLayoutList& layouts);
// Job 25: the list's records go to consecutive layouts from the argument (0 when it is 9 or more); the paste
// stops at the first layout the device does not take whole, and outcome says what it wrote.
void PasteLayouts(JobLink& link, uint32_t argument, const FcLayoutList& layouts, FcPasteOutcome& outcome);
// Job 26.
void ClearLayouts(JobLink& link, uint32_t argument);

// Job 27: empties the list, then appends one record per switch.
void CopyPresetSwitches(JobLink& link, uint32_t argument, FcSwitchList& switches);
// Job 28: the list's records go to consecutive switches from the argument (0 when it is 24 or more).
void PastePresetSwitches(JobLink& link, uint32_t argument, const FcSwitchList& switches, FcPasteOutcome& outcome);
// Job 29.
void ClearPresetSwitches(JobLink& link, uint32_t argument);
}
