/*
 * Expands one action on a special control into plain parameter sets, sent through
 * ParamActionsEditor. Target ids mostly come from a fixed first id plus an index, and an action id
 * outside its range sends nothing. The scene and scale actions copy a value held by the effect
 * model, while the device name comes from the control's text. Only tap learning keeps state
 * between calls, in m_tapLearner.
 */
#include "blockeditor/paramactions/ParamActions.h"
#include "comm/wire/BlockTypeIds.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/PresetHeader.h"
#include "blockeditor/paramactions/ParamActionsEditor.h"
#include "comm/wire/CommandIds.h"
#include "blockeditor/ParamSending.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "device/DeviceOperation.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"

namespace blockeditor
{
namespace specialparams
{
namespace
{
constexpr juce::uint16 kDeviceNameParam = 1334;
constexpr int kDeviceNameLength = 32;
constexpr juce::uint8 kNameCommitFunction = comm::FN_TUNER_STATE;
constexpr juce::uint8 kNameCommitBody = 0x1B;
constexpr juce::uint16 kFirstSceneValue = 72;
constexpr juce::uint16 kFirstSceneSetAll = 65520;
constexpr juce::uint16 kPresetFcEffect = kestrel::kEffectIdPresetFc;
constexpr juce::uint16 kFirstFcMode = 1285;
constexpr juce::uint16 kLastFcMode = 1332;
constexpr juce::uint16 kFcReset = 65520;
constexpr juce::uint16 kFcAllOn = 65521;
constexpr juce::uint16 kFcAllOff = 65522;
constexpr juce::uint16 kMidiSendMessage = 256;
constexpr juce::uint16 kFirstMidiTestRow = 258;
constexpr juce::uint16 kScaleSetAll = 65520;
constexpr juce::uint16 kScaleValueAll = 65521;
constexpr juce::uint16 kFirstCustomShift = 902;
constexpr juce::uint16 kLastCustomShift = 1285;
}
}

ParamActions::ParamActions(ParamActionsEditor& editor) : m_editor(editor) {}

void ParamActions::SendDeviceName(LUMEffectParam* control)
{
    using namespace specialparams;
    if (!IsWidgetKind(control, ParamWidgetKind::Readout))
        return;
    juce::String text;
    control->GetValueFieldText(text);
    text = text.trim();
    const auto effectId = m_editor.GetEffectId();
    // Each character is a parameter of its own. For "Ab", 1334 gets 65, 1335 gets 98 and 1336 to
    // 1365 get 0, which clears the rest of a longer earlier name. Text past 32 characters is cut
    // off.
    for (int i = 0; i < kDeviceNameLength; ++i)
        m_editor.SendPlain(effectId, static_cast<juce::uint16>(kDeviceNameParam + i), comm::CommandIds::kSetValue,
                           i < text.length() ? static_cast<float>(text[i]) : 0.0f);
    // A second pass, so that the first read-back is sent only after the last character was
    // written.
    for (int i = 0; i < kDeviceNameLength; ++i)
        m_editor.SendPlain(effectId, static_cast<juce::uint16>(kDeviceNameParam + i), comm::CommandIds::kReadBack,
                           0.0f);
    if (auto* device = m_editor.GetServices().device)
    {
        // A name query that is already running is not started a second time; the commit below is
        // sent either way.
        if (!device->Operations().IsRunning(device::OP_QUERY_DEVICE_NAME))
            device->Operations().Start(&device->Operations().Get(device::OP_QUERY_DEVICE_NAME));
        juce::MidiMessage commit;
        comm::BuildSysExMessage(commit, kNameCommitFunction, &kNameCommitBody, 1, m_editor.GetCodec().model);
        m_editor.SendMessage(commit);
    }
}

void ParamActions::TapLearn(bool reset)
{
    // Either call returns a value for each of the ten time parameters, so the device's whole set
    // is rewritten on every tap and no time of an earlier sequence is left over.
    const auto sets = reset ? m_tapLearner.Reset() : m_tapLearner.Tap(m_editor.ClockMs());
    for (const auto& set : sets)
        m_editor.SendPlain(m_editor.GetEffectId(), set.paramId, comm::CommandIds::kSetValue, set.seconds);
}

void ParamActions::SetSceneValuesAll(int paramId)
{
    using namespace specialparams;
    // The id selects the row: 65520 gives n = 1 and 65523 gives n = 4.
    const int n = paramId - (kFirstSceneSetAll - 1);
    if (n < 1 || n > 4)
        return;
    float value = 0.0f;
    effects::ChannelParamValue stored;
    const auto effectId = m_editor.GetEffectId();
    auto* effectModel = m_editor.GetServices().effects;
    // Row n takes its value from parameter 65523 + n in the block's current channel, so n = 2
    // reads 65525. If nothing is stored there, 0.0 is sent to the scenes.
    if (effectModel != nullptr
        && effectModel->GetChannelValue(effectId, static_cast<std::uint32_t>(65523 + n),
                                        static_cast<std::uint32_t>(m_editor.CurrentChannelOf(effectId)), stored))
        value = stored.value;
    // Rows lie eight ids apart: n = 1 starts at 72 and n = 2 at 80.
    for (int s = 0; s < PresetHeader::kSceneCount; ++s)
        m_editor.SendPlain(effectId, static_cast<juce::uint16>(kFirstSceneValue + 8 * (n - 1) + s),
                           comm::CommandIds::kSetValue, value);
}

void ParamActions::SetPresetFcModesAll(int paramId)
{
    using namespace specialparams;
    juce::uint32 command = comm::CommandIds::kSetValue;
    float value = 0.0f;
    switch (paramId)
    {
        // The reset differs by its command, not its value: the 0.0 sent along is just the initial
        // value from above.
        case kFcReset: command = comm::CommandIds::kResetValue; break;
        // "All on" writes 0.0 and "all off" 1.0: the device's switch-mode encoding.
        case kFcAllOn: value = 0.0f; break;
        case kFcAllOff: value = 1.0f; break;
        default: return;
    }
    // Both ends are included, which makes 48 sets, from 1285 to 1332.
    for (auto p = kFirstFcMode; p <= kLastFcMode; ++p)
        m_editor.SendPlain(kPresetFcEffect, p, command, value);
}

void ParamActions::SendMidiBlockTest(LUMEffectParam* control)
{
    using namespace specialparams;
    if (control == nullptr)
        return;
    // The row number travels as the value of one shared parameter: a control with id 260 presses
    // 256 with 2.0. The subtraction is done in int so that ids below 258 turn negative and fail
    // the range check.
    const int k = static_cast<int>(control->paramId) - kFirstMidiTestRow;
    if (k >= 0 && k < 8)
        m_editor.SendPlain(m_editor.GetEffectId(), kMidiSendMessage, comm::CommandIds::kPressAction,
                           static_cast<float>(k));
}

void ParamActions::HandleGlobalScaleParam(juce::uint16 paramId)
{
    using namespace specialparams;
    auto* effectModel = m_editor.GetServices().effects;
    if (paramId != kScaleSetAll || effectModel == nullptr)
        return;
    effects::ChannelParamValue stored;
    // Unlike SetSceneValuesAll, a missing value ends the action here, so the shifts aren't
    // overwritten with zeros.
    if (!effectModel->GetChannelValue(1, kScaleValueAll, 0, stored))
        return;
    // The ids come from the page's controls, so a shift without a control on the page is not
    // written.
    for (auto* control : m_editor.GetParamControls())
        if (control->paramId >= kFirstCustomShift && control->paramId <= kLastCustomShift)
            m_editor.SendPlain(1, control->paramId, comm::CommandIds::kSetValue, stored.value);
}
}
