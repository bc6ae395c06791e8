/*
 * Turns relative changes of a parameter into absolute ones and stores them through SetValue, so
 * the steps write nothing themselves. Plain foot controller fields and external MIDI fields are
 * worked out by their own helpers, other catalogued parameters from their normalized value. A
 * parameter the catalogue lacks goes to SetValue with the request unchanged. After a rewrite the
 * reply gets the command id of the original request back.
 */
#include "emulator/ParameterCommands.h"
#include "emulator/ExternalMidi.h"
#include "emulator/FootControllerLayouts.h"
#include "emulator/ParamValues.h"

namespace emulator
{
namespace
{
// A step moves a choice by one entry and a knob by a hundredth of its range, a thousandth for the Shift step.
float SteppedValue(const CatalogueParam& param, float current, uint32_t commandId)
{
    const bool up = commandId == 10 || commandId == 12;
    const bool fine = commandId == 10 || commandId == 11;
    const double span = param.maximum - param.minimum;
    double step = fine ? 0.001 : 0.01;
    // Choices are normalized to 0 to 1, so one entry of a range from 0 to 4 is 1 / 4 = 0.25,
    // whichever step size was asked for.
    if (param.HasChoices() && span > 0.0)
        step = 1.0 / span;
    return ClampNormalized(current + static_cast<float>(up ? step : -step));
}
}

DeviceCommand ParameterCommands::StepOrReset(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    const int paramId = static_cast<int>(request.arg2);
    if (IsPlainFootControllerField(effectId, paramId))
    {
        auto reply = SetValue(PlainFootControllerStep(m_state, request));
        reply.commandId = request.commandId;
        return reply;
    }
    const auto* param = m_catalogue.FindParam(effectId, paramId);
    if (param == nullptr)
        return SetValue(request);
    if (const auto* block = m_blocks.Find(effectId); block != nullptr && IsExternalMidiField(effectId, paramId))
    {
        auto whole = request;
        whole.commandId = 9;
        whole.arg3 = FloatBits(static_cast<float>(
            ExternalMidiValueAfter(request.commandId, *param, paramId, ExternalMidiValue(*block, *param, paramId))));
        auto reply = SetValue(whole);
        reply.commandId = request.commandId;
        return reply;
    }
    // The step starts from the value of the channel the block is on now.
    const float current = m_blocks.StoredValue(effectId, paramId, m_blocks.CurrentChannel(effectId));
    auto absolute = request;
    absolute.commandId = 82;
    absolute.arg3 = FloatBits(request.commandId == 15 ? param->DefaultNormalized()
                                                      : SteppedValue(*param, current, request.commandId));
    auto reply = SetValue(absolute);
    reply.commandId = request.commandId;
    return reply;
}
}
