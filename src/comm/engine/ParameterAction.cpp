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
