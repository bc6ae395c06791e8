#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace footctrl
{
// Where the control switches' External MIDI lives among the Global block's parameters: the switch being edited,
// each switch's enable and the four commands of each switch, a command being five fields.
enum class CsMidiField
{
    Type,
    Channel,
    Number,
    OnValue,
    OffValue
};

constexpr int kCsMidiSwitches = 6;
constexpr int kCsMidiCommands = 4;
constexpr int kCsMidiFields = 5;
constexpr juce::uint16 kCsMidiSelectorParam = 6985;
// A channel, on value or off value of this or more is off, shown "--".
constexpr int kCsMidiOffValue = 128;

juce::uint16 CsMidiEnableParam(int controlSwitch);
juce::uint16 CsMidiCellParam(int controlSwitch, int command, CsMidiField field);

// The command field a parameter holds; none for the selector, an enable or a parameter outside the table.
struct CsMidiCell
{
    int controlSwitch = 0;
    int command = 0;
    CsMidiField field = CsMidiField::Type;
};
std::optional<CsMidiCell> CsMidiCellOf(juce::uint16 paramId);

// Whether a field shows "--" for the value rather than the value.
bool CsMidiShowsOff(CsMidiField field, int value);

// Which of a command's other fields take input for its type: none when the type is off (0); all but the number
// for type 2.
bool CsMidiFieldEnabled(int type, CsMidiField field);

// What a cell's entry sends to the device with command 9: a list cell its chosen value; a typed cell the number
// typed, 0 to 127, or -1 for the text "--" in the on and off values (off). Anything else typed sends nothing.
std::optional<float> CsMidiSentValue(CsMidiField field, bool typed, const juce::String& text, int chosenValue);
}
