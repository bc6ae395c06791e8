#pragma once
#include "footctrl/editor/LayoutAddresses.h"
#include "footctrl/editor/TrackedValue.h"
#include <array>
#include <vector>

namespace footctrl
{
// What the layout editor shows of one switch of the current layout.
struct SwitchSummary
{
    TrackedValue lcd; // the tap LCD text in text, the hold one in secondText
    TrackedValue ringColour;
    // The current preset's override of the switch (effect 200): -1 none, 0..23 per-preset switch 1..24.
    TrackedValue presetOverride;
    // The layout whose LCD texts the last request for them asked for; a reply for another layout is stale.
    int lcdRequestLayout = -1;
    // What the ring shows where the switch asks for Default: its tap function (and, for a placeholder, the
    // per-preset switch its value 1 names), or the function of the per-preset switch overriding it.
    TrackedValue tapCategory, tapFunction, tapValue1;
    TrackedValue overridingCategory, overridingFunction;
};

// One request of a refresh cycle: a text read (command 26), a value read (command 27) or, with definition set,
// a read of the parameter's value list (command 28) into the effect model.
struct FcRequest
{
    bool text = false;
    std::uint16_t effectId = 0;
    std::uint16_t parameterId = 0;
    bool definition = false;

    bool operator==(const FcRequest& other) const
    {
        return text == other.text && effectId == other.effectId && parameterId == other.parameterId
               && definition == other.definition;
    }
};

// Adds the request for a value unless one is still awaited (or everything is due), marking it requested; true
// when it was added.
bool AskForValue(std::vector<FcRequest>& requests, std::uint32_t nowMs, bool everything, TrackedValue& value, bool text,
                 std::uint16_t effectId, int parameterId);

// The layout editor's cached device values of the layout it shows, with the rules that fill them from replies
// and pick what a refresh cycle asks for. Pure logic; message thread only.
class LayoutMirror
{
public:
    // Shows another layout (clamped to 0..8): every cached value of the old one is forgotten.
    void SelectLayout(int layout);
    int GetLayout() const { return m_layout; }

    // The requests of one cycle at nowMs, in order: layout names, LCD texts and ring colours. A value is
    // asked for when everything is due or when it waits for no answer (a request older than its time-out no
    // longer counts); each one asked for is marked requested.
    std::vector<FcRequest> TakeDueRequests(std::uint32_t nowMs, bool everything);
    // The same for what each switch's ring depends on: its per-preset override (and the overriding per-preset
    // switch's category, function and colour), its tap category and function (and for a placeholder its value 1
    // and that per-preset switch's colour).
    std::vector<FcRequest> TakeDueOverrideRequests(std::uint32_t nowMs, bool everything);

    // A text reply (command 26): a layout name or a switch's LCD texts; data holds the reply's data area.
    // False when the reply was not for this editor or belongs to a layout no longer shown.
    bool ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, const juce::String& text, const char* data,
                        int dataSize);
    // A value reply (command 27): a ring colour or override of the current layout, or what a ring depends on.
    bool ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value);

    const SwitchSummary& GetSwitch(int sw) const
    {
        jassert(static_cast<size_t>(sw) < m_switches.size());
        return m_switches[static_cast<size_t>(sw)];
    }
    const TrackedValue& GetLayoutName(int layout) const
    {
        jassert(static_cast<size_t>(layout) < m_layoutNames.size());
        return m_layoutNames[static_cast<size_t>(layout)];
    }
    // The ring colour switch sw shows (FS_COLOR), Default resolved with the categories' default colours.
    int EffectiveRing(int sw, const int* categoryDefaults) const;

    // The two LCD texts of a reply's data area: eleven bytes each, each ending early at a zero byte.
    static void SplitLcdTexts(const char* data, int dataSize, juce::String& tap, juce::String& hold);

private:
    bool ApplyPresetFcReply(int parameterId, int value);

    int m_layout = 0;
    std::array<TrackedValue, fcparam::kLayoutCount> m_layoutNames;
    std::array<SwitchSummary, fcparam::kSwitchCount> m_switches;
    std::array<TrackedValue, 24> m_presetColours; // effect 200: the per-preset switches' ring colours
};
}
