/*
 * Builds the contents of the cab picker in three stages. CabPickerContextFor maps a block type and
 * parameter to the slot's bank and number parameters and to bank flags; PlanCabBanks combines
 * those flags with what the device supports into an ordered list; BuildCabPickerItems turns that
 * list into banks and rows. The rows form one flat list across all banks, so the order and the
 * counts of the plan must hold for both.
 */
#include "blockeditor/cabs/CabPickerBanks.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/StringHelpers.h"
#include "device/CabBanks.h"
#include "picker/PickerWindow.h"

namespace blockeditor::cabs
{
namespace
{
constexpr const char* kEmptyCabName = "<EMPTY>";
const juce::Colour kDimmedCabText { 0xFF666666 };
constexpr int kCentredJustification = 36;
}

CabPickerContext CabPickerContextFor(int blockType, juce::uint16 paramId, bool fw17)
{
    CabPickerContext context;
    auto& f = context.flags;
    switch (blockType)
    {
        case kestrel::kBlockTypeIrPlayer:
            f = { true, true, true, true, true };
            // Parameter 21 chooses for bank and number parameters 0 and 1, parameter 22 for 11 and
            // 12. Other parameters still get the bank flags but no slot, so a choice has nowhere
            // to go.
            if (paramId == 21 || paramId == 22)
            {
                context.hasSlot = true;
                context.bankParam = paramId == 22 ? 11 : 0;
                context.numberParam = paramId == 22 ? 12 : 1;
            }
            break;
        case kestrel::kBlockTypeToneMatch:
            // The parameter id plays no part here: every Tone Match picker works on the same slot
            // and offers user banks only.
            f.user = true;
            context.hasSlot = true;
            context.bankParam = 18;
            context.numberParam = 19;
            break;
        case kestrel::kBlockTypeCabinet:
            f.factory = f.user = f.legacy = true;
            // Two id ranges lead to the same slot: 65281 and 65285 both give k = 1, with bank
            // parameter 1 and number parameter 5. For k = 1 the scratchpad depends on fw17, while
            // k = 2 and 3 have it regardless, along with the extended banks.
            for (juce::uint16 k = 0; k < 4; ++k)
                if (paramId == 65280 + k || paramId == 65284 + k)
                {
                    context.hasSlot = true;
                    context.bankParam = k;
                    context.numberParam = static_cast<juce::uint16>(4 + k);
                    f.scratchpad = k >= 2 || !fw17;
                    f.extended = k >= 2;
                }
            break;
        default: break;
    }
    return context;
}

// The extended flag adds no bank on its own; it only widens the user and legacy groups, and needs
// the matching device fact as well.
std::vector<CabBankPlan> PlanCabBanks(const CabPickerFlags& flags, const CabDeviceFacts& facts)
{
    std::vector<CabBankPlan> plan;
    if (flags.factory)
    {
        plan.push_back({ device::CAB_BANK_FACTORY_1, "Factory 1", 1024, "F1." });
        plan.push_back({ device::CAB_BANK_FACTORY_2, "Factory 2", 1024, "F2." });
    }
    if (flags.user)
    {
        plan.push_back({ device::CAB_BANK_USER_1, "User 1", 1024, "U1." });
        if (facts.user2Present)
            plan.push_back({ device::CAB_BANK_USER_2, "User 2", 1024, "U2." });
        if (flags.extended && facts.largeMemory)
            plan.push_back({ device::CAB_BANK_USER_3_LM, "User 3 (FR)", 64, "UFR." });
    }
    // The longer count needs both conditions: Cabinet slots 1 and 2, which are not extended, list
    // 189 even on firmware 17.01.
    if (flags.legacy)
        plan.push_back({ device::CAB_BANK_LEGACY, "Legacy", flags.extended && facts.fw1701 ? 199 : 189, "L." });
    if (flags.scratchpad)
        plan.push_back({ device::CAB_BANK_SCRATCHPAD, "Scratchpad", 16, "S." });
    return plan;
}

void BuildCabPickerItems(const std::vector<CabBankPlan>& plan, const CabNameSource& names, juce::uint32 currentNumber,
                         const paramctrl::CabPickerSettings* icons, juce::Array<SLC_ITEM*>& items,
                         juce::Array<PICKER_BANK>& banks)
{
    PickerWindow::ClearPickerItems(items, banks);
    for (const auto& bank : plan)
        banks.add({ bank.name, bank.count });

    // These four lists run in parallel and share one row index in the last loop, so each bank has
    // to add the same number of entries to all of them.
    juce::StringArray labels, cabNames;
    juce::Array<juce::uint32> types;
    juce::Array<juce::uint16> locations;
    for (const auto& bank : plan)
    {
        juce::StringArray bankNames;
        juce::Array<juce::uint32> bankTypes;
        juce::Array<juce::uint16> bankLocations;
        if (names)
            names(bank.deviceBank, bankNames, bankTypes, bankLocations);
        // Each bank keeps its own rows: a bank with fewer names than labels gets empty rows, so the next bank's
        // names never slide under its labels; the legacy bank holds more names than this firmware lists.
        for (int i = 0; i < bank.count; ++i)
        {
            // Only the number of names decides whether a row is known. Should the types or
            // locations be shorter, juce::Array's index operator yields 0 instead of reading past
            // the end.
            const bool known = i < bankNames.size();
            cabNames.add(known ? bankNames[i] : juce::String());
            types.add(known ? bankTypes[i] : 0u);
            locations.add(known ? bankLocations[i] : juce::uint16(0));
        }
        app::FillNumberedList(1, bank.count, bank.prefix, "  ", labels);
    }

    for (int i = 0; i < labels.size(); ++i)
    {
        auto* item = new SLC_ITEM();
        item->numberText = labels[i];
        item->numberJustification = kCentredJustification;
        item->name = cabNames[i];
        // This is the device's location number, not the row index, and it is what currentNumber is
        // compared with. Rows past the device's names carry 0.
        item->number = static_cast<int>(locations[i]);
        // A row with no name at all is not an empty slot in this sense: it takes this branch and
        // is neither dimmed nor stripped of its badge flag.
        if (item->name != kEmptyCabName)
        {
            // A row without a name from the device carries no resolution.
            if (item->name.isNotEmpty())
                paramctrl::ApplyPickerIcon(icons, item, static_cast<int>(types[i]));
        }
        else
        {
            item->showBadge = false;
            if (static_cast<juce::uint32>(item->number) != currentNumber)
            {
                item->hasNumberColour = item->hasNameColour = true;
                item->numberColour = item->nameColour = kDimmedCabText;
            }
        }
        items.add(item);
    }
}
}
