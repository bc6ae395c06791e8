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
                                 juce::uint32 undoCommand_, float undoValue_, juce::int64 timeStampMs_)
    : target(target_), request(request_), coalesce(coalesce_), undoCommand(undoCommand_), undoValue(undoValue_),
      timeStampMs(timeStampMs_)
{
}

ParamSetRequest ParameterAction::HeldValueRequest(const KvComponentComm& target, juce::uint16 effectId,
                                                  juce::uint16 parameterId)
{
    const auto& context = target.m_context;
    int channel = 0;
    if (context.device != nullptr && !context.device->GetBlockChannel(effectId, channel))
        channel = 0;

    ParamSetRequest held { effectId, parameterId, KvComponentComm::valueCommand, 0.0f };
    if (auto* effects = context.effects)
    {
        const auto current = effects->GetChannelParamValue(effectId, parameterId, channel);
        ParamDefinitionInfo definition;
        if (effects->FindParamDef(effectId, parameterId, definition) && definition.valueTextCount > 0)
        {
            held.commandId = CommandIds::kSetValue;
            held.value = (float) current.integerValue;
        }
        else
            held.value = current.value;
    }
    return held;
}

void ParameterAction::Record(KvComponentComm& target, const ParamSetRequest& request, bool coalesce,
                             juce::UndoManager& undoManager)
{
    const auto before = HeldValueRequest(target, request.effectId, request.parameterId);
    const auto& context = target.m_context;
    const auto nowMs = (context.clock != nullptr ? *context.clock : app::Clock::System()).NowMs();
    auto action = std::make_unique<ParameterAction>(&target, request, coalesce, before.commandId, before.value, nowMs);
    auto& last = target.m_lastAction;
    // Within a gesture of the player every change joins the step the gesture began.
    if (!target.m_undoGesture && !action->JoinsStepOf(last))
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
    target->SetParameter({ request.effectId, request.parameterId, undoCommand, undoValue }, false, nullptr);
    return true;
}

bool ParameterAction::JoinsStepOf(const ParameterAction& previous) const
{
    return request.SameTarget(previous.request) && std::abs(timeStampMs - previous.timeStampMs) < groupingWindowMs;
}
}
