/*
 * Keeps the EZ mode values last reported and turns them into what the editor displays.
 * TakeDueRequests asks for them, ApplyValueReply stores the answers and Display checks their
 * ranges. The reported controller index ties these together: it decides which switch-count
 * parameter is asked for and which reply is accepted as the count.
 */
#include "footctrl/editor/EzModeMirror.h"

namespace footctrl
{
namespace
{
constexpr int kControllerSlots = 4;
constexpr int kEzViews = 2;
// What each selection reads as while EZ mode is off: out of range, so that it means none.
constexpr int kNoController = kControllerSlots;
constexpr int kNoLayout = fcparam::kLayoutCount;
constexpr int kNoView = kEzViews;
// Lies outside the counts that have an arrangement (3, 6, 9 and 12).
constexpr int kNoSwitchCount = 13;
}

void EzModeMirror::ForgetSelections()
{
    // Only the selections are reset; the on/off value and the controller count stay as reported.
    // Controller 4 also stops the switch-count request until a real index arrives.
    m_controller.value = kNoController;
    m_selectedSwitch.value = EzDisplay::kNoSwitch;
    m_layout.value = kNoLayout;
    m_view.value = kNoView;
    m_switchCount.value = kNoSwitchCount;
}

std::vector<FcRequest> EzModeMirror::TakeDueRequests(std::uint32_t nowMs, bool everything)
{
    using namespace fcparam;
    std::vector<FcRequest> requests;
    const auto ask = [&](TrackedValue& value, int parameterId) {
        AskForValue(requests, nowMs, everything, value, false, kFootControllerEffect, parameterId);
    };
    ask(m_on, EzMode);
    ask(m_controllerCount, ControllerCount);
    ask(m_controller, EzController);
    // The index is the one from the last reply, so after a change of controller the new one's
    // count is asked for in a later cycle.
    if (juce::isPositiveAndBelow(m_controller.value, kControllerSlots))
        ask(m_switchCount, ControllerSwitchCount(m_controller.value));
    ask(m_view, EzView);
    ask(m_layout, EzLayout);
    ask(m_selectedSwitch, m_selectedSwitchParameter);
    return requests;
}

EzModeMirror::Reply EzModeMirror::ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value)
{
    using namespace fcparam;
    if (effectId != kFootControllerEffect)
        return Reply::None;
    const int id = parameterId;
    if (id == EzMode || id == EzLayout)
    {
        (id == EzMode ? m_on : m_layout).TakeReply(value);
        return Reply::Display;
    }
    // A switch count belongs to the controller making the selections as last reported.
    auto* stored = id == ControllerCount             ? &m_controllerCount
                   : id == EzController              ? &m_controller
                   : id == EzView                    ? &m_view
                   : id == m_selectedSwitchParameter ? &m_selectedSwitch
                   : juce::isPositiveAndBelow(m_controller.value, kControllerSlots)
                           && id == ControllerSwitchCount(m_controller.value)
                       ? &m_switchCount
                       : nullptr;
    // None tells the caller that the reply is still free for another mirror.
    if (stored == nullptr)
        return Reply::None;
    stored->TakeReply(value);
    return Reply::Stored;
}

EzDisplay EzModeMirror::Display() const
{
    EzDisplay display;
    const int controller = m_controller.value;
    const int count = m_controllerCount.value;
    // Controller 1 of 3 reads "(FC# 2 of 3)". An index at or beyond the count leaves the label
    // empty.
    if (controller >= 0 && controller < count)
        display.label = "(FC# " + juce::String(controller + 1) + " of " + juce::String(count) + ")";
    ShowAs mode;
    if (ShowAsOfSwitchCount(m_switchCount.value, mode))
        display.showAs = mode;
    if (juce::isPositiveAndBelow(m_layout.value, fcparam::kLayoutCount))
        display.layout = m_layout.value;
    if (juce::isPositiveAndBelow(m_view.value, kEzViews))
        display.view = m_view.value;
    // There are three outcomes: 0 to 11 is a chosen switch, 12 or more says that none is chosen,
    // and a negative value leaves the field unset, which says nothing about the selection.
    if (juce::isPositiveAndBelow(m_selectedSwitch.value, fcparam::kSwitchCount))
        display.selectedSwitch = m_selectedSwitch.value;
    else if (m_selectedSwitch.value >= fcparam::kSwitchCount)
        display.selectedSwitch = EzDisplay::kNoSwitch;
    return display;
}
}
