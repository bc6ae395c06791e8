#pragma once
#include <juce_core/juce_core.h>
#include <array>

namespace blockeditor::cabs
{
constexpr int kCabSlotCount = 4;
constexpr juce::uint16 kCabinetInputSelect = 42;
constexpr juce::uint8 kOpaque = 0;
constexpr juce::uint8 kHalfTransparent = 127;

// A Cabinet slot's mute states.
enum CabMuteValue
{
    CabNormal = 0,
    CabMuted = 1,
    CabSolo = 2
};

// The Cabinet slot (1-4) whose parameter it is, 0 for none.
int CabSlotOfBank(juce::uint16 paramId);
int CabSlotOfNumber(juce::uint16 paramId);
int CabSlotOfMute(juce::uint16 paramId);
juce::uint16 CabMuteParam(int slot);
// The parameters that say which cab a slot (1 to 4) plays: its bank and its number in the bank.
juce::uint16 CabBankParam(int slot);
juce::uint16 CabNumberParam(int slot);
juce::uint16 CabNameLabelParam(int slot);
juce::uint16 CabCaptionParam(int slot);
juce::uint16 CabMuteButtonParam(int slot);
juce::uint16 CabSoloButtonParam(int slot);

// The 18 parameters a slot's controls show, dimmed together.
std::array<juce::uint16, 18> CabSlotParams(int slot);

// The transparency of slot controls whose mute value is own, given all four slots' mute values: a solo
// anywhere leaves only the soloed slots opaque, otherwise a muted slot is dimmed.
juce::uint8 CabSlotTransparency(int own, const std::array<int, kCabSlotCount>& mutes);

// The caption of slot 1-4 for the input selection (0: left and right inputs).
juce::String CabSlotCaption(int slot, int inputSelect);

// The value a Cabinet mute or solo button sends to its slot's mute parameter; false for other ids.
bool CabButtonValue(juce::uint16 paramId, bool on, float& value);

// The IR Player's slot name labels: the label for a bank or number parameter, 0 when none.
juce::uint16 IrPlayerNameLabelOf(juce::uint16 paramId);

constexpr juce::uint16 kToneMatchBank = 18;
constexpr juce::uint16 kToneMatchSlot = 19;
constexpr juce::uint16 kToneMatchExportName = 65521;
constexpr juce::uint16 kToneMatchCabName = 65524;
}
