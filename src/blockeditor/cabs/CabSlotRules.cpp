/*
 * Holds the arithmetic that ties Cabinet parameter ids to slots 1 to 4, plus the rules for
 * dimming, captions and button values. Each kind of parameter takes four consecutive ids, so a
 * slot and the first id of a kind give the parameter, and the reverse lookup gives the slot or 0.
 */
#include "blockeditor/cabs/CabSlotRules.h"

namespace blockeditor::cabs
{
namespace
{
int SlotInRange(juce::uint16 paramId, int first)
{
    // With first = 24, parameter 26 gives slot 3, while 28 gives 5 and is turned into 0.
    const int slot = static_cast<int>(paramId) - first + 1;
    return slot >= 1 && slot <= kCabSlotCount ? slot : 0;
}

juce::uint16 SlotParam(int slot, int first)
{
    // The inverse of SlotInRange without a range check, so the caller must pass a slot from 1 to
    // 4.
    return static_cast<juce::uint16>(first + slot - 1);
}
}

int CabSlotOfBank(juce::uint16 paramId)
{
    return SlotInRange(paramId, 0);
}

int CabSlotOfNumber(juce::uint16 paramId)
{
    return SlotInRange(paramId, 4);
}

int CabSlotOfMute(juce::uint16 paramId)
{
    return SlotInRange(paramId, 24);
}

juce::uint16 CabMuteParam(int slot)
{
    return SlotParam(slot, 24);
}

juce::uint16 CabBankParam(int slot)
{
    return SlotParam(slot, 0);
}

juce::uint16 CabNumberParam(int slot)
{
    return SlotParam(slot, 4);
}

juce::uint16 CabNameLabelParam(int slot)
{
    return SlotParam(slot, 65284);
}

juce::uint16 CabCaptionParam(int slot)
{
    return SlotParam(slot, 65288);
}

juce::uint16 CabMuteButtonParam(int slot)
{
    return SlotParam(slot, 65292);
}

juce::uint16 CabSoloButtonParam(int slot)
{
    return SlotParam(slot, 65296);
}

std::array<juce::uint16, 18> CabSlotParams(int slot)
{
    const int k = slot - 1;
    const auto p = [k](int base) { return static_cast<juce::uint16>(base + k); };
    return { p(8),  p(12), p(20), p(48), p(16), p(0),  p(4),  p(65284), p(62),
             p(66), p(74), p(78), p(70), p(85), p(89), p(93), p(97),    p(101) };
}

juce::uint8 CabSlotTransparency(int own, const std::array<int, kCabSlotCount>& mutes)
{
    bool anySolo = false;
    for (const int mute : mutes)
        anySolo = anySolo || mute == CabSolo;
    // Solo outranks mute: with mutes { 2, 1, 0, 0 } slot 1 stays opaque and the other three are
    // dimmed, the unmuted ones included.
    if (anySolo)
        return own == CabSolo ? kOpaque : kHalfTransparent;
    return own == CabMuted ? kHalfTransparent : kOpaque;
}

juce::String CabSlotCaption(int slot, int inputSelect)
{
    juce::String caption = "CAB " + juce::String(slot);
    if (inputSelect == 0)
        caption << (slot % 2 == 1 ? "L" : "R");
    return caption;
}

bool CabButtonValue(juce::uint16 paramId, bool on, float& value)
{
    // Both buttons write the same mute value, so switching on one replaces the other's state, and
    // switching off either sends 0. For other ids value is left untouched.
    if (paramId >= 65292 && paramId <= 65295)
        value = on ? 1.0f : 0.0f;
    else if (paramId >= 65296 && paramId <= 65299)
        value = on ? 2.0f : 0.0f;
    else
        return false;
    return true;
}

juce::uint16 IrPlayerNameLabelOf(juce::uint16 paramId)
{
    switch (paramId)
    {
        case 0:
        case 1: return 23;
        case 11:
        case 12: return 24;
        default: return 0;
    }
}
}
