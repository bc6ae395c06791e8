#include "footctrl/editor/LayoutMirror.h"

namespace footctrl
{
namespace
{
constexpr int kLcdTextBytes = 11;

juce::String PrintableText(const char* data, int size)
{
    juce::String text;
    for (int i = 0; i < size && data[i] != 0; ++i)
    {
        const auto code = static_cast<unsigned char>(data[i]);
        text += juce::String::charToString(code >= 0x20 && code < 0x7F ? static_cast<juce::juce_wchar>(code) : ' ');
    }
    return text;
}
}

void LayoutMirror::SelectLayout(int layout)
{
    m_layout = juce::jlimit(0, fcparam::kLayoutCount - 1, layout);
    m_switches = {};
}

namespace
{
// Asks for the value unless a request for it is still awaited (or everything is due), marking it requested.
bool AskFor(std::vector<FcRequest>& requests, std::uint32_t nowMs, bool everything, TrackedValue& value, bool text,
            std::uint16_t effectId, int parameterId)
{
    if (!everything && value.IsPending(nowMs))
        return false;
    value.MarkRequested(nowMs);
    requests.push_back({ text, effectId, static_cast<std::uint16_t>(parameterId) });
    return true;
}
}

std::vector<FcRequest> LayoutMirror::TakeDueRequests(std::uint32_t nowMs, bool everything)
{
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, bool text, std::uint16_t effectId, int parameterId) {
        return AskFor(requests, nowMs, everything, value, text, effectId, parameterId);
    };
    using namespace fcparam;
    for (int layout = 0; layout < kLayoutCount; ++layout)
        ask(m_layoutNames[static_cast<size_t>(layout)], true, kFootControllerEffect, LayoutName(layout));
    for (int sw = 0; sw < kSwitchCount; ++sw)
    {
        auto& summary = m_switches[static_cast<size_t>(sw)];
        if (ask(summary.lcd, true, kFootControllerEffect, LcdTexts(sw)))
            summary.lcdRequestLayout = m_layout;
    }
    for (int sw = 0; sw < kSwitchCount; ++sw)
        ask(m_switches[static_cast<size_t>(sw)].ringColour, false, kFootControllerEffect, RingColour(m_layout, sw));
    ask(m_ezMode, false, kFootControllerEffect, EzMode);
    ask(m_ezLayout, false, kFootControllerEffect, EzLayout);
    return requests;
}

std::vector<FcRequest> LayoutMirror::TakeDueOverrideRequests(std::uint32_t nowMs, bool everything)
{
    std::vector<FcRequest> requests;
    for (int sw = 0; sw < fcparam::kSwitchCount; ++sw)
        AskFor(requests, nowMs, everything, m_switches[static_cast<size_t>(sw)].presetOverride, false,
               fcparam::kPresetFcEffect, fcparam::Override(m_layout, sw));
    return requests;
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
        if (summary.lcdRequestLayout != m_layout)
            return false;
        juce::String tap, hold;
        SplitLcdTexts(data, dataSize, tap, hold);
        summary.lcd.TakeReply(0, tap);
        summary.lcd.secondText = hold;
        return true;
    }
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
    if (effectId == kPresetFcEffect && id >= Override(m_layout, 0) && id < Override(m_layout, kSwitchCount))
    {
        m_switches[static_cast<size_t>(id - Override(m_layout, 0))].presetOverride.TakeReply(SignedWord(value));
        return true;
    }
    if (effectId != kFootControllerEffect)
        return false;
    if (id == EzMode || id == EzLayout)
    {
        (id == EzMode ? m_ezMode : m_ezLayout).TakeReply(value);
        return true;
    }
    if (id >= RingColour(0, 0) && id < RingColour(kLayoutCount, 0) && LayoutOfParameter(id) == m_layout)
    {
        m_switches[static_cast<size_t>((id - RingColour(0, 0)) % kSwitchCount)].ringColour.TakeReply(value);
        return true;
    }
    return false;
}

void LayoutMirror::SplitLcdTexts(const char* data, int dataSize, juce::String& tap, juce::String& hold)
{
    tap = PrintableText(data, juce::jlimit(0, kLcdTextBytes, dataSize));
    hold = dataSize > kLcdTextBytes
               ? PrintableText(data + kLcdTextBytes, juce::jmin(kLcdTextBytes, dataSize - kLcdTextBytes))
               : juce::String();
}
}
