#include "comm/engine/ParameterAction.h"
#include "comm/engine/KvComponentComm.h"

namespace comm
{
ParameterAction::ParameterAction(KvComponentComm* target_, const ParamSetRequest& request_, bool coalesce_,
                                 juce::uint32 undoCommand_, float undoValue_, juce::int64 timeStampMs_)
    : target(target_), request(request_), coalesce(coalesce_), undoCommand(undoCommand_), undoValue(undoValue_),
      timeStampMs(timeStampMs_)
{
}

void ParameterAction::Record(KvComponentComm& target, const ParamSetRequest& request, bool coalesce,
                             juce::UndoManager& undoManager)
{
    const auto& context = target.m_context;
    int channel = 0;
    if (context.device != nullptr && !context.device->GetBlockChannel(request.effectId, channel))
        channel = 0;

    juce::uint32 undoCommand = KvComponentComm::valueCommand;
    float undoValue = 0.0f;
    if (auto* effects = context.effects)
    {
        const auto current = effects->GetChannelParamValue(request.effectId, request.parameterId, channel);
        ParamDefinitionInfo definition;
        if (effects->FindParamDef(request.effectId, request.parameterId, definition) && definition.valueTextCount > 0)
        {
            undoCommand = request.commandId;
            undoValue = (float) current.integerValue;
        }
        else
            undoValue = current.value;
    }

    const auto nowMs = (context.clock != nullptr ? *context.clock : app::Clock::System()).NowMs();
    auto action = std::make_unique<ParameterAction>(&target, request, coalesce, undoCommand, undoValue, nowMs);
    auto& last = target.m_lastAction;
    if (!action->JoinsStepOf(last))
        undoManager.beginNewTransaction();
    last.target = action->target;
    last.request = action->request;
    last.coalesce = action->coalesce;
    last.undoCommand = action->undoCommand;
    last.undoValue = action->undoValue;
    last.timeStampMs = action->timeStampMs;
    undoManager.perform(action.release());
}

bool ParameterAction::perform()
{
    if (target == nullptr)
        return false;
    target->SetParameter(request, coalesce, nullptr);
    return true;
}

bool ParameterAction::undo()
{
    if (target == nullptr)
        return false;
    target->SetParameter({ request.effectId, request.parameterId, undoCommand, undoValue }, false, nullptr);
    return true;
}

bool ParameterAction::JoinsStepOf(const ParameterAction& previous) const
{
    return request.SameTarget(previous.request) && std::abs(timeStampMs - previous.timeStampMs) < groupingWindowMs;
}
}
