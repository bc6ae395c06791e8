/*
 * Holds what the editor knows of the device's layouts: all layout names and per-preset colours,
 * and the switches of the selected layout. The TakeDue methods list the values to ask for and mark
 * them as requested; the Apply methods match replies by effect and parameter id and store them,
 * returning false for those that don't belong here. Some requests depend on earlier replies, so
 * the override requests have to be taken repeatedly until the chain is complete. EffectiveRing
 * then works out a switch's colour from whatever has arrived.
 */
#include "footctrl/editor/LayoutMirror.h"
#include "footctrl/editor/FunctionRows.h"

namespace footctrl
{
namespace
{
// The size of one text in an LCD reply, which holds the tap text followed by the hold text.
constexpr int kLcdTextBytes = 11;

juce::String PrintableText(const char* data, int size)
{
    juce::String text;
    // Stops at a zero byte or at size, so a text that fills its whole field needs no terminator.
    for (int i = 0; i < size && data[i] != 0; ++i)
    {
        // Where char is signed, a byte of 0x80 or more would be negative; the cast brings it to
        // 128 to 255 before the comparisons.
        const auto code = static_cast<unsigned char>(data[i]);
        // An unprintable byte becomes a space instead of being dropped, so the characters after it
        // keep their column on the display.
        text += juce::String::charToString(code >= 0x20 && code < 0x7F ? static_cast<juce::juce_wchar>(code) : ' ');
    }
    return text;
}
}

void LayoutMirror::SelectLayout(int layout)
{
    m_layout = juce::jlimit(0, fcparam::kLayoutCount - 1, layout);
    // The summaries describe one layout, so all of them go, with their request marks, and are
    // asked for anew. Layout names and per-preset colours do not depend on the selection and stay.
    m_switches = {};
}

bool AskForValue(std::vector<FcRequest>& requests, std::uint32_t nowMs, bool everything, TrackedValue& value, bool text,
                 std::uint16_t effectId, int parameterId)
{
    jassert(juce::isPositiveAndBelow(parameterId, 0x10000));
    // A value with a request still open is left out, unless everything is set, which asks again
    // regardless.
    if (!everything && value.IsPending(nowMs))
        return false;
    // Marked when queued, not when sent, so the caller is expected to send every request it gets
    // back.
    value.MarkRequested(nowMs);
    requests.push_back({ text, effectId, static_cast<std::uint16_t>(parameterId) });
    return true;
}

std::vector<FcRequest> LayoutMirror::TakeDueRequests(std::uint32_t nowMs, bool everything)
{
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, bool text, std::uint16_t effectId, int parameterId) {
        return AskForValue(requests, nowMs, everything, value, text, effectId, parameterId);
    };
    using namespace fcparam;
    for (int layout = 0; layout < kLayoutCount; ++layout)
        ask(m_layoutNames[static_cast<size_t>(layout)], true, kFootControllerEffect, LayoutName(layout));
    for (int sw = 0; sw < kSwitchCount; ++sw)
    {
        auto& summary = m_switches[static_cast<size_t>(sw)];
        // The id of an LCD text does not contain the layout, so the layout it was asked for is
        // noted beside it; ApplyTextReply compares that with m_layout.
        if (ask(summary.lcd, true, kFootControllerEffect, LcdTexts(sw)))
            summary.lcdRequestLayout = m_layout;
    }
    for (int sw = 0; sw < kSwitchCount; ++sw)
        ask(m_switches[static_cast<size_t>(sw)].ringColour, false, kFootControllerEffect, RingColour(m_layout, sw));
    return requests;
}

