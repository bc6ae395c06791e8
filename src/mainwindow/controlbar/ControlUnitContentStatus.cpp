/*
 * Turns the device's state and replies into what the bar shows. The Update methods copy m_facts,
 * m_preset and the amp arrays into widgets, mostly through the pointers in m_tick, and skip a
 * widget the skin did not supply. The Show handlers work the other way: they take a reply, record
 * it in m_status and keep the decoded text, tempo or setting for later updates. UpdateDeviceInfo
 * has to run before device text or number ranges mean anything, as it fills m_facts.
 */
#include "app/KvGlobalConfiguration.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/FloatWord.h"
#include "comm/wire/DeviceNaming.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LUMMeter.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/readout/KestrelReadout.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/ParamDefinition.h"
#include "mainwindow/controlbar/ControlUnitContent.h"
#include "skin/SkinManager.h"

namespace mainwindow
{
namespace
{
const char* const kEmptyPresetName = "<EMPTY>";
}

// The label ends up with the given text, with a description of the identified device, or empty. It
// is empty too when DescribeDeviceModel returns false, because shown is then never assigned.
void ControlUnitContent::SetDeviceText(bool useText, const juce::String& text)
{
    auto* label = Find<juce::Label>("labelConnectedDevice");
    if (label == nullptr)
        return;
    juce::String shown;
    if (useText)
        shown = text;
    else if (m_facts.identified && m_links.device != nullptr)
    {
        juce::String model, firmware;
        const auto& info = m_links.device->Identity().deviceInfo;
        // The device info is passed only once it is known; until then the description has to rest
        // on the firmware data alone.
        if (comm::DescribeDeviceModel(m_links.device->Identity().firmware, model, firmware,
                                      m_facts.infoKnown ? &info : nullptr))
            shown = ConnectedDeviceText(m_links.device->Identity().deviceText.trim(), model, firmware);
    }
    label->setText(shown, juce::dontSendNotification);
}

// Copies the device's identity into m_facts, then derives the label and the number field's range
// from it. It can be called again at any time, for instance after the number field has been
// rebuilt, and does nothing without a device.
void ControlUnitContent::UpdateDeviceInfo()
{
    if (m_links.device == nullptr)
        return;
    const auto& device = *m_links.device;
    const auto& firmware = device.Identity().firmware;
    // The two flags are crossed over: m_facts.identified means that the version is known, while
    // the device's own identified flag becomes m_facts.infoKnown.
    m_facts.identified = device.Identity().versionKnown;
    m_facts.infoKnown = device.Identity().identified;
    m_facts.model = device.GetModelId();
    // Only the low six bits count as the major version, so 0x45 gives 5.
    m_facts.firmwareMajor = static_cast<int>(firmware.major & 0x3Fu);
    m_facts.firmwareMinor = static_cast<int>(firmware.minor);
    m_facts.presetSlots = device.Identity().deviceInfo.MemorySize();
    // The codec keeps its earlier model until the version is known, so an unidentified device does
    // not change how messages are coded.
    if (m_facts.identified)
        m_conversation.GetCodec().model = device.GetModelId();
    SetDeviceText(false, {});

    if (!m_facts.identified)
        return;
    // Preset numbers count from 0 inside and are shifted by the display offset on screen: with 512
    // presets, last is 511, and an offset of 1 lets the field take 1 to 512.
    const int last = PresetCountFor(m_facts) - 1;
    if (auto* number = Find<KestrelReadout>("editPresetNumber"))
    {
        number->numericEntry.rangeCheck = true;
        number->numericEntry.clamp = true;
        number->numericEntry.allowDecimal = false;
        number->numericEntry.minimum = static_cast<float>(DisplayOffset());
        number->numericEntry.maximum = static_cast<float>(last + DisplayOffset());
    }
}

void ControlUnitContent::UpdatePresetNumberText()
{
    if (auto* number = m_tick.presetNumber)
        number->SetText(m_presetValid ? PresetNumberText(m_preset.presetNumber, DisplayOffset(), false)
                                      : juce::String());
}

void ControlUnitContent::UpdatePresetSceneFields()
{
    // Without a valid preset the scene is -1, which also leaves the scene name empty.
    const int scene = m_presetValid ? static_cast<int>(m_preset.scene) : -1;
    const bool edited = m_presetValid && m_preset.edited != 0;
    // A cleared preset's "<EMPTY>" is the device model's word for no name: the field shows it as its placeholder and
    // opens empty, so that what the player types is the whole name.
    const auto presetName =
        m_presetValid && m_preset.presetName.trim() != kEmptyPresetName ? m_preset.presetName : juce::String();
    // The range test guards the array index, as the scene number comes from the device and only
    // eight names are read here.
    const auto sceneName =
        m_presetValid && scene >= 0 && scene < 8 ? m_preset.sceneNames[static_cast<size_t>(scene)] : juce::String();
    UpdatePresetNumberText();
    // A readout whose editor is open keeps what is being typed.
    if (auto* name = m_tick.presetName)
        name->SetText(presetName);
    if (auto* name = m_tick.sceneName)
        name->SetText(sceneName);
    if (auto* number = m_tick.sceneNumber)
        number->SetText(SceneNumberText(scene));
    if (auto* mark = m_tick.editedMark)
        mark->setVisible(edited);
    // For a lamp, enabled means lit.
    if (auto* lamp = m_tick.saveLamp)
        lamp->setEnabled(edited);
}

// Lights the button of the current scene and turns the others off; without a valid preset all of
// them are off. No notification is sent, so that showing the scene is not taken for a click.
void ControlUnitContent::UpdateSceneButtons()
{
    for (int i = 0; i < BarWidgetSet::kSceneButtons; ++i)
        if (auto* button = m_widgets.GetSceneButton(i))
            button->setToggleState(m_presetValid && m_preset.scene == static_cast<juce::uint32>(i),
                                   juce::dontSendNotification);
}

// The plain bar never warns; KvControlUnitContent overrides this with a real threshold test.
bool ControlUnitContent::IsCpuWarning(float) const
{
    return false;
}

void ControlUnitContent::SetCpuLoad(float percent)
{
    // The same load shows the same view: nothing is set again.
    if (percent == m_shownCpuLoad)
        return;
    m_shownCpuLoad = percent;
    // The view takes the load in percent but the warning test takes a fraction, so 80 is passed on
    // as 0.8.
    auto view = CpuViewFor(percent, IsCpuWarning(percent / 100.0f));
    if (auto* label = m_tick.cpuText)
        label->setText(view.text, juce::dontSendNotification);
    if (auto* meter = m_tick.cpuMeter)
    {
        if (meter->GetLevel() != view.meterLevel)
            meter->SetLevel(view.meterLevel);
        meter->setVisible(view.meterVisible);
    }
    if (auto* warning = m_tick.cpuWarning)
        warning->setVisible(view.warningVisible);
    if (auto* info = m_tick.cpuInfo)
        info->setVisible(view.infoVisible);
    if (auto* overload = m_tick.cpuOverload)
        overload->setVisible(false);
}

void ControlUnitContent::UpdateAmpInfo()
{
    for (size_t i = 0; i < 2; ++i)
    {
        auto* label = m_tick.ampInfo[i];
        // The label pointer is part of the comparison, so a label that has been replaced gets its
        // text even when the amp data are unchanged.
        const AmpInfoShown shown { label, m_ampPosition[i] >= 0, m_ampChannel[i], m_ampText[i] };
        if (label == nullptr || shown == m_ampInfoShown[i])
            continue;
        m_ampInfoShown[i] = shown;
        // Amps are counted from 0 in the arrays and from 1 in the text.
        label->setText(AmpInfoText(static_cast<int>(i) + 1, shown.present, shown.channel, shown.type),
                       juce::dontSendNotification);
    }
}

// A position of -1 stands for an amp that is not in the preset. The channels are left alone, and
// the labels change at the next UpdateAmpInfo.
void ControlUnitContent::ResetAmpTexts()
{
    m_ampPosition = { { -1, -1 } };
    m_ampText = {};
}

void ControlUnitContent::UpdateToolButtons()
{
    // The toolPanels callback may be unset; a default state is then used in its place.
    const auto active = ActiveToolButton(toolPanels ? toolPanels() : ToolPanelState {});
    for (const auto& entry : m_tick.toolButtons)
    {
        entry.button->setToggleable(true);
        entry.button->setToggleState(active == entry.name, juce::dontSendNotification);
    }
    if (auto* button = m_tick.blockInfo)
    {
        button->setToggleable(true);
        button->setToggleState(blockInformationShown && blockInformationShown(), juce::dontSendNotification);
    }
}

void ControlUnitContent::ShowBubble(const juce::String& text, juce::Component* target)
{
    if (target == nullptr)
        return;
    const auto& style = m_widgets.GetBubbleStyle();
    juce::AttributedString attributed;
    attributed.append(text, style.font, style.textColour);
    attributed.setJustification(juce::Justification::centred);
    m_bubble.setColour(juce::BubbleComponent::backgroundColourId, style.backgroundColour);
    // The target's bounds are relative to its parent, which need not be the bar, so they are
    // converted from the parent's coordinates before the bubble is placed.
    m_bubble.ShowText(attributed, getLocalArea(target->getParentComponent(), target->getBounds()), style.popTimeMs);
}

void ControlUnitContent::ShowPresetSavedBubble()
{
    ShowBubble(Translate(42), FindWidget("btnSave"));
}

// Closes the request that PollStatusValues marked as pending and keeps the value before this one,
// so that a change can be told from a repeat.
void ControlUnitContent::StoreStatusReply(StatusValue& value, juce::uint32 reply)
{
    value.poll.state.pending = false;
    ++value.replies;
    value.previous = value.current;
    value.current = reply;
}

// Accepts parameter 0 of either amp and the tempo parameter of the Controllers block, and ignores
// other entries. An amp's text is only stored here; UpdateAmpInfo puts it on the label.
void ControlUnitContent::ShowStatusValue(const comm::ParamValueEntry& entry)
{
    // The float's bit pattern is stored, not a rounded number, so that it fits the same 32-bit
    // slots as the integer replies.
    const auto bits = [&entry] { return comm::FloatToWord(entry.value); };
    constexpr auto kFirstAmp = kestrel::kFirstEffectIdAmplifier;
    if ((entry.effectId == kFirstAmp || entry.effectId == kFirstAmp + 1) && entry.parameterId == 0)
    {
        const size_t amp = entry.effectId == kFirstAmp ? 0 : 1;
        StoreStatusReply(m_status[amp], bits());
        m_ampText[amp] = entry.text;
        return;
    }
    if (entry.effectId != kestrel::kEffectIdControllers || entry.parameterId != kTempoParameter)
        return;
    StoreStatusReply(m_status[kTempo], bits());
    // The text of the reply is shown at once, even when the numeric tempo cannot be worked out
    // yet.
    if (auto* field = Find<KestrelReadout>("editTempo"))
        field->SetText(controls::ValuePartOf(entry.text, true));
    // The value is a position in the tempo parameter's range, which the device's definition gives; until the
    // definitions are known the tempo is asked for again at the next poll.
    const auto definition = m_links.effects != nullptr
                                ? m_links.effects->FindParamDef(kestrel::kEffectIdControllers, kTempoParameter)
                                : nullptr;
    const auto range = definition != nullptr ? definition->GetInfo() : effects::ParamInfo {};
    const auto tempo =
        definition != nullptr ? TempoOfReplyValue(entry.value, range.minimum, range.maximum) : std::nullopt;
    if (!tempo.has_value())
    {
        m_status[kTempo].poll.force = true;
        return;
    }
    if (*tempo == m_tempo)
        return;
    // The beat period drives the tempo lamp: 120 gives 60000 / 120 = 500 ms, and 130 gives 461
    // because the division drops the remainder. A tempo of 0 keeps the last period and avoids
    // dividing by zero.
    m_tempo = *tempo;
    if (m_tempo != 0)
        m_beatPeriodMs = 60000 / m_tempo;
}

// Parameters 72 and 67 are the same two that PollStatusValues asks the global block for. Each
// reply is recorded in its status slot and, if there are settings, copied there as well.
void ControlUnitContent::ShowGlobalIndex(const comm::ParamValueEntry& entry)
{
    if (entry.effectId != kestrel::kEffectIdGlobal)
        return;
    const auto value = static_cast<juce::uint32>(entry.integerValue);
    if (entry.parameterId == 72)
    {
        StoreStatusReply(m_status[kDisplayOffset], value);
        // The setting holds 16 bits while the status slot keeps all 32, so only the low half of a
        // larger value would arrive here.
        if (m_links.settings != nullptr)
            m_links.settings->m_presetDisplayOffset = static_cast<juce::uint16>(value);
    }
    else if (entry.parameterId == 67)
    {
        StoreStatusReply(m_status[kFcBankSize], value);
        if (m_links.settings != nullptr)
            m_links.settings->m_fcBankSize = static_cast<juce::uint16>(value);
    }
}
}
