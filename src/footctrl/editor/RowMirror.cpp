#include "footctrl/editor/RowMirror.h"

namespace footctrl
{
int RowMirror::CategoryParameter(bool tap, int layout, int sw)
{
    return tap ? fcparam::TapCategory(layout, sw) : fcparam::HoldCategory(layout, sw);
}
int RowMirror::FunctionParameter(bool tap, int layout, int sw)
{
    return tap ? fcparam::TapFunction(layout, sw) : fcparam::HoldFunction(layout, sw);
}
int RowMirror::DisplayParameter(bool tap, int layout, int sw)
{
    return tap ? fcparam::TapDisplay(layout, sw) : fcparam::HoldDisplay(layout, sw);
}
int RowMirror::CustomParameter(bool tap, int layout, int sw, int character)
{
    return tap ? fcparam::TapCustom(layout, sw, character) : fcparam::HoldCustom(layout, sw, character);
}
int RowMirror::ValueParameter(bool tap, int layout, int sw, int value)
{
    return tap ? fcparam::TapValue(layout, sw, value) : fcparam::HoldValue(layout, sw, value);
}

void RowMirror::Bind(int layout, int sw)
{
    m_layout = juce::jlimit(0, fcparam::kLayoutCount - 1, layout);
    m_switch = juce::jlimit(0, fcparam::kSwitchCount - 1, sw);
    m_tap.Clear();
    m_hold.Clear();
}

std::vector<FcRequest> RowMirror::TakeDueRequests(std::uint32_t nowMs, bool everything, int tapValues, int holdValues)
{
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, bool text, std::uint16_t effectId, int parameterId) {
        AskForValue(requests, nowMs, everything, value, text, effectId, parameterId);
    };
    ask(m_presetsPerBank, false, kGlobalEffect, kPresetsPerBank);
    if (m_readNumbering)
        ask(m_controllerNumbering, false, kGlobalEffect, kControllerNumbering);
    for (int i = 0; i < CategoryRingColours::kCount; ++i)
        ask(m_categoryColours.colours[i], false, kGlobalEffect, CategoryRingColours::kParameters[i]);
    for (const bool tap : { true, false })
    {
        auto& column = tap ? m_tap : m_hold;
        const auto effect = fcparam::kFootControllerEffect;
        ask(column.category, false, effect, CategoryParameter(tap, m_layout, m_switch));
        ask(column.function, false, effect, FunctionParameter(tap, m_layout, m_switch));
        ask(column.display, false, effect, DisplayParameter(tap, m_layout, m_switch));
        ask(column.custom, true, effect, CustomParameter(tap, m_layout, m_switch));
        const int shown = juce::jlimit(0, FunctionValueSet::kValueCount, tap ? tapValues : holdValues);
        for (int k = 0; k < shown; ++k)
            ask(column.values[k], false, effect, ValueParameter(tap, m_layout, m_switch, k));
    }
    return requests;
}

RowReplyInfo RowMirror::ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value)
{
    const int id = parameterId;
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
    if (effectId != fcparam::kFootControllerEffect)
        return {};
    for (const bool tap : { true, false })
    {
        auto& column = tap ? m_tap : m_hold;
        if (id == CategoryParameter(tap, m_layout, m_switch))
        {
            column.category.TakeReply(value);
            return { RowReply::Category, tap };
        }
        if (id == FunctionParameter(tap, m_layout, m_switch))
        {
            column.function.TakeReply(value);
            return { RowReply::Function, tap };
        }
        if (id == DisplayParameter(tap, m_layout, m_switch))
        {
            column.display.TakeReply(value);
            return { RowReply::Display, tap };
        }
        const int first = ValueParameter(tap, m_layout, m_switch, 0);
        if (id >= first && id < first + FunctionValueSet::kValueCount)
        {
            column.values[id - first].TakeReply(SignedWord(value));
            return { RowReply::Value, tap, id - first };
        }
    }
    return {};
}

RowReplyInfo RowMirror::ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, const juce::String& text)
{
    if (effectId != fcparam::kFootControllerEffect)
        return {};
    for (const bool tap : { true, false })
        if (parameterId == CustomParameter(tap, m_layout, m_switch))
        {
            auto& custom = (tap ? m_tap : m_hold).custom;
            custom.TakeReply(0, text);
            return { RowReply::Custom, tap };
        }
    return {};
}

void RowMirror::GetCategoryColours(int (&colours)[CategoryRingColours::kCount]) const
{
    for (int i = 0; i < CategoryRingColours::kCount; ++i)
        colours[i] = m_categoryColours.colours[i].value;
}
}
