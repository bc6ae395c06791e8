#pragma once
#include "paramctrl/records/CabPickerBadges.h"
#include "picker/PickerTypes.h"
#include <functional>
#include <vector>

namespace blockeditor::cabs
{
// The picker item that stands for no cab location; also the editor's "no picker open".
constexpr juce::uint16 kNoPickerParam = 0xFFFF;

// Which banks a cab picker lists.
struct CabPickerFlags
{
    bool factory = false;
    bool user = false;
    bool legacy = false;
    bool scratchpad = false;
    bool extended = false;
};

// The cab slot a picker parameter chooses for: its bank and number parameters, and the banks offered.
struct CabPickerContext
{
    bool hasSlot = false;
    juce::uint16 bankParam = 0;
    juce::uint16 numberParam = 0;
    CabPickerFlags flags;
};
// fw17 is the device's firmware 17 gate; it takes the scratchpad away from Cabinet slots 1 and 2.
CabPickerContext CabPickerContextFor(int blockType, juce::uint16 paramId, bool fw17);

// What the device holds that decides the banks.
struct CabDeviceFacts
{
    bool user2Present = false; // the second user bank exists on this device
    bool largeMemory = false; // firmware 17 with the larger memory: the full-resolution user bank
    bool fw1701 = false; // firmware 17.01: the longer legacy bank
};

// One bank of the picker, in listing order.
struct CabBankPlan
{
    juce::uint32 deviceBank = 0;
    juce::String name;
    int count = 0;
    juce::String prefix;
};
std::vector<CabBankPlan> PlanCabBanks(const CabPickerFlags& flags, const CabDeviceFacts& facts);

// The device model's names of one bank: appends names, types and location numbers; returns how many.
using CabNameSource = std::function<int(juce::uint32 bank, juce::StringArray& names, juce::Array<juce::uint32>& types,
                                        juce::Array<juce::uint16>& locations)>;

// Replaces items and banks with the plan's cabs. Empty slots are dimmed unless their number is current.
void BuildCabPickerItems(const std::vector<CabBankPlan>& plan, const CabNameSource& names, juce::uint32 currentNumber,
                         const paramctrl::CabPickerSettings* icons, juce::Array<SLC_ITEM*>& items,
                         juce::Array<PICKER_BANK>& banks);
}
