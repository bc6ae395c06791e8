#pragma once
#include "controls/list/SLC_ITEM.h"
#include "picker/PickerTypes.h"

namespace device
{
class KvDeviceManager;
}
namespace paramctrl
{
struct CabPickerSettings;
}

namespace ircapture
{
// The slots a capture can be stored in: the standard user banks ("User 1", "User 2", rows "U1.0001  " ...) for
// a standard capture, the full-resolution user bank ("User FR 1", rows "UFR1.0001  " ...) for a full-resolution
// one. Each row carries bank x 1024 + slot; an empty slot is drawn grey, a stored cab marked with the icon of its
// resolution (icons may be null). The items are the caller's to delete.
void FillCaptureSlotList(const device::KvDeviceManager& device, bool lumen, const paramctrl::CabPickerSettings* icons,
                         juce::Array<SLC_ITEM*>& items, juce::Array<PICKER_BANK>& banks);
}
