/*
 * Follows the cab picker from the control that opens it to the rows it shows. CabPickerContextFor
 * turns a block type and parameter id into bank flags and slot parameters, PlanCabBanks combines
 * the flags with facts about the device into a list of banks, and BuildCabPickerItems fills that
 * list with names. The names come from a fake source, so no device is needed. The last tests cover
 * the rules for a Cabinet slot's mute, solo, captions and parameter ids.
 */
#include "blockeditor/cabs/CabPickerBanks.h"
#include "blockeditor/cabs/CabSlotRules.h"
#include "device/CabBanks.h"
#include "picker/PickerWindow.h"
#include <gtest/gtest.h>

using namespace blockeditor::cabs;

namespace cabtest
{
// Flattens a plan to text such as "User 1 1024, User 2 1024", so one comparison checks names,
// sizes and order, and an empty plan gives an empty string.
juce::String BankList(const std::vector<CabBankPlan>& plan)
{
    juce::StringArray names;
    for (const auto& bank : plan)
        names.add(bank.name + " " + juce::String(bank.count));
    return names.joinIntoString(", ");
}

// Names "<bank>.<slot>" for every slot of a bank, the second slot of each bank empty.
int FakeNames(juce::uint32 bank, juce::StringArray& names, juce::Array<juce::uint32>& types,
              juce::Array<juce::uint16>& locations)
{
    // The legacy bank offers 210 names, more than the 189 or 199 rows a plan gives it, so the
    // builder has to cut the surplus.
    const int count = bank == device::CAB_BANK_SCRATCHPAD ? 16 : bank == device::CAB_BANK_LEGACY ? 210 : 1024;
    for (int i = 0; i < count; ++i)
    {
        names.add(i == 1 ? juce::String("<EMPTY>") : juce::String(static_cast<int>(bank)) + "." + juce::String(i));
        types.add(0);
        // A location joins bank and slot in one number: slot 15 of bank 5 is 5 * 1024 + 15 = 5135.
        locations.add(static_cast<juce::uint16>(bank * 1024 + static_cast<juce::uint32>(i)));
    }
    return count;
}

struct Items
{
    // A juce::Array of pointers does not delete what they point to, so the destructor releases the
    // items, even when a failed assertion leaves the test early.
    ~Items() { PickerWindow::ClearPickerItems(items, banks); }
    juce::Array<SLC_ITEM*> items;
    juce::Array<PICKER_BANK> banks;
};
}

