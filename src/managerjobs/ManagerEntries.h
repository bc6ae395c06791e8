#pragma once
#include "device/DeviceRecords.h"
#include <juce_core/juce_core.h>
#include <vector>

namespace managerjobs
{
// One numbered cell of the manager's device list, before it becomes a list item.
struct ManagerEntry
{
    juce::String numberText;
    juce::String name;
    // Presets and NAM slots: the position; cabs: bank x 1024 + slot.
    int location = 0;
    // Standard-bank cabs: the device's cab type (0 standard, 1 Velvet, 2 Lumen); -1 when unknown or empty.
    int cabResolution = -1;
    // NAM slots: the model's gear type, and whether the slot holds a model at all.
    juce::String gearType;
    bool hasModel = false;
};

// One choice of the jump-to list.
struct JUMP_ENTRY
{
    juce::String label;
    int index = 0;
};

// The names and types of one cab bank, as the device model lists them.
struct CabBankNames
{
    juce::uint32 bank = 0;
    juce::StringArray names;
    juce::Array<juce::uint32> types;
};

// Presets numbered from firstNumber (the preset-number offset), one space after the number.
std::vector<ManagerEntry> BuildPresetEntries(const juce::StringArray& names, int firstNumber);
// The user banks "U1.", "U2." ... or the Lumen banks "UFR." (one bank) or "UFR1." ..., two spaces after the number.
std::vector<ManagerEntry> BuildCabEntries(const std::vector<CabBankNames>& banks, bool lumen);
// NAM slots numbered from 1.
std::vector<ManagerEntry> BuildNamEntries(const juce::Array<device::NamModelInfo>& models);
// The jump-to choices of the standard-bank cab tab for one or two user banks; none for other counts.
std::vector<JUMP_ENTRY> CabJumpEntries(int userBankCount);
// The gear-type text of a NAM slot's metadata, up to its first zero byte.
juce::String NamGearType(const device::NamModelInfo& model);
}
