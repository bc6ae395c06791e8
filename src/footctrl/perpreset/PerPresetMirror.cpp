/*
 * Keeps the values the per-preset editor shows, and maps parameter numbers to switches, override
 * rows and layout names. TakeDueRequests lists what to ask for the view shown and marks it
 * requested; ApplyTextReply and ApplyValueReply store the answers and tell the caller which item
 * changed. The layout functions and names come from one effect, the per-preset switches and
 * overrides from another. Nothing is sent here: requests and sets are returned for the caller to
 * send.
 */
#include "footctrl/perpreset/PerPresetMirror.h"
#include "footctrl/editor/FunctionRows.h"

namespace footctrl
{
namespace
{
constexpr std::uint16_t kLayoutsEffect = fcparam::kFootControllerEffect;
constexpr std::uint16_t kPresetEffect = fcparam::kPresetFcEffect;
// The layouts effect holds 108 tap categories from 0 and the 108 tap functions after them, so slot
// 51 has its category at 51 and its function at 159.
constexpr int kLayoutFunctionBase = 108;

// The upper end is excluded: first 24 and count 24 accept 24 to 47.
bool Within(int value, int first, int count)
{
    return value >= first && value < first + count;
}
}

std::vector<FcRequest> PerPresetMirror::TakeDueRequests(View view, std::uint32_t nowMs, bool forced)
{
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, bool text, std::uint16_t effectId, int parameterId) {
        jassert(juce::isPositiveAndBelow(parameterId, 0x10000));
        // A forced pass asks again even for a value whose reply is still awaited.
        if (!forced && value.IsPending(nowMs))
            return;
        // Marking at once keeps the next unforced pass from asking again while the reply is
        // pending.
        value.MarkRequested(nowMs);
        requests.push_back({ text, effectId, static_cast<std::uint16_t>(parameterId) });
    };
    if (view == View::Definitions)
    {
        for (int sw = 0; sw < ppparam::kSwitchCount; ++sw)
        {
            auto& summary = m_switches[static_cast<size_t>(sw)];
            ask(summary.ringColour, false, kPresetEffect, ppparam::RingColour(sw));
            ask(summary.tapCategory, true, kPresetEffect, ppparam::TapCategory(sw));
            ask(summary.tapFunction, true, kPresetEffect, ppparam::TapFunction(sw));
            if (summary.functionListStale)
            {
                // Cleared as the request is queued, so each time the flag is raised it leads to
                // one list request. This request bypasses ask, so neither the pending test nor the
                // mark applies to it.
                summary.functionListStale = false;
                requests.push_back(
                    { false, kPresetEffect, static_cast<std::uint16_t>(ppparam::TapFunction(sw)), true });
            }
            ask(summary.holdCategory, true, kPresetEffect, ppparam::HoldCategory(sw));
            ask(summary.holdFunction, true, kPresetEffect, ppparam::HoldFunction(sw));
        }
        // The Definitions pass ends here; layout names and override rows are asked for in the
        // Overrides view.
        return requests;
    }
    for (int layout = 0; layout < fcparam::kLayoutCount; ++layout)
        ask(m_layoutNames[static_cast<size_t>(layout)], true, kLayoutsEffect, fcparam::LayoutName(layout));
    for (int slot = 0; slot < ppparam::kOverrideCount; ++slot)
    {
        auto& row = m_rows[static_cast<size_t>(slot)];
        ask(row.tapCategory, true, kLayoutsEffect, slot);
        ask(row.tapFunction, true, kLayoutsEffect, kLayoutFunctionBase + slot);
        ask(row.overrideValue, false, kPresetEffect, ppparam::Override(slot));
    }
    return requests;
}