std::vector<FcRequest> LayoutMirror::TakeDueOverrideRequests(std::uint32_t nowMs, bool everything)
{
    using namespace fcparam;
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, std::uint16_t effectId, int parameterId) {
        AskForValue(requests, nowMs, everything, value, false, effectId, parameterId);
    };
    // The range test also absorbs indices that mean "none", such as -1. With everything set, two
    // switches naming the same colour ask for it twice.
    const auto askPresetColour = [&](int index) {
        if (juce::isPositiveAndBelow(index, kPerPresetCount))
            ask(m_presetColours[static_cast<size_t>(index)], kPresetFcEffect, kPresetColours + index);
    };
    for (int sw = 0; sw < kSwitchCount; ++sw)
    {
        auto& summary = m_switches[static_cast<size_t>(sw)];
        ask(summary.presetOverride, kPresetFcEffect, Override(m_layout, sw));
        const int presetOverride = summary.presetOverride.value;
        // The override must have been answered before its value is used as an index. On the first
        // round these follow-ups are therefore skipped, and a later call asks for them.
        if (summary.presetOverride.replyCount > 0 && juce::isPositiveAndBelow(presetOverride, kPerPresetCount))
        {
            ask(summary.overridingCategory, kPresetFcEffect, sw);
            ask(summary.overridingFunction, kPresetFcEffect, kOverridingFunctions + sw);
            askPresetColour(presetOverride);
        }
        ask(summary.tapCategory, kFootControllerEffect, TapCategory(m_layout, sw));
        // A placeholder's first value names a per-preset switch counted from 1: value 1 asks for
        // colour 0, and 0 gives -1, which askPresetColour ignores.
        if (summary.tapCategory.value == kPlaceholder)
        {
            ask(summary.tapValue1, kFootControllerEffect, TapValue(m_layout, sw, 0));
            askPresetColour(summary.tapValue1.value - 1);
        }
        ask(summary.tapFunction, kFootControllerEffect, TapFunction(m_layout, sw));
    }
    return requests;
}

int LayoutMirror::EffectiveRing(int sw, const int* categoryDefaults) const
{
    jassert(categoryDefaults != nullptr);
    // An index out of range is pulled to the nearest switch, so 12 is treated as 11.
    const auto& summary = m_switches[static_cast<size_t>(juce::jlimit(0, fcparam::kSwitchCount - 1, sw))];
    // RingSources gets a pointer to this local array, so the sources must not be used after this
    // method returns.
    int presetColours[fcparam::kPerPresetCount] = {};
    for (size_t i = 0; i < m_presetColours.size(); ++i)
        presetColours[i] = m_presetColours[i].value;
    RingSources sources;
    sources.ownColour = summary.ringColour.value;
    sources.tapCategory = summary.tapCategory.value;
    sources.tapFunction = summary.tapFunction.value;
    sources.tapValue1 = summary.tapValue1.value;
    // An override not yet answered counts as none, so the ring does not show one the device has
    // not reported.
    sources.presetOverride = summary.presetOverride.replyCount > 0 ? summary.presetOverride.value : -1;
    sources.overridingCategory = summary.overridingCategory.value;
    sources.overridingFunction = summary.overridingFunction.value;
    sources.presetColours = presetColours;
    sources.categoryDefaults = categoryDefaults;
    return EffectiveRingColour(sources);
}

bool LayoutMirror::ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, const juce::String& text,
                                  const char* data, int dataSize)
{
    using namespace fcparam;
    if (effectId != kFootControllerEffect)
        return false;
    const int id = parameterId;
    if (id >= LcdTexts(0) && id < LcdTexts(kSwitchCount))
    {
        auto& summary = m_switches[static_cast<size_t>(id - LcdTexts(0))];
        // The reply was asked for under another layout; storing it would put that layout's text on
        // this one's switch.
        if (summary.lcdRequestLayout != m_layout)
            return false;
        juce::String tap, hold;
        // Split from the raw bytes and not from text, because the hold text is found by its fixed
        // offset.
        SplitLcdTexts(data, dataSize, tap, hold);
        summary.lcd.TakeReply(0, tap);
        summary.lcd.secondText = hold;
        return true;
    }
    // Layout names lie kLayoutNameLength ids apart. The remainder test accepts only the first id
    // of each name, since an id inside one would otherwise be rounded down to that layout.
    if (id >= LayoutName(0) && id < LayoutName(kLayoutCount) && (id - LayoutName(0)) % kLayoutNameLength == 0)
    {
        m_layoutNames[static_cast<size_t>((id - LayoutName(0)) / kLayoutNameLength)].TakeReply(0, text);
        return true;
    }
    return false;
}

