#include "emulator/CommandProcessor.h"
#include "emulator/BlockTypes.h"
#include <set>

namespace emulator
{
namespace
{
// Commands the device accepts without anything for the emulator to keep.
const std::set<uint32_t> kAcknowledgedOnly = { 71, 72, 73 };
}

DeviceCommand ReplyTo(const DeviceCommand& request)
{
    DeviceCommand reply;
    reply.commandId = request.commandId;
    reply.arg1 = request.arg1;
    reply.arg2 = request.arg2;
    reply.arg3 = request.arg3;
    return reply;
}

DeviceCommand FailureOf(const DeviceCommand& request, uint32_t statusCode)
{
    auto reply = ReplyTo(request);
    reply.status = statusCode;
    return reply;
}

CommandProcessor::CommandProcessor(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_catalogue(catalogue)
{
}

DeviceCommand CommandProcessor::Handle(const DeviceCommand& request)
{
    switch (request.commandId)
    {
        case 1: return BlockStateReply(request);
        case 10:
        case 11:
        case 12:
        case 13:
        case 15: return StepOrReset(request);
        case 9:
        case 14:
        case 16:
        case 82: return SetValue(request);
        case 18: return SetBypass(request, m_state.currentScene);
        case 20: return QueryBypass(request, m_state.currentScene);
        case 22: return SetChannel(request, m_state.currentScene);
        case 23: return QueryChannel(request, m_state.currentScene);
        case 86: return BlockValuesRequest(request);
        case 87: return SetChannel(request, SceneOfPayload(request));
        case 88: return QueryChannel(request, SceneOfPayload(request));
        case 89: return SetBypass(request, SceneOfPayload(request));
        case 90: return QueryBypass(request, SceneOfPayload(request));
        case 0: // a parameter set record that asks for the value back
        case 25:
        case 26:
        case 27: return ReadValue(request);
        case 28: return Definition(request);
        case 31: return ValueString(request);
        case 34: return CurveRevision(request);
        case 35: return CurveData(request);
        case 36: return ChangeScene(request);
        case 37: return QueryScene(request);
        case 38: return SavePreset(request);
        case 39: return ChangePreset(request);
        case 40: return SetPresetName(request);
        case 42: return PresetName(request);
        case 43: return SetSceneName(request);
        case 46: return CurrentState(request);
        case 48: return SetGridPosition(request);
        case 50: return InsertBlock(request);
        case 51: return DeleteBlock(request);
        case 52: return ResetBlock(request);
        case 53: return ConnectCells(request);
        case 54: return MoveBlock(request);
        case 56: return Availability(request);
        case 57: return ModifierOf(request);
        case 58: return CreateModifier(request);
        case 59: return RemoveModifier(request);
        case 75: return CabName(request);
        case 76: return MeterLevel(request);
        case 78: return CopyChannel(request);
        case 80: return SetToneMatchName(request);
        case 81: return ExportToneMatch(request);
        case 79: return CopyScene(request);
        case 114: return LinkGlobal(request);
        case 115: return GlobalLink(request);
        case 122: return SwapBlocks(request);
        case 131: return SwapScenes(request);
        case 132: return ChangeCounter(request);
        case 104: return PresetSummary(request);
        case 135: return SoftResetAmpChannel(request);
        case 136: return NamRecord(request);
        default: break;
    }
    if (kAcknowledgedOnly.count(request.commandId) != 0)
        return ReplyTo(request);
    return FailureOf(request, status::kUnknownCommand);
}

BlockState* CommandProcessor::FindBlock(int effectId)
{
    return FindLiveBlock(m_state, effectId);
}

uint32_t CommandProcessor::CurrentChannel(int effectId)
{
    const auto* block = FindBlock(effectId);
    return block == nullptr ? 0 : block->channel[static_cast<size_t>(m_state.currentScene)];
}

float CommandProcessor::StoredValue(int effectId, int paramId, uint32_t channel)
{
    const auto* param = m_catalogue.FindParam(effectId, paramId);
    const float fallback = param == nullptr ? 0.0f : param->DefaultNormalized();
    const auto* block = FindBlock(effectId);
    if (block == nullptr || channel >= kMaxChannels)
        return fallback;
    const auto& values = block->values[channel];
    const auto found = values.find(paramId);
    return found == values.end() ? fallback : found->second;
}

bool CommandProcessor::GridHolds(int effectId) const
{
    return emulator::GridHolds(m_state.working, effectId);
}

bool CommandProcessor::InsertAllowed(int effectId) const
{
    const bool isAmp = effectId == 58 || effectId == 59;
    const bool isNam = effectId == 206 || effectId == 207;
    if (!isAmp && !isNam)
        return true;
    if (m_state.identity.NamSlotCount() == 0)
        return !isNam;
    const int amps = (GridHolds(58) ? 1 : 0) + (GridHolds(59) ? 1 : 0) + (isAmp ? 1 : 0);
    const int nams = (GridHolds(206) ? 1 : 0) + (GridHolds(207) ? 1 : 0) + (isNam ? 1 : 0);
    if (amps > 2 || nams > 2)
        return false;
    return nams == 0 || amps < 2;
}

int CommandProcessor::FreeEffectIdOfType(int blockType) const
{
    const auto ids = EffectIdsOfType(blockType);
    const size_t usable = std::min(ids.size(), static_cast<size_t>(MaxInstancesOfType(blockType)));
    for (size_t i = 0; i < usable; ++i)
        if (IsGridBlock(ids[i]) && !GridHolds(ids[i]) && InsertAllowed(ids[i]))
            return ids[i];
    return -1;
}
}