PerPresetMirror::Change PerPresetMirror::ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, int value,
                                                        const juce::String& text)
{
    const int p = parameterId;
    using Kind = Change::Kind;
    if (effectId == kLayoutsEffect)
    {
        if (Within(p, 0, 2 * ppparam::kOverrideCount))
        {
            // Both halves of the range fold onto the same slots: parameter 159 is 159 % 108 = 51
            // and, being 108 or more, the function of that row.
            const int slot = p % ppparam::kOverrideCount;
            auto& row = m_rows[static_cast<size_t>(slot)];
            (p < ppparam::kOverrideCount ? row.tapCategory : row.tapFunction).TakeReply(value, text);
            return { Kind::OverrideRow, slot };
        }
        const int nameBase = fcparam::LayoutName(0);
        // Any character of a name answers with the whole name.
        if (Within(p, nameBase, fcparam::kLayoutCount * fcparam::kLayoutNameLength))
        {
            // The integer division drops the character position, so each character's parameter
            // leads to the layout it belongs to.
            const int layout = (p - nameBase) / fcparam::kLayoutNameLength;
            m_layoutNames[static_cast<size_t>(layout)].TakeReply(value, text);
            return { Kind::LayoutName, layout };
        }
        return {};
    }
    if (effectId != kPresetEffect)
        return {};
    struct Field
    {
        int base;
        TrackedValue PerPresetSummary::*member;
    };
    // The four ranges of 24 (from 0, 24, 216 and 240) do not overlap, so the first match is the
    // right one. Parameter 30 falls in the second and means the tap function of switch index 6.
    static constexpr Field kFields[] = { { ppparam::TapCategory(0), &PerPresetSummary::tapCategory },
                                         { ppparam::TapFunction(0), &PerPresetSummary::tapFunction },
                                         { ppparam::HoldCategory(0), &PerPresetSummary::holdCategory },
                                         { ppparam::HoldFunction(0), &PerPresetSummary::holdFunction } };
    for (const auto& field : kFields)
        if (Within(p, field.base, ppparam::kSwitchCount))
        {
            const int sw = p - field.base;
            auto& summary = m_switches[static_cast<size_t>(sw)];
            auto& tracked = summary.*field.member;
            tracked.TakeReply(value, text);
            // Tested after TakeReply, so it sees the new value. The flag waits in the summary
            // until the next Definitions pass; a hold category does not raise it.
            if (field.member == &PerPresetSummary::tapCategory && tracked.value == kLooperCategory
                && tracked.IsChanged())
                summary.functionListStale = true;
            return { Kind::Switch, sw };
        }
    return {};
}

// Takes overrides (960 to 1067) and ring colours (1069 to 1092). Replies for other parameters, or
// for the layouts effect, change nothing and return Kind::None.
PerPresetMirror::Change PerPresetMirror::ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value)
{
    const int p = parameterId;
    if (effectId != kPresetEffect)
        return {};
    if (Within(p, ppparam::Override(0), ppparam::kOverrideCount))
    {
        const int slot = p - ppparam::Override(0);
        // Overrides need a sign because none is -1, hence SignedWord; ring colours are stored as
        // they come.
        m_rows[static_cast<size_t>(slot)].overrideValue.TakeReply(SignedWord(value));
        return { Change::Kind::OverrideRow, slot };
    }
    if (Within(p, ppparam::RingColour(0), ppparam::kSwitchCount))
    {
        const int sw = p - ppparam::RingColour(0);
        m_switches[static_cast<size_t>(sw)].ringColour.TakeReply(value);
        return { Change::Kind::Switch, sw };
    }
    return {};
}

std::optional<std::array<int, ppparam::kOverrideCount>> PerPresetMirror::CopyOverrides() const
{
    std::array<int, ppparam::kOverrideCount> copied {};
    for (size_t slot = 0; slot < copied.size(); ++slot)
    {
        const auto& value = m_rows[slot].overrideValue;
        // One unread override stops the whole copy, so a default value can't later be pasted as if
        // the device had reported it.
        if (value.replyCount == 0)
            return std::nullopt;
        copied[slot] = value.value;
    }
    return copied;
}

std::vector<PerPresetSet> PerPresetMirror::ClearOverrideSets()
{
    // Clearing is a paste of 108 times -1, so both actions share the same parameter mapping.
    std::array<int, ppparam::kOverrideCount> none;
    none.fill(ppparam::kNoOverride);
    return PasteOverrideSets(none);
}

std::vector<PerPresetSet> PerPresetMirror::PasteOverrideSets(const std::array<int, ppparam::kOverrideCount>& copied)
{
    // Yields one set per slot, in slot order from parameter 960 to 1067. The function is static
    // and leaves the cached rows as they are; those change with replies.
    std::vector<PerPresetSet> sets;
    for (int slot = 0; slot < ppparam::kOverrideCount; ++slot)
        sets.push_back({ static_cast<std::uint16_t>(ppparam::Override(slot)), copied[static_cast<size_t>(slot)] });
    return sets;
}

void PerPresetMirror::ForgetPreset()
{
    // Also drops a waiting functionListStale. Layout names and the rows' tap texts stay, since
    // they belong to the layouts effect and not to the preset.
    m_switches = {};
    for (auto& row : m_rows)
        row.overrideValue = {};
}

juce::String PerPresetMirror::RowTypeText(int slot) const
{
    jassert(static_cast<size_t>(slot) < m_rows.size());
    const auto& row = m_rows[static_cast<size_t>(slot)];
    // Empty until both parts have been read, so the row never shows half a text such as a category
    // with nothing after the comma.
    if (row.tapCategory.replyCount == 0 || row.tapFunction.replyCount == 0)
        return {};
    return row.tapCategory.text.trim() + ", " + row.tapFunction.text.trim();
}

juce::String OverrideChoiceText(int overrideValue)
{
    // 0 gives "PP# 1" and 23 gives "PP# 24"; -1, and any other value outside that range, gives
    // "None".
    return juce::isPositiveAndBelow(overrideValue, ppparam::kSwitchCount) ? "PP# " + juce::String(overrideValue + 1)
                                                                          : juce::String("None");
}
}
