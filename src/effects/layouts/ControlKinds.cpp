/*
 * Maps the widget kind names of the layouts to numbers and back, and tells which kinds can stand
 * without a parameter. Both directions read one table: the name lookup scans it, while the reverse
 * lookup uses the kind as a position, so rows must stay sorted without gaps from 1 to
 * ControlKind::kCount. The parameter test compares against the header's constants instead, so a
 * new kind needs a row and a constant together.
 */
#include "effects/layouts/ControlKinds.h"

#include <cstring>

namespace effects
{
namespace
{
// Pairs a kind number with the text that names it; name points to a string literal, so it stays
// valid for the whole program.
struct ControlKindRow
{
    int kind;
    const char* name;
};

// Row n - 1 must hold kind n. A row inserted in the middle shifts the later positions, so the
// kinds after it and their constants would need new numbers too; an appended row takes the next
// number and raises kCount.
const ControlKindRow kControlKindRows[] = {
    { 1, "spacer" },
    { 2, "knob" },
    { 3, "knobCompact" },
    { 4, "knobSmall" },
    { 5, "knobMini" },
    { 6, "knobMiniWide" },
    { 7, "knobMiniReadout" },
    { 8, "knobMiniReadout2" },
    { 9, "knobMiniTight" },
    { 10, "knobPerform" },
    { 11, "slider" },
    { 12, "sliderMiniA" },
    { 13, "sliderMiniB" },
    { 14, "labelSliderTicks" },
    { 15, "hslider" },
    { 16, "sliderExpert" },
    { 17, "toggle" },
    { 18, "toggleHorz" },
    { 19, "toggle-halfwidth" },
    { 20, "toggleCompact" },
    { 21, "toggle-looper-record" },
    { 22, "toggle-looper-play" },
    { 23, "toggle-looper-overdub" },
    { 24, "toggle-looper-once" },
    { 25, "toggle-looper-reverse" },
    { 26, "toggle-looper-undo" },
    { 27, "togglePerform" },
    { 28, "btnRectangle" },
    { 29, "btnRectangleLong" },
    { 30, "btnSquare" },
    { 31, "btnBypass" },
    { 32, "btnIgnoreScene" },
    { 33, "btnKillDry" },
    { 34, "btnSquareReverse" },
    { 35, "dropdown1" },
    { 36, "dropdown1mhz" },
    { 37, "dropdown1LFO" },
    { 38, "dropdown1LFO-Off" },
    { 39, "dropdown1Tight" },
    { 40, "dropdown1TightXtra" },
    { 41, "dropdown1Tight1Line" },
    { 42, "dropdown1p5" },
    { 43, "dropdown1p5Tight" },
    { 44, "dropdown1p5Tight1Line" },
    { 45, "dropdown1p5ThinTight1Line" },
    { 46, "dropdown1p5NoLabel" },
    { 47, "dropdown1p5Mini" },
    { 48, "dropdownThin1Line" },
    { 49, "dropdownThin2Line" },
    { 50, "dropdownCompact" },
    { 51, "dropdownCompact2" },
    { 52, "dropdownCompact3" },
    { 53, "dropdownNoLabel" },
    { 54, "dropdownMini" },
    { 55, "dropdownMiniReadout" },
    { 56, "dropdownCabBank" },
    { 57, "dropdownCabPivot" },
    { 58, "dropdownPerform" },
    { 59, "dropdownLeftLabel" },
    { 60, "dropdownLeftLabelShort" },
    { 61, "dropdownLeftLabelLong" },
    { 62, "dropdownExpert" },
    { 63, "dropdownExpertSmall" },
    { 64, "dropdownNamType" },
    { 65, "meterRelVertNoReadout" },
    { 66, "meterVuVert" },
    { 67, "meterGainVert" },
    { 68, "meterGainVertNoReadout" },
    { 69, "meterGainVertShort" },
    { 70, "meterRelHorzNoReadout" },
    { 71, "meterGainHeadroom" },
    { 72, "sectionLabel" },
    { 73, "labelBold" },
    { 74, "labelCabName" },
    { 75, "labelModifier" },
    { 76, "labelSeperator" },
    { 77, "labelMenuArrow" },
    { 78, "labelExpertHeader" },
    { 79, "textNamMetadata" },
    { 80, "graph3" },
    { 81, "graph4" },
    { 82, "graph_eq" },
    { 83, "graph_lfo" },
    { 84, "graph_trem" },
    { 85, "graph_phaser" },
    { 86, "graph_reverb" },
    { 87, "graph_filter" },
    { 88, "graph_megatap" },
    { 89, "graph_modifier" },
    { 90, "graph_comp_studio" },
    { 91, "graph_peq" },
    { 92, "graph_adsr" },
    { 93, "graph_adsr_marker" },
    { 94, "graph_rta" },
    { 95, "graph_eqMatch" },
    { 96, "graph_eqMatch2" },
    { 97, "graph_eqMatch3" },
    { 98, "graph_looper" },
    { 99, "graph_cab" },
    { 100, "graph_cabZoom" },
    { 101, "graph_cab_mm" },
    { 102, "graph_cabZoom_mm" },
    { 103, "readoutCtrl" },
    { 104, "readoutCtrl8" },
    { 105, "readoutCabNumber" },
    { 106, "readoutValueFloat" },
    { 107, "readoutValueInt" },
    { 108, "readoutNameLong" },
    { 109, "readoutNameShort" },
    { 110, "readoutNameShortRO" },
    { 111, "readoutMidiBlock" },
    { 112, "readoutLeftLabel" },
    { 113, "pivotCabControl" },
    { 114, "emptyControl" },
    { 115, "labelAttributed" },
    { 116, "textNamNote" },
};
}

int FindControlKind(const juce::String& name)
{
    // The comparison is case-sensitive, so "knob" gives 2 while "Knob" falls through to 0.
    for (const auto& row : kControlKindRows)
        if (name == row.name)
            return row.kind;
    return 0;
}

const char* ControlKindName(int kind)
{
    // The range check guards the array index: kind 72 reads row 71, "sectionLabel", while 0 and
    // 117 give null.
    return kind >= 1 && kind <= ControlKind::kCount ? kControlKindRows[kind - 1].name : nullptr;
}

bool ControlKindNeedsNoParameter(int kind)
{
    using namespace ControlKind;
    // The graph test is a range, so any kind numbered 80 to 102 counts. labelCabName,
    // labelModifier, labelMenuArrow and labelExpertHeader are not listed and give false, as does
    // 0.
    return kind == kSpacer || kind == kLabelSliderTicks || kind == kSectionLabel || kind == kLabelBold
           || kind == kLabelSeperator || kind == kLabelAttributed || (kind >= kGraph3 && kind <= kGraph_cabZoom_mm);
}
}
