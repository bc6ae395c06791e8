#pragma once
#include "footctrl/editor/LayoutMirror.h"
#include "footctrl/perpreset/PerPresetMap.h"
#include <array>
#include <optional>
#include <vector>

namespace footctrl
{
// What the per-preset editor shows of one per-preset switch.
struct PerPresetSummary
{
    TrackedValue ringColour;
    TrackedValue tapCategory, tapFunction; // their display texts in text
    TrackedValue holdCategory, holdFunction;
    // The tap category turned to the looper: the value list of the tap function is read again.
    bool functionListStale = false;
};

// One layout switch in the Overrides view: its tap function as the layout has it, and the preset's override.
struct OverrideRow
{
    TrackedValue tapCategory, tapFunction; // texts, effect 199
    TrackedValue overrideValue; // -1 none, 0..23 per-preset switch 1..24
};

// One parameter set the editor sends as it is.
struct PerPresetSet
{
    std::uint16_t parameterId = 0;
    int value = 0;
};

// The per-preset editor's cached device values and the rules that fill them from replies and pick what a
// request pass asks for. Pure logic; message thread only.
class PerPresetMirror
{
public:
    enum class View
    {
        Overrides = 0,
        Definitions = 1
    };
    // What a reply changed, for the widgets to follow.
    struct Change
    {
        enum class Kind
        {
            None,
            LayoutName,
            OverrideRow,
            Switch
        };
        Kind kind = Kind::None;
        int index = 0; // layout, layout switch slot or per-preset switch
    };

    // The requests of one pass at nowMs for the view shown: a value is asked for when the pass is forced or
    // when no request for it is still awaited; each one asked for is marked requested.
    std::vector<FcRequest> TakeDueRequests(View view, std::uint32_t nowMs, bool forced);

    Change ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, int value, const juce::String& text);
    Change ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value);

    // "Copy All Overrides": the 108 overrides, only once every one of them has been read.
    std::optional<std::array<int, ppparam::kOverrideCount>> CopyOverrides() const;
    // "Clear All Overrides": every override back to none.
    static std::vector<PerPresetSet> ClearOverrideSets();
    // "Paste All Overrides": the copied overrides written back.
    static std::vector<PerPresetSet> PasteOverrideSets(const std::array<int, ppparam::kOverrideCount>& copied);

    // Forgets every value of effect 200: another preset is loaded.
    void ForgetPreset();

    const PerPresetSummary& GetSwitch(int sw) const
    {
        jassert(static_cast<size_t>(sw) < m_switches.size());
        return m_switches[static_cast<size_t>(sw)];
    }
    const OverrideRow& GetRow(int slot) const
    {
        jassert(static_cast<size_t>(slot) < m_rows.size());
        return m_rows[static_cast<size_t>(slot)];
    }
    const TrackedValue& GetLayoutName(int layout) const
    {
        jassert(static_cast<size_t>(layout) < m_layoutNames.size());
        return m_layoutNames[static_cast<size_t>(layout)];
    }
    // The text the Overrides view shows for a layout switch's tap function: "category, function".
    juce::String RowTypeText(int slot) const;

private:
    std::array<TrackedValue, fcparam::kLayoutCount> m_layoutNames;
    std::array<OverrideRow, ppparam::kOverrideCount> m_rows;
    std::array<PerPresetSummary, ppparam::kSwitchCount> m_switches;
};

// The override chooser's texts: "None", then "PP# 1" to "PP# 24".
juce::String OverrideChoiceText(int overrideValue);
}
