/*
 * Decides which device parameters stand behind the tap and hold rows, asks for them and files the
 * replies. Bind or BindPerPreset picks the effect and switch; the Bound methods turn that binding
 * into parameter numbers, and both the requests and the reply matching go through them, so a reply
 * finds its value by the same number that asked for it. Replies that match nothing bound come back
 * as RowReply::None. The global values are kept apart from the binding and survive a change of
 * switch.
 */
#include "footctrl/editor/RowMirror.h"
#include "footctrl/perpreset/PerPresetMap.h"

namespace footctrl
{
int RowMirror::CategoryParameter(bool tap, int layout, int sw)
{
    // The parameter number is worked out from layout and switch, so an index out of range could
    // name a different parameter; the assertion catches that in debug builds.
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    return tap ? fcparam::TapCategory(layout, sw) : fcparam::HoldCategory(layout, sw);
}
int RowMirror::FunctionParameter(bool tap, int layout, int sw)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    return tap ? fcparam::TapFunction(layout, sw) : fcparam::HoldFunction(layout, sw);
}
int RowMirror::DisplayParameter(bool tap, int layout, int sw)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    return tap ? fcparam::TapDisplay(layout, sw) : fcparam::HoldDisplay(layout, sw);
}
int RowMirror::CustomParameter(bool tap, int layout, int sw, int character)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    return tap ? fcparam::TapCustom(layout, sw, character) : fcparam::HoldCustom(layout, sw, character);
}
int RowMirror::ValueParameter(bool tap, int layout, int sw, int value)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    return tap ? fcparam::TapValue(layout, sw, value) : fcparam::HoldValue(layout, sw, value);
}

namespace
{
bool IsPerPresetEffect(std::uint16_t effect)
{
    return effect == fcparam::kPresetFcEffect;
}
}

// The binding's effect chooses the numbering: a per-preset switch is found by its switch number
// alone, a layout switch by layout and switch. The other Bound methods choose the same way.
int RowMirror::BoundCategory(bool tap) const
{
    if (IsPerPresetEffect(m_effect))
        return tap ? ppparam::TapCategory(m_switch) : ppparam::HoldCategory(m_switch);
    return CategoryParameter(tap, m_layout, m_switch);
}
int RowMirror::BoundFunction(bool tap) const
{
    if (IsPerPresetEffect(m_effect))
        return tap ? ppparam::TapFunction(m_switch) : ppparam::HoldFunction(m_switch);
    return FunctionParameter(tap, m_layout, m_switch);
}
int RowMirror::BoundDisplay(bool tap) const
{
    if (IsPerPresetEffect(m_effect))
        return tap ? ppparam::TapDisplay(m_switch) : ppparam::HoldDisplay(m_switch);
    return DisplayParameter(tap, m_layout, m_switch);
}
int RowMirror::BoundCustom(bool tap, int character) const
{
    // Checked here for both numberings, as the character is an index into the label whichever
    // effect is bound.
    jassert(juce::isPositiveAndBelow(character, fcparam::kCustomLabelLength));
    if (IsPerPresetEffect(m_effect))
        return tap ? ppparam::TapCustom(m_switch, character) : ppparam::HoldCustom(m_switch, character);
    return CustomParameter(tap, m_layout, m_switch, character);
}
int RowMirror::BoundValue(bool tap, int value) const
{
    jassert(juce::isPositiveAndBelow(value, fcparam::kValueCount));
    if (IsPerPresetEffect(m_effect))
        return tap ? ppparam::TapValue(m_switch, value) : ppparam::HoldValue(m_switch, value);
    return ValueParameter(tap, m_layout, m_switch, value);
}

void RowMirror::BindPerPreset(int sw)
{
    // The effect changes together with the switch, since the same switch number means different
    // parameters in the two effects. The layout is not used in this binding and is set to 0.
    m_effect = fcparam::kPresetFcEffect;
    m_layout = 0;
    // An out-of-range switch is moved to the nearest valid one: 30 becomes 23.
    m_switch = juce::jlimit(0, ppparam::kSwitchCount - 1, sw);
    m_tap.Clear();
    m_hold.Clear();
}

void RowMirror::Bind(int layout, int sw)
{
    m_effect = fcparam::kFootControllerEffect;
    // Limited before use, so the Bound methods can rely on the stored layout and switch being in
    // range.
    m_layout = juce::jlimit(0, fcparam::kLayoutCount - 1, layout);
    m_switch = juce::jlimit(0, fcparam::kSwitchCount - 1, sw);
    // The old switch's values must go, or they would pass for the new one's until its replies
    // came. A late reply for another switch no longer matches a bound parameter and is dropped.
    m_tap.Clear();
    m_hold.Clear();
}

