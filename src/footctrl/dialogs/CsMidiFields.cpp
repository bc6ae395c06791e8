/*
 * Maps control switch MIDI cells to parameter numbers and back, and decides how a cell is shown,
 * enabled and sent. Both directions of the mapping rest on the same base table, so they stay in
 * step.
 */
#include "footctrl/dialogs/CsMidiFields.h"

namespace footctrl
{
namespace
{
constexpr int kFirstEnableParam = 6979;
// Each field owns 24 consecutive parameters, 6 switches by 4 commands, so the bases are 24 apart.
constexpr int kFieldBases[kCsMidiFields] = { 6986, 7010, 7034, 7058, 7082 };
constexpr int kCellsPerField = kCsMidiSwitches * kCsMidiCommands;
constexpr int kHighestTypedValue = 127;

bool CanBeOff(CsMidiField field)
{
    return field == CsMidiField::Channel || field == CsMidiField::OnValue || field == CsMidiField::OffValue;
}
}

juce::uint16 CsMidiEnableParam(int controlSwitch)
{
    // Switches 0 to 5 give 6979 to 6984, just below the selector at 6985.
    return static_cast<juce::uint16>(kFirstEnableParam + controlSwitch);
}

juce::uint16 CsMidiCellParam(int controlSwitch, int command, CsMidiField field)
{
    jassert(juce::isPositiveAndBelow(static_cast<int>(field), kCsMidiFields));
    jassert(juce::isPositiveAndBelow(command, kCsMidiCommands));
    // On value of switch 2, command 1: 7058 + 4 * 2 + 1 = 7067.
    return static_cast<juce::uint16>(kFieldBases[static_cast<int>(field)] + kCsMidiCommands * controlSwitch + command);
}

std::optional<CsMidiCell> CsMidiCellOf(juce::uint16 paramId)
{
    for (int f = 0; f < kCsMidiFields; ++f)
    {
        // The subtraction is done in int, so a parameter below the base gives a negative offset.
        // For 7067 the fourth base leaves 9, which is switch 2, command 1.
        const int offset = paramId - kFieldBases[f];
        if (offset >= 0 && offset < kCellsPerField)
            return CsMidiCell { offset / kCsMidiCommands, offset % kCsMidiCommands, static_cast<CsMidiField>(f) };
    }
    return std::nullopt;
}

bool CsMidiShowsOff(CsMidiField field, int value)
{
    return CanBeOff(field) && value >= kCsMidiOffValue;
}

bool CsMidiFieldEnabled(int type, CsMidiField field)
{
    if (field == CsMidiField::Type)
        return true;
    if (type == 0)
        return false;
    return !(type == 2 && field == CsMidiField::Number);
}

std::optional<float> CsMidiSentValue(CsMidiField field, bool typed, const juce::String& text, int chosenValue)
{
    if (!typed)
        return static_cast<float>(chosenValue);
    const auto entry = text.trim();
    // Off is sent as -1, although CsMidiShowsOff recognises it from 128 up.
    if (entry == "--" && (field == CsMidiField::OnValue || field == CsMidiField::OffValue))
        return -1.0f;
    // Three digits at most keep the conversion from overflowing; "007" gives 7, and "128" is
    // refused by the limit below.
    if (entry.isEmpty() || !entry.containsOnly("0123456789") || entry.length() > 3)
        return std::nullopt;
    const int value = entry.getIntValue();
    if (value > kHighestTypedValue)
        return std::nullopt;
    return static_cast<float>(value);
}
}
