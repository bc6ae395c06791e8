/*
 * Gives the widget kinds fixed numbers and declares the lookups between a kind's number and its
 * layout text. The numbers are consecutive from 1 because the number-to-text lookup uses them as
 * table positions, and 0 is left free for an unmatched name. The graph kinds must also stay next
 * to each other, because they are tested as one range.
 */
#pragma once
#include <juce_core/juce_core.h>

namespace effects
{
// The widget kinds named by the layout "type" attribute; 0 is no kind.
namespace ControlKind
{
// Lowest kind, stored in the first table row; smaller numbers have no name.
constexpr int kSpacer = 1;
constexpr int kKnob = 2;
constexpr int kKnobCompact = 3;
constexpr int kKnobSmall = 4;
constexpr int kKnobMini = 5;
constexpr int kKnobMiniWide = 6;
constexpr int kKnobMiniReadout = 7;
constexpr int kKnobMiniReadout2 = 8;
constexpr int kKnobMiniTight = 9;
constexpr int kKnobPerform = 10;
constexpr int kSlider = 11;
constexpr int kSliderMiniA = 12;
constexpr int kSliderMiniB = 13;
// Numbered among the sliders, yet it needs no bound parameter.
constexpr int kLabelSliderTicks = 14;
constexpr int kHslider = 15;
constexpr int kSliderExpert = 16;
constexpr int kToggle = 17;
constexpr int kToggleHorz = 18;
// The underscore stands for the hyphen of the layout text "toggle-halfwidth", which a C++ name
// cannot hold; the looper toggles do the same.
constexpr int kToggle_halfwidth = 19;
constexpr int kToggleCompact = 20;
constexpr int kToggle_looper_record = 21;
constexpr int kToggle_looper_play = 22;
constexpr int kToggle_looper_overdub = 23;
constexpr int kToggle_looper_once = 24;
constexpr int kToggle_looper_reverse = 25;
constexpr int kToggle_looper_undo = 26;
constexpr int kTogglePerform = 27;
constexpr int kBtnRectangle = 28;
constexpr int kBtnRectangleLong = 29;
constexpr int kBtnSquare = 30;
constexpr int kBtnBypass = 31;
constexpr int kBtnIgnoreScene = 32;
constexpr int kBtnKillDry = 33;
constexpr int kBtnSquareReverse = 34;
constexpr int kDropdown1 = 35;
constexpr int kDropdown1mhz = 36;
constexpr int kDropdown1LFO = 37;
constexpr int kDropdown1LFO_Off = 38;
constexpr int kDropdown1Tight = 39;
constexpr int kDropdown1TightXtra = 40;
constexpr int kDropdown1Tight1Line = 41;
constexpr int kDropdown1p5 = 42;
constexpr int kDropdown1p5Tight = 43;
constexpr int kDropdown1p5Tight1Line = 44;
constexpr int kDropdown1p5ThinTight1Line = 45;
constexpr int kDropdown1p5NoLabel = 46;
constexpr int kDropdown1p5Mini = 47;
constexpr int kDropdownThin1Line = 48;
constexpr int kDropdownThin2Line = 49;
constexpr int kDropdownCompact = 50;
constexpr int kDropdownCompact2 = 51;
constexpr int kDropdownCompact3 = 52;
constexpr int kDropdownNoLabel = 53;
constexpr int kDropdownMini = 54;
constexpr int kDropdownMiniReadout = 55;
constexpr int kDropdownCabBank = 56;
constexpr int kDropdownCabPivot = 57;
constexpr int kDropdownPerform = 58;
constexpr int kDropdownLeftLabel = 59;
constexpr int kDropdownLeftLabelShort = 60;
constexpr int kDropdownLeftLabelLong = 61;
constexpr int kDropdownExpert = 62;
constexpr int kDropdownExpertSmall = 63;
constexpr int kDropdownNamType = 64;
constexpr int kMeterRelVertNoReadout = 65;
constexpr int kMeterVuVert = 66;
constexpr int kMeterGainVert = 67;
constexpr int kMeterGainVertNoReadout = 68;
constexpr int kMeterGainVertShort = 69;
constexpr int kMeterRelHorzNoReadout = 70;
constexpr int kMeterGainHeadroom = 71;
constexpr int kSectionLabel = 72;
constexpr int kLabelBold = 73;
// This kind and kLabelModifier are not among the kinds kept without a parameter, unlike the two
// label kinds before them.
constexpr int kLabelCabName = 74;
constexpr int kLabelModifier = 75;
// The spelling matches the layout text "labelSeperator"; the lookup is exact, so text spelled
// otherwise gives 0.
constexpr int kLabelSeperator = 76;
constexpr int kLabelMenuArrow = 77;
constexpr int kLabelExpertHeader = 78;
constexpr int kTextNamMetadata = 79;
// Lower end of the graph range in ControlKindNeedsNoParameter; a graph kind numbered below it
// would be taken to need a parameter.
constexpr int kGraph3 = 80;
constexpr int kGraph4 = 81;
constexpr int kGraph_eq = 82;
constexpr int kGraph_lfo = 83;
constexpr int kGraph_trem = 84;
constexpr int kGraph_phaser = 85;
constexpr int kGraph_reverb = 86;
constexpr int kGraph_filter = 87;
constexpr int kGraph_megatap = 88;
constexpr int kGraph_modifier = 89;
constexpr int kGraph_comp_studio = 90;
constexpr int kGraph_peq = 91;
constexpr int kGraph_adsr = 92;
constexpr int kGraph_adsr_marker = 93;
constexpr int kGraph_rta = 94;
constexpr int kGraph_eqMatch = 95;
constexpr int kGraph_eqMatch2 = 96;
constexpr int kGraph_eqMatch3 = 97;
constexpr int kGraph_looper = 98;
constexpr int kGraph_cab = 99;
constexpr int kGraph_cabZoom = 100;
constexpr int kGraph_cab_mm = 101;
// Upper end of that range, so a kind placed between the two ends counts as a graph.
constexpr int kGraph_cabZoom_mm = 102;
constexpr int kReadoutCtrl = 103;
constexpr int kReadoutCtrl8 = 104;
constexpr int kReadoutCabNumber = 105;
constexpr int kReadoutValueFloat = 106;
constexpr int kReadoutValueInt = 107;
constexpr int kReadoutNameLong = 108;
constexpr int kReadoutNameShort = 109;
constexpr int kReadoutNameShortRO = 110;
constexpr int kReadoutMidiBlock = 111;
constexpr int kReadoutLeftLabel = 112;
constexpr int kPivotCabControl = 113;
constexpr int kEmptyControl = 114;
// Needs no parameter, unlike its neighbours kEmptyControl and kTextNamNote.
constexpr int kLabelAttributed = 115;
constexpr int kTextNamNote = 116;
// Equals the highest kind and the number of table rows. ControlKindName uses it as its upper
// bound, so a value above the row count would let it read past the table.
constexpr int kCount = 116;
}

// The kind whose name equals the text exactly (case matters); 0 when none does.
int FindControlKind(const juce::String& name);

// The name of a kind; null outside 1 to 116.
const char* ControlKindName(int kind);

// Kinds that a layout keeps without a bound parameter: spacer, labels, separators and graphs.
bool ControlKindNeedsNoParameter(int kind);
}
