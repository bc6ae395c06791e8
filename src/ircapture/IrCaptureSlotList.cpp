/*
 * Builds the rows and bank headings of the slot picker from what the device model reports for its
 * user cab banks. Banks are taken in the order the device gives them, and each adds one heading
 * and then one row for every slot it counts, so a heading's count matches the rows added for it.
 * Names, types and locations come as parallel arrays.
 */
#include "ircapture/IrCaptureSlotList.h"
#include "app/StringHelpers.h"
#include "device/KvDeviceManager.h"
#include "paramctrl/records/CabPickerBadges.h"
#include "picker/PickerWindow.h"

namespace ircapture
{
namespace
{
const char* const kEmptySlotName = "<EMPTY>";
const juce::Colour kEmptySlotColour { 0xFF666666 };
constexpr int kCentredNumbers = 36;
}

void FillCaptureSlotList(const device::KvDeviceManager& device, bool lumen, const paramctrl::CabPickerSettings* icons,
                         juce::Array<SLC_ITEM*>& items, juce::Array<PICKER_BANK>& banks)
{
    // The caller may pass the same arrays at every showing; without this the rows would pile up.
    PickerWindow::ClearPickerItems(items, banks);
    juce::Array<juce::uint32> deviceBanks;
    device.GetCabBanks(!lumen, lumen, false, deviceBanks);
    int position = 0;
    for (const auto bank : deviceBanks)
    {
        ++position;
        juce::StringArray names;
        juce::Array<juce::uint32> types;
        juce::Array<juce::uint16> locations;
        const int count = device.GetCabNames(bank, names, types, locations);
        // The heading counts positions from 1, not device bank numbers: banks 2 and 3 would read
        // "User 1" and "User 2".
        banks.add({ (lumen ? "User FR " : "User ") + juce::String(position), count });
        juce::StringArray labels;
        app::FillNumberedList(1, count, (lumen ? "UFR" : "U") + juce::String(position) + ".", "  ", labels);
        for (int i = 0; i < count; ++i)
        {
            auto* item = new SLC_ITEM();
            item->numberText = labels[i];
            item->numberJustification = kCentredNumbers;
            item->name = names[i].trim();
            // Without a reported location the number is worked out: bank 3, index 5 gives 3 x 1024
            // + 5 = 3077.
            item->number =
                i < locations.size() ? locations[i] : static_cast<int>(bank * 1024u + static_cast<juce::uint32>(i));
            if (item->name == kEmptySlotName)
            {
                item->hasNumberColour = item->hasNameColour = true;
                item->numberColour = item->nameColour = kEmptySlotColour;
            }
            else if (i < types.size())
                paramctrl::ApplyPickerIcon(icons, item, static_cast<int>(types[i]));
            items.add(item);
        }
    }
}
}