std::vector<FcRequest> RowMirror::TakeDueRequests(std::uint32_t nowMs, bool everything, int tapValues, int holdValues)
{
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, bool text, std::uint16_t effectId, int parameterId) {
        // The result can be ignored: a value still awaited simply adds no request, unless
        // everything is due.
        AskForValue(requests, nowMs, everything, value, text, effectId, parameterId);
    };
    ask(m_presetsPerBank, false, kGlobalEffect, kPresetsPerBank);
    // Skipped unless ReadControllerNumbering turned it on, so a device without this parameter is
    // not asked for it.
    if (m_readNumbering)
        ask(m_controllerNumbering, false, kGlobalEffect, kControllerNumbering);
    for (int i = 0; i < CategoryRingColours::kCount; ++i)
        ask(m_categoryColours.colours[i], false, kGlobalEffect, CategoryRingColours::kParameters[i]);
    for (const bool tap : { true, false })
    {
        auto& column = tap ? m_tap : m_hold;
        ask(column.category, false, m_effect, BoundCategory(tap));
        ask(column.function, false, m_effect, BoundFunction(tap));
        ask(column.display, false, m_effect, BoundDisplay(tap));
        // The whole label is asked for as one text, using the parameter of its first character.
        // ApplyTextReply matches on that same number.
        ask(column.custom, true, m_effect, BoundCustom(tap));
        // Covers just the values whose rows show: with tapValues 2, values 0 and 1 are asked for
        // and later ones stay unread. The limit keeps the index inside the column's array.
        const int shown = juce::jlimit(0, FunctionValueSet::kValueCount, tap ? tapValues : holdValues);
        for (int k = 0; k < shown; ++k)
            ask(column.values[k], false, m_effect, BoundValue(tap, k));
    }
    return requests;
}

RowReplyInfo RowMirror::ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value)
{
    const int id = parameterId;
    // Global replies are handled first and don't depend on the binding. An unknown global
    // parameter ends here, so its number can't be mistaken for a row parameter of the same number.
    if (effectId == kGlobalEffect)
    {
        if (id == kPresetsPerBank)
        {
            m_presetsPerBank.TakeReply(value);
            return { RowReply::PresetsPerBank };
        }
        if (id == kControllerNumbering)
        {
            m_controllerNumbering.TakeReply(value);
            return { RowReply::ControllerNumbering };
        }
        for (int i = 0; i < CategoryRingColours::kCount; ++i)
            if (id == CategoryRingColours::kParameters[i])
            {
                m_categoryColours.colours[i].TakeReply(value);
                return { RowReply::CategoryColour };
            }
        return {};
    }
    // Drops replies for the other kind of switch, for example a layout reply that arrives after
    // the rows moved to a per-preset switch.
    if (effectId != m_effect)
        return {};
    for (const bool tap : { true, false })
    {
        auto& column = tap ? m_tap : m_hold;
        if (id == BoundCategory(tap))
        {
            column.category.TakeReply(value);
            return { RowReply::Category, tap };
        }
        if (id == BoundFunction(tap))
        {
            column.function.TakeReply(value);
            return { RowReply::Function, tap };
        }
        if (id == BoundDisplay(tap))
        {
            column.display.TakeReply(value);
            return { RowReply::Display, tap };
        }
        // The values of a column are matched as one run of consecutive parameters starting at
        // value 0, so an id of first + 2 is filed as value 2 and reported with that index.
        const int first = BoundValue(tap, 0);
        if (id >= first && id < first + FunctionValueSet::kValueCount)
        {
            // Function values pass through SignedWord before they are stored; the category,
            // function and display numbers are stored as they came.
            column.values[id - first].TakeReply(SignedWord(value));
            return { RowReply::Value, tap, id - first };
        }
    }
    return {};
}

RowReplyInfo RowMirror::ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, const juce::String& text)
{
    if (effectId != m_effect)
        return {};
    // Tap and hold labels have different parameters, so at most the matching column is changed,
    // and the result tells the caller which one.
    for (const bool tap : { true, false })
        if (parameterId == BoundCustom(tap))
        {
            auto& custom = (tap ? m_tap : m_hold).custom;
            // A label has no number of its own, so 0 goes in its place beside the text.
            custom.TakeReply(0, text);
            return { RowReply::Custom, tap };
        }
    return {};
}

void RowMirror::GetCategoryColours(int (&colours)[CategoryRingColours::kCount]) const
{
    // Entries follow the order of CategoryRingColours::kParameters. The array's size is part of
    // the parameter type, so passing one of another length does not compile.
    for (int i = 0; i < CategoryRingColours::kCount; ++i)
        colours[i] = m_categoryColours.colours[i].value;
}
}
