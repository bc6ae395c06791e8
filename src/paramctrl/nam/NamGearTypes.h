#pragma once
#include "picker/PickerTypes.h"

namespace skin
{
class SkinManager;
}

namespace paramctrl
{
// A model's kind, from the gear-type text of its metadata.
enum NamModelType : int
{
    NamTypeOther = 0,
    NamTypeAmp = 1,
    NamTypeAmpCab = 2,
    NamTypePedal = 3,
    NamTypeFullRig = 4
};

// The gear icons of NAM lists. The amp, cab and pedal images fill one slot each, the other image three.
struct CellIconSet
{
    juce::Image amp, cab, pedal, other;
    int iconSize = 0;
    int iconSpacing = 0;
};

// Lower-cased, "-" read as "_", compared whole and untrimmed.
NamModelType GetNamModelType(const juce::String& gearType);

// "Amp Head - Requires Cabinet IR" and the like; empty for other types.
juce::String GetNamModelTypeCaption(const juce::String& gearType);

// The gear type as a player reads it: the picker's filter name of a known type ("Amp+Cab" for "amp_cab"),
// otherwise the text with "_" and "-" read as spaces and its first letter in capitals.
juce::String GetNamGearTypeName(const juce::String& gearType);

// Whether the word starts at a word boundary of the text: letters compare without case, a run of non-letters
// in the word matches any non-empty run of non-letters, and a non-letter or the end follows.
bool HasGearWord(const juce::String& text, const juce::String& word);

// The type cell (the gear type as a player reads it, empty when unoccupied) and the icon cell of a NAM list row.
void GetNamTypeIcon(const juce::String& gearType, bool occupied, const CellIconSet& icons, SLC_COLUMN& typeCell,
                    SLC_COLUMN& iconCell);

// The picker's sorts ("Number", "Name", "Type"): negative when a goes first; "<EMPTY>" rows last.
int CompareNamPickerItems(const SLC_ITEM& a, const SLC_ITEM& b, int sortIndex);

// The picker's filters ("All", "Amp Head", "Amp+Cab", "Full-Rig", "Pedal", "Other").
bool FilterNamPickerItem(const SLC_ITEM& item, int filterIndex);

// The sort and filter the player chose last in a NAM picker ("Number" and "All" until then). Its owner decides
// which pickers share it: the control manager keeps one for every NAM drop-down it builds.
struct NamPickerChoice
{
    int sortIndex = 0;
    int filterIndex = 0;
};

// The sort and filter configuration a NAM picker opens with: the remembered choice, which its change callback
// updates. The choice must outlive the configuration.
PICKER_SORT_FILTER MakeNamPickerSortFilter(NamPickerChoice& remembered);

// Reads the skin section "NamPickerIcons" ("iconSize", "iconSpacing", "iconAmp", "iconCab", "iconPedal",
// "iconOther"); false, leaving the set empty, when the skin has no such section.
bool ReadNamPickerIcons(const skin::SkinManager* skin, CellIconSet& icons);
}