bool LayoutMirror::ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value)
{
    using namespace fcparam;
    const int id = parameterId;
    // Must come before the general per-preset branch, which returns for every other id of this
    // effect. Only the selected layout's overrides match here.
    if (effectId == kPresetFcEffect && id >= Override(m_layout, 0) && id < Override(m_layout, kSwitchCount))
    {
        // The sign has to survive, since a negative override means the switch has none.
        m_switches[static_cast<size_t>(id - Override(m_layout, 0))].presetOverride.TakeReply(SignedWord(value));
        return true;
    }
    if (effectId == kPresetFcEffect)
        return ApplyPresetFcReply(id, value);
    if (effectId != kFootControllerEffect)
        return false;
    // The tap ids are compared switch by switch for the selected layout, so a late reply for
    // another layout finds no target.
    for (int sw = 0; sw < kSwitchCount; ++sw)
    {
        auto& summary = m_switches[static_cast<size_t>(sw)];
        auto* target = id == TapCategory(m_layout, sw)   ? &summary.tapCategory
                       : id == TapFunction(m_layout, sw) ? &summary.tapFunction
                       : id == TapValue(m_layout, sw, 0) ? &summary.tapValue1
                                                         : nullptr;
        if (target != nullptr)
        {
            target->TakeReply(SignedWord(value));
            return true;
        }
    }
    // The range covers the rings of all layouts, and LayoutOfParameter then turns away those not
    // selected. The remainder gives the switch: with twelve per layout, offset 27 is switch 3.
    if (id >= RingColour(0, 0) && id < RingColour(kLayoutCount, 0) && LayoutOfParameter(id) == m_layout)
    {
        m_switches[static_cast<size_t>((id - RingColour(0, 0)) % kSwitchCount)].ringColour.TakeReply(value);
        return true;
    }
    return false;
}

// The per-preset switches' colours, and the category and function of the one overriding each switch (only for
// the twelve switches of a layout).
bool LayoutMirror::ApplyPresetFcReply(int parameterId, int value)
{
    using namespace fcparam;
    if (parameterId >= kPresetColours && parameterId < kPresetColours + kPerPresetCount)
    {
        m_presetColours[static_cast<size_t>(parameterId - kPresetColours)].TakeReply(value);
        return true;
    }
    // The overriding category's parameter id is the switch index itself, as
    // TakeDueOverrideRequests asks for it.
    if (juce::isPositiveAndBelow(parameterId, kSwitchCount))
    {
        m_switches[static_cast<size_t>(parameterId)].overridingCategory.TakeReply(value);
        return true;
    }
    if (parameterId >= kOverridingFunctions && parameterId < kOverridingFunctions + kSwitchCount)
    {
        m_switches[static_cast<size_t>(parameterId - kOverridingFunctions)].overridingFunction.TakeReply(value);
        return true;
    }
    return false;
}

void LayoutMirror::SplitLcdTexts(const char* data, int dataSize, juce::String& tap, juce::String& hold)
{
    // The limit also turns a negative size into 0, which gives an empty text.
    tap = PrintableText(data, juce::jlimit(0, kLcdTextBytes, dataSize));
    // With 15 bytes, tap gets bytes 0 to 10 and hold the 4 from byte 11 on; with 11 or fewer, hold
    // is empty. Bytes after the second field are ignored.
    hold = dataSize > kLcdTextBytes
               ? PrintableText(data + kLcdTextBytes, juce::jmin(kLcdTextBytes, dataSize - kLcdTextBytes))
               : juce::String();
}
}
