#include "comm/engine/ParameterAction.h"
#include "comm/engine/KvComponentComm.h"

namespace comm
{
namespace
{
// Steps, resets and actions: what they leave the parameter at is the device's to work out.
bool SetsAValueOfItsOwn(juce::uint32 commandId)
{
    return commandId == CommandIds::kSetValue || commandId == KvComponentComm::valueCommand;
}
}

ParameterAction::ParameterAction(KvComponentComm* target_, const ParamSetRequest& request_, bool coalesce_,
                                 StepStart start_, juce::int64 timeStampMs_)
    : target(target_), request(request_), coalesce(coalesce_), start(std::move(start_)), timeStampMs(timeStampMs_)
{
}

std::optional<ParamSetRequest> ParameterAction::HeldValueRequest(const KvComponentComm& target, juce::uint16 effectId,
                                                                 juce::uint16 parameterId)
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

    ParamDefinitionInfo definition;
    if (effects->FindParamDef(effectId, parameterId, definition) && definition.valueTextCount > 0)
        return ParamSetRequest { effectId, parameterId, CommandIds::kSetValue, (float) current->integerValue };
    return ParamSetRequest { effectId, parameterId, KvComponentComm::valueCommand, current->value };
}

void ParameterAction::Record(KvComponentComm& target, const ParamSetRequest& request, bool coalesce,
                             juce::UndoManager& undoManager)
{
    auto start = std::make_shared<std::optional<ParamSetRequest>>(
        HeldValueRequest(target, request.effectId, request.parameterId));
    // Read ahead of the change, the device answers with the value it held before it: the reply is handled before
    // the change's own.
    if (!start->has_value())
        target.ReadStartOfStep(request.effectId, request.parameterId, start);
    const auto& context = target.m_context;
    const auto nowMs = (context.clock != nullptr ? *context.clock : app::Clock::System()).NowMs();
    auto action = std::make_unique<ParameterAction>(&target, request, coalesce, std::move(start), nowMs);
    auto& last = target.m_lastAction;
    // Within a gesture of the player every change joins the step the gesture began.
    if (!target.m_undoGesture && !action->JoinsStepOf(last))
        undoManager.beginNewTransaction();
    last.target = action->target;
    last.request = action->request;
    last.coalesce = action->coalesce;
    last.timeStampMs = action->timeStampMs;
    undoManager.perform(action.release());
}

bool ParameterAction::perform()
{
    if (target == nullptr)
        return false;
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
    // A step whose start the device never told (its read failed or went with its page) leaves the parameter where
    // it is: any value set back would be a guess.
    if (start != nullptr && start->has_value())
        target->SetParameter(**start, false, nullptr);
    return true;
}

bool ParameterAction::JoinsStepOf(const ParameterAction& previous) const
{
    return request.SameTarget(previous.request) && std::abs(timeStampMs - previous.timeStampMs) < groupingWindowMs;
}
}