TEST(CabPicker, BankListsPerCallerAndFirmware)
{
    struct Case
    {
        const char* caller;
        int blockType;
        juce::uint16 paramId;
        bool fw17;
        CabDeviceFacts facts;
        const char* banks;
    };
    // fw16 and fw17 hold equal facts; their rows differ through the fw17 argument of
    // CabPickerContextFor. fw33Small differs from fw1701Large in the first fact alone, and that
    // removes User 2 from its lists.
    const CabDeviceFacts fw16 { true, false, false };
    const CabDeviceFacts fw17 { true, false, false };
    const CabDeviceFacts fw1701Large { true, true, true };
    const CabDeviceFacts fw33Small { false, true, true };
    // The caller matters as much as the firmware. On firmware 17, slot 1 loses the scratchpad that
    // slot 4 keeps. With the same 17.01 facts, slot 2 gets 189 legacy cabs and no User 3, while
    // slot 3 gets 199 and User 3. Tone match lists user banks only, and a block without cabs gets
    // an empty plan.
    const Case cases[] = {
        { "cab slot 1, firmware 16", 11, 65280, false, fw16,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, Legacy 189, Scratchpad 16" },
        { "cab slot 1, firmware 17", 11, 65280, true, fw17,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, Legacy 189" },
        { "cab slot 2 name, firmware 17.01 large", 11, 65285, true, fw1701Large,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, Legacy 189" },
        { "cab slot 3, firmware 17.01 large", 11, 65282, true, fw1701Large,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, User 3 (FR) 64, Legacy 199, Scratchpad 16" },
        { "cab slot 4, firmware 17", 11, 65283, true, fw17,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, Legacy 189, Scratchpad 16" },
        { "cab slot 3, firmware 33 small memory", 11, 65282, true, fw33Small,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 3 (FR) 64, Legacy 199, Scratchpad 16" },
        { "cab block, other id", 11, 42, true, fw1701Large,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, Legacy 189" },
        { "IR player slot 2", 55, 22, true, fw1701Large,
          "Factory 1 1024, Factory 2 1024, User 1 1024, User 2 1024, User 3 (FR) 64, Legacy 199, Scratchpad 16" },
        { "tone match", 51, 65523, true, fw1701Large, "User 1 1024, User 2 1024" },
        { "tone match, small memory", 51, 65523, true, fw33Small, "User 1 1024" },
        { "other block", 10, 65280, true, fw1701Large, "" },
    };
    for (const auto& c : cases)
    {
        const auto context = CabPickerContextFor(c.blockType, c.paramId, c.fw17);
        EXPECT_EQ(cabtest::BankList(PlanCabBanks(context.flags, c.facts)), c.banks) << c.caller;
    }
}

TEST(CabPicker, SlotParametersPerCaller)
{
    struct Case
    {
        int blockType;
        juce::uint16 paramId;
        bool hasSlot;
        juce::uint16 bank, number;
    };
    // Both a slot's pick button and its name label lead to the slot: 65287 is the last label and
    // gives slot 4's bank 3 and number 7, and 65288 is past the range. Without a slot both
    // parameters are 0, but 0 is also a real bank parameter, so hasSlot has to be checked first.
    const Case cases[] = { { 11, 65280, true, 0, 4 },  { 11, 65287, true, 3, 7 }, { 11, 65288, false, 0, 0 },
                           { 55, 21, true, 0, 1 },     { 55, 22, true, 11, 12 },  { 55, 23, false, 0, 0 },
                           { 51, 65523, true, 18, 19 } };
    for (const auto& c : cases)
    {
        const auto context = CabPickerContextFor(c.blockType, c.paramId, true);
        EXPECT_EQ(context.hasSlot, c.hasSlot) << c.paramId;
        EXPECT_EQ(context.bankParam, c.bank) << c.paramId;
        EXPECT_EQ(context.numberParam, c.number) << c.paramId;
    }
}

TEST(CabPicker, ItemsCarryLabelsNamesAndDimEmptySlots)
{
    CabPickerFlags flags;
    // The user flag is left alone, so the plan has four banks: two factory, legacy and scratchpad.
    flags.factory = flags.legacy = flags.scratchpad = true;
    const auto plan = PlanCabBanks(flags, {});
    cabtest::Items built;
    // The current cab is the empty second scratchpad slot.
    const juce::uint32 current = device::CAB_BANK_SCRATCHPAD * 1024 + 1;
    BuildCabPickerItems(plan, cabtest::FakeNames, current, nullptr, built.items, built.banks);

    ASSERT_EQ(built.items.size(), 1024 + 1024 + 189 + 16) << "legacy names beyond the list are left out";
    ASSERT_EQ(built.banks.size(), 4);
    const auto* first = built.items.getFirst();
    // Labels count from 1 and numbers from 0, and the padding follows the bank: four digits for
    // factory, three for legacy, two for scratchpad.
    EXPECT_EQ(first->numberText, "F1.0001  ");
    EXPECT_EQ(first->name, "0.0");
    EXPECT_EQ(first->number, 0);
    EXPECT_EQ(first->numberJustification, 36);
    EXPECT_EQ(built.items[2048]->numberText, "L.001  ");
    // Row 2236 is the last legacy row. The next row already belongs to the scratchpad, and the
    // names 4.189 to 4.209 appear nowhere.
    EXPECT_EQ(built.items[2048 + 188]->name, "4.188");
    const auto* last = built.items.getLast();
    EXPECT_EQ(last->numberText, "S.16  ");
    EXPECT_EQ(last->number, 5 * 1024 + 15);

    const auto* emptyFactory = built.items[1];
    EXPECT_EQ(emptyFactory->name, "<EMPTY>");
    EXPECT_TRUE(emptyFactory->hasNameColour);
    EXPECT_EQ(emptyFactory->nameColour, juce::Colour(0xFF666666));
    // Row 2238 is the second scratchpad slot, numbered 5121 like the current cab, so it keeps the
    // normal colour although it is empty.
    const auto* currentEmpty = built.items[2048 + 189 + 1];
    EXPECT_EQ(currentEmpty->name, "<EMPTY>");
    EXPECT_FALSE(currentEmpty->hasNameColour) << "the slot in use is not dimmed";
    EXPECT_FALSE(first->hasNameColour);
}

TEST(CabPicker, BanksWithoutNamesKeepTheirRows)
{
    CabPickerFlags flags;
    flags.user = flags.scratchpad = true;
    const auto names = [](juce::uint32 bank, juce::StringArray& n, juce::Array<juce::uint32>& t,
                          juce::Array<juce::uint16>& l) {
        // Returning 0 with the arrays untouched stands for a bank whose names have not been
        // supplied.
        if (bank != device::CAB_BANK_SCRATCHPAD)
            return 0;
        return cabtest::FakeNames(bank, n, t, l);
    };
    cabtest::Items built;
    BuildCabPickerItems(PlanCabBanks(flags, {}), names, 0, nullptr, built.items, built.banks);
    // The user bank keeps its 1024 blank rows. If they were dropped, the scratchpad names would
    // move up to row 0 and appear under user labels.
    ASSERT_EQ(built.items.size(), 1024 + 16);
    EXPECT_TRUE(built.items[0]->name.isEmpty());
    EXPECT_EQ(built.items[1024]->numberText, "S.01  ");
    EXPECT_EQ(built.items[1024]->name, "5.0") << "the scratchpad names stay under the scratchpad labels";
}

TEST(CabSlots, MuteAndSoloTransparency)
{
    struct Case
    {
        int own;
        std::array<int, 4> mutes;
        juce::uint8 transparency;
    };
    // A soloed slot is opaque, even beside another solo. Once some slot is soloed, the others dim,
    // as in the fourth row, where a normal slot dims because slot 3 holds 2. With no solo, a muted
    // slot dims and a normal one stays opaque.
    const Case cases[] = {
        { CabMuted, { 0, 1, 0, 0 }, kHalfTransparent }, { CabNormal, { 0, 0, 0, 0 }, kOpaque },
        { CabSolo, { 0, 0, 2, 0 }, kOpaque },           { CabNormal, { 0, 0, 2, 0 }, kHalfTransparent },
        { CabMuted, { 1, 0, 2, 0 }, kHalfTransparent }, { CabSolo, { 2, 0, 2, 0 }, kOpaque },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CabSlotTransparency(c.own, c.mutes), c.transparency) << c.own;
}

TEST(CabSlots, CaptionsButtonsAndParameters)
{
    EXPECT_EQ(CabSlotCaption(1, 0) + CabSlotCaption(2, 0) + CabSlotCaption(3, 0) + CabSlotCaption(4, 0),
              juce::String("CAB 1LCAB 2RCAB 3LCAB 4R"));
    // A second argument of 1 leaves out the side letter, which is otherwise L for odd slots and R
    // for even ones.
    EXPECT_EQ(CabSlotCaption(3, 1), "CAB 3");
    // Starts at a value no button gives, so a call that reports success without writing its result
    // would fail the next check.
    float value = -1.0f;
    EXPECT_TRUE(CabButtonValue(65293, true, value));
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(CabButtonValue(65299, true, value));
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(CabButtonValue(65296, false, value));
    EXPECT_EQ(value, 0.0f);
    // An id that is not a mute or solo button is refused through the return value.
    EXPECT_FALSE(CabButtonValue(65291, true, value));
    const std::array<juce::uint16, 18> slot2 {
        9, 13, 21, 49, 17, 1, 5, 65285, 63, 67, 75, 79, 71, 86, 90, 94, 98, 102
    };
    // Arrays compare element by element, so the order of the ids counts as well as their values.
    EXPECT_EQ(CabSlotParams(2), slot2);
    EXPECT_EQ(CabSlotOfMute(25), 2);
    // Slots count from 1, which leaves 0 free to mean that the parameter is no slot's mute.
    EXPECT_EQ(CabSlotOfMute(28), 0);
}
