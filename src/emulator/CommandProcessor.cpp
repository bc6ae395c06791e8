/*
 * Sends each command to its handler by a single switch on the command id and returns the handler's
 * reply unchanged. The handlers are built on the same device state. An id without a case gets
 * either a plain acknowledgement or the unknown-command failure, so every path through Handle
 * returns a reply.
 */
#include "emulator/CommandProcessor.h"
#include <set>

namespace emulator
{
namespace
{
// Commands the device accepts without anything for the emulator to keep.
const std::set<uint32_t> kAcknowledgedOnly = { 71, 72, 73 };
}

// The state is kept by reference and must outlive the processor. The members are initialized in
// the order in which the class declares them, whatever the order of this list.
CommandProcessor::CommandProcessor(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_parameters(state, catalogue), m_blocks(state, catalogue), m_modifiers(state, catalogue),
      m_presets(state), m_cabs(state, catalogue), m_grid(state, catalogue)
{
}

DeviceCommand CommandProcessor::Handle(const DeviceCommand& request)
{
    // The cases are not in numeric order (79 follows 81, and 104 follows 132), so look through all
    // of them before adding an id; a second case with the same id does not compile.
    switch (request.commandId)
    {
        case 1: return m_parameters.BlockStateReply(request);
        // Ids that share a handler pass the whole request on, so the handler can still tell them
        // apart by the command id.
        case 10:
        case 11:
        case 12:
        case 13:
        case 15: return m_parameters.StepOrReset(request);
        case 9:
        case 14:
        case 16:
        case 82: return m_parameters.SetValue(request);
        // Commands 18 to 23 act on the scene that is current when the request is handled. Their
        // counterparts 87 to 90 call the same methods, but take the scene from the request's
        // payload.
        case 18: return m_blocks.SetBypass(request, m_state.currentScene);
        case 20: return m_blocks.QueryBypass(request, m_state.currentScene);
        case 22: return m_blocks.SetChannel(request, m_state.currentScene);
        case 23: return m_blocks.QueryChannel(request, m_state.currentScene);
        case 86: return m_parameters.BlockValuesRequest(request);
        case 87: return m_blocks.SetChannel(request, BlockStateCommands::SceneOfPayload(request));
        case 88: return m_blocks.QueryChannel(request, BlockStateCommands::SceneOfPayload(request));
        case 89: return m_blocks.SetBypass(request, BlockStateCommands::SceneOfPayload(request));
        case 90: return m_blocks.QueryBypass(request, BlockStateCommands::SceneOfPayload(request));
        case 0: // a parameter set record that asks for the value back
        case 25:
        case 26:
        case 27: return m_parameters.ReadValue(request);
        case 28: return m_parameters.Definition(request);
        case 31: return m_parameters.ValueString(request);
        case 34: return m_blocks.CurveRevision(request);
        case 35: return m_blocks.CurveData(request);
        case 36: return m_presets.ChangeScene(request);
        case 37: return m_presets.QueryScene(request);
        case 38: return m_presets.SavePreset(request);
        case 39: return m_presets.ChangePreset(request);
        case 40: return m_presets.SetPresetName(request);
        case 42: return m_presets.PresetName(request);
        case 43: return m_presets.SetSceneName(request);
        case 46: return m_presets.CurrentState(request);
        case 48: return m_grid.SetGridPosition(request);
        case 50: return m_grid.InsertBlock(request);
        case 51: return m_grid.DeleteBlock(request);
        case 52: return m_blocks.ResetBlock(request);
        case 53: return m_grid.ConnectCells(request);
        case 54: return m_grid.MoveBlock(request);
        case 56: return m_grid.Availability(request);
        case 57: return m_modifiers.ModifierOf(request);
        case 58: return m_modifiers.CreateModifier(request);
        case 59: return m_modifiers.RemoveModifier(request);
        case 75: return m_cabs.CabName(request);
        case 76: return m_parameters.MeterLevel(request);
        case 78: return m_blocks.CopyChannel(request);
        case 80: return m_cabs.SetToneMatchName(request);
        case 81: return m_cabs.ExportToneMatch(request);
        case 79: return m_presets.CopyScene(request);
        case 114: return m_blocks.LinkGlobal(request);
        case 115: return m_blocks.GlobalLink(request);
        case 122: return m_grid.SwapBlocks(request);
        case 131: return m_presets.SwapScenes(request);
        case 132: return m_blocks.ChangeCounter(request);
        case 104: return m_presets.PresetSummary(request);
        case 135: return m_blocks.SoftResetAmpChannel(request);
        case 136: return m_cabs.NamRecord(request);
        default: break;
    }
    // Reached only by ids without a case, so giving one of these a case above takes it out of this
    // path. The reply has status 0 and repeats the arguments, and the state stays unchanged.
    if (kAcknowledgedOnly.count(request.commandId) != 0)
        return ReplyTo(request);
    return FailureOf(request, status::kUnknownCommand);
}
}
