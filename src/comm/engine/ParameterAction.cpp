#include "comm/engine/ParameterAction.h"
#include "comm/engine/DeviceConversation.h"

namespace comm
{
namespace
{
// Steps, resets and actions: what they leave the parameter at is the device's to work out.
bool SetsAValueOfItsOwn(juce::uint32 commandId)
{
    return commandId == CommandIds::kSetValue || commandId == DeviceConversation::valueCommand;
}
}

ParameterAction::ParameterAction(DeviceConversation* target_, const ParamSetRequest& request_, bool coalesce_,
                                 StepStart start_, juce::int64 timeStampMs_)
    : target(target_), request(request_), coalesce(coalesce_), start(std::move(start_)), timeStampMs(timeStampMs_)
{
}

std::optional<ParamSetRequest> ParameterAction::HeldValueRequest(const DeviceConversation& target,
                                                                 juce::uint16 effectId, juce::uint16 parameterId)
{
    const auto& context = target.m_context;
    auto* effects = context.effects;
    if (effects == nullptr)
        return std::nullopt;
    int channel = 0;
    if (context.device != nullptr && !context.device->GetBlockChannel(effectId, channel))
        channel = 0;
    const auto current = effects->GetChannelParamValue(effectId, parameterId, channel);
    if (!current.has_value())
        return std::nullopt;
    return SetBackRequest(target, effectId, parameterId, *current);
}

ParamSetRequest ParameterAction::SetBackRequest(const DeviceConversation& target, juce::uint16 effectId,
                                                juce::uint16 parameterId, const ParamChannelValue& value)
{
    ParamDefinitionInfo definition;
    if (auto* effects = target.m_context.effects;
        effects != nullptr && effects->FindParamDef(effectId, parameterId, definition) && definition.valueTextCount > 0)
        return ParamSetRequest { effectId, parameterId, CommandIds::kSetValue, (float) value.integerValue };
    return ParamSetRequest { effectId, parameterId, DeviceConversation::valueCommand, value.value };
}

void ParameterAction::Record(DeviceConversation& target, const ParamSetRequest& request, bool coalesce,
                             juce::UndoManager& undoManager)
{
    const auto& context = target.m_context;
    const auto nowMs = (context.clock != nullptr ? *context.clock : app::Clock::System()).NowMs();
    auto action = std::make_unique<ParameterAction>(&target, request, coalesce, nullptr, nowMs);
    auto& last = target.m_lastAction;
    const bool continuesLast = target.m_undoGesture ? request.SameTarget(last.request) : action->JoinsStepOf(last);
    // Within a gesture of the player every change joins the step the gesture began.
    if (!target.m_undoGesture && !continuesLast)
        undoManager.beginNewTransaction();
    // A change that continues the open step of the one before it starts where that one started: undone, the step
    // ends there however the answers of the reads ahead come.
    if (continuesLast && last.start != nullptr && undoManager.getNumActionsInCurrentTransaction() > 0)
        action->start = last.start;
    else
        action->start = StartOf(target, request);
    last.target = action->target;
    last.request = action->request;
    last.coalesce = action->coalesce;
    last.start = action->start;
    last.timeStampMs = action->timeStampMs;
    undoManager.perform(action.release());
}

ParameterAction::StepStart ParameterAction::StartOf(DeviceConversation& target, const ParamSetRequest& request)
{
    auto start = std::make_shared<Start>();
    start->value = HeldValueRequest(target, request.effectId, request.parameterId);
    // Read ahead of the change, the device answers with the value it held before it: the reply is handled before
    // the change's own.
    if (!start->value.has_value())
        target.ReadStartOfStep(request.effectId, request.parameterId, start);
    return start;
}

bool ParameterAction::perform()
{
    if (target == nullptr)
        return false;
    // Done again before the device told where it started: the undo that waited for the answer is over.
    if (start != nullptr)
        start->undoWaits = false;
    target->SetParameter(redo.value_or(request), coalesce, nullptr);
    return true;
}

bool ParameterAction::undo()
{
    if (target == nullptr)
        return false;
    // A step done again from its start could end elsewhere (a merged or lost step): done again, it sets the value it
    // had reached when it was first undone.
    if (!redo.has_value() && !SetsAValueOfItsOwn(request.commandId))
        redo = HeldValueRequest(*target, request.effectId, request.parameterId);
    // Undone before the device has told where the step started, it sets the answer once it comes. A step whose
    // start the device never told (its read failed or went with its page) leaves the parameter where it is, any
    // value set back would be a guess, and the player is told.
    if (start != nullptr && start->value.has_value())
        target->SetParameter(*start->value, false, nullptr);
    else if (start != nullptr && start->reading)
        start->undoWaits = true;
    else
        target->TellStepNotUndone();
    return true;
}

bool ParameterAction::JoinsStepOf(const ParameterAction& previous) const
{
    return request.SameTarget(previous.request) && std::abs(timeStampMs - previous.timeStampMs) < groupingWindowMs;
}
}
