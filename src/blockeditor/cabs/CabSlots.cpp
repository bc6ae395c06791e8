/*
 * Keeps the cab controls of the Cabinet, IR Player and Tone Match blocks in step with reported
 * values, and runs the cab picker. Reported values enter through OnValue, which first moves an
 * open picker's selection and then updates labels, buttons, curves and dimming by block type.
 * Clicks enter through HandleCabinetControl, which opens the picker or sends a mute value, and a
 * picked cab returns through changeListenerCallback as a bank and a number. ShowCabPicker stores
 * the slot context and effect id that selection and acceptance both rely on until the picker
 * closes.
 */
#include "blockeditor/cabs/CabSlots.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "blockeditor/cabs/CabSlotsEditor.h"
#include "comm/engine/ParamSetRequest.h"
#include "blockeditor/cabs/CabSlotRules.h"
#include "controls/parts/WidgetSlotLocation.h"
#include "controls/parts/WidgetText.h"
#include "device/CabNamesRefresh.h"
#include "device/DeviceOperation.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectManager.h"
#include "paramctrl/widgets/CabNameLabel.h"
#include "controls/graph/CurveGraph.h"
#include "picker/PickerWindow.h"

namespace blockeditor::cabs
{
namespace
{
constexpr int kCabListColourKind = 11;
}

CabSlots::CabSlots(CabSlotsEditor& editor, device::KvDeviceManager* device, effects::EffectManager* effects,
                   const paramctrl::CabPickerSettings* icons)
    : m_editor(editor), m_device(device), m_effects(effects), m_icons(icons)
{
}

CabSlots::~CabSlots()
{
    // The picker was given m_items and m_banks when it was shown, so it is closed before they are
    // cleared.
    ClosePicker(false);
    PickerWindow::ClearPickerItems(m_items, m_banks);
}

void CabSlots::SetPicker(PickerWindow* picker)
{
    // Closes the old picker while m_picker still points to it; afterwards its listener could no
    // longer be removed.
    ClosePicker(false);
    m_picker = picker;
}

// Reads the value for the editor's current channel. A missing effect model or value gives 0, which
// callers cannot tell from a real 0: a mute then reads as CabNormal and a bank as the first one.
int CabSlots::ChannelValueOf(juce::uint16 paramId) const
{
    effects::ChannelParamValue value;
    if (m_effects == nullptr
        || !m_effects->GetChannelValue(m_editor.GetEffectId(), paramId,
                                       static_cast<std::uint32_t>(m_editor.GetChannel()), value))
        return 0;
    return value.integerValue;
}

juce::uint32 CabSlots::CurrentPickerNumber() const
{
    if (!m_pickerContext.hasSlot)
        return 0;
    const auto bank = ChannelValueOf(m_pickerContext.bankParam);
    const auto number = ChannelValueOf(m_pickerContext.numberParam);
    // Packs bank and number into one value: bank 2, number 5 gives 2 * 1024 + 5 = 2053.
    // changeListenerCallback splits a choice the same way, so the two must change together.
    // Negative values count as 0.
    return static_cast<juce::uint32>(juce::jmax(0, bank)) * 1024u + static_cast<juce::uint32>(juce::jmax(0, number));
}

void CabSlots::Send(juce::uint16 paramId, float value)
{
    m_editor.SetParameter({ m_editor.GetEffectId(), paramId, comm::CommandIds::kSetValue, value }, false, nullptr);
}

void CabSlots::OnValue(LUMEffectParam* control, const comm::ParamValueEntry& entry)
{
    if (entry.effectId != m_editor.GetEffectId())
        return;
    // The selection is rebuilt from the effect model and not from the entry, so the model must
    // already hold the new value when OnValue runs. The effect id check leaves a picker alone that
    // was opened for another block.
    if (IsPickerOpen() && m_picker != nullptr && entry.effectId == m_pickerEffectId && m_pickerContext.hasSlot
        && (entry.parameterId == m_pickerContext.bankParam || entry.parameterId == m_pickerContext.numberParam))
        m_picker->SelectCurrentItem(static_cast<int>(CurrentPickerNumber()));
    switch (m_editor.GetBlockType())
    {
        case kestrel::kBlockTypeCabinet: OnCabinetValue(control, entry); break;
        case kestrel::kBlockTypeIrPlayer: OnIrPlayerValue(entry); break;
        case kestrel::kBlockTypeToneMatch: OnToneMatchValue(control, entry); break;
        default: break;
    }
}

// Bank and number arrive as separate replies, so callers pass -1 for the part that the present one
// does not carry.
void CabSlots::SetLabelLocation(juce::uint16 labelParam, int bank, int number)
{
    if (auto* control = m_editor.FindParamControl(m_editor.GetEffectId(), labelParam))
        if (auto* label = control->As<WidgetSlotLocation>())
            label->ShowSlotLocation(bank, number);
}

void CabSlots::OnCabinetValue(LUMEffectParam*, const comm::ParamValueEntry& entry)
{
    const auto id = entry.parameterId;
    const int v = entry.integerValue;
    // The bank, number and mute ids (0 to 3, 4 to 7 and 24 to 27) do not overlap, so at most one
    // of these lookups returns a slot; 0 means no match.
    if (const int slot = CabSlotOfBank(id))
        return SetLabelLocation(CabNameLabelParam(slot), v, -1);
    if (const int slot = CabSlotOfNumber(id))
        return SetLabelLocation(CabNameLabelParam(slot), -1, v);
    if (const int slot = CabSlotOfMute(id))
    {
        const auto effectId = m_editor.GetEffectId();
        // One mute value drives both buttons, so both are set each time: a value of 2 lights solo
        // and also releases mute.
        if (auto* mute = m_editor.FindParamControl(effectId, CabMuteButtonParam(slot)))
            mute->ShowToggleState(v == CabMuted);
        if (auto* solo = m_editor.FindParamControl(effectId, CabSoloButtonParam(slot)))
            solo->ShowToggleState(v == CabSolo);
        const auto curve = static_cast<size_t>(slot - 1);
        // Only a muted slot loses its curve. A solo on another slot dims this slot's controls but
        // leaves its curve shown.
        for (auto* control : m_editor.GetParamControls())
            if (auto* graph = control->As<controls::CurveGraph>(); graph != nullptr && graph->channels[curve].enabled)
                graph->ShowCurve(slot - 1, v != CabMuted);
        DimSlots(slot, v);
        return;
    }
    if (id == kCabinetInputSelect)
        for (int slot = 1; slot <= kCabSlotCount; ++slot)
            if (auto* caption = AsPartOfKind<WidgetText>(
                    m_editor.FindParamControl(m_editor.GetEffectId(), CabCaptionParam(slot)), ParamWidgetKind::Label))
                caption->ShowText(CabSlotCaption(slot, v));
}

void CabSlots::DimSlots(int slot, int mute)
{
    std::array<int, kCabSlotCount> mutes {};
    // The reported slot uses the value from the reply; the other three come from the effect model,
    // since a solo among them affects the result.
    for (int i = 1; i <= kCabSlotCount; ++i)
        mutes[static_cast<size_t>(i - 1)] = i == slot ? mute : ChannelValueOf(CabMuteParam(i));
    // A solo starting or ending changes how every other slot is drawn, not only the replied one.
    for (int i = 1; i <= kCabSlotCount; ++i)
    {
        const auto own = mutes[static_cast<size_t>(i - 1)];
        // Transparency counts the other way round from alpha: 0 becomes 1.0 and 127 becomes about
        // 0.5.
        const float alpha = 1.0f - static_cast<float>(CabSlotTransparency(own, mutes)) / 255.0f;
        for (const auto paramId : CabSlotParams(i))
        {
            juce::Array<LUMEffectParam*> shown;
            m_editor.FindParameterControls(m_editor.GetEffectId(), paramId, shown);
            for (auto* control : shown)
                if (auto* component = ComponentOf(control);
                    component != nullptr && !juce::approximatelyEqual(component->getAlpha(), alpha))
                    component->setAlpha(alpha);
        }
    }
}

void CabSlots::OnIrPlayerValue(const comm::ParamValueEntry& entry)
{
    const auto label = IrPlayerNameLabelOf(entry.parameterId);
    if (label == 0)
        return;
    // Parameter 11 updates label 24 with a bank and parameter 12 updates the same label with a
    // number.
    const bool bank = entry.parameterId == 0 || entry.parameterId == 11;
    SetLabelLocation(label, bank ? entry.integerValue : -1, bank ? -1 : entry.integerValue);
}

void CabSlots::OnToneMatchValue(LUMEffectParam* control, const comm::ParamValueEntry& entry)
{
    if (entry.parameterId == kToneMatchBank)
    {
        // The bank is kept because the export name below is looked up only on a slot reply, with
        // the bank last reported.
        m_toneMatchBank = entry.integerValue;
        SetLabelLocation(kToneMatchCabName, m_toneMatchBank, -1);
        return;
    }
    if (entry.parameterId != kToneMatchSlot)
        return;
    m_toneMatchSlot = entry.integerValue;
    // Slots count from 0 on the device and from 1 on screen, so slot 0 shows as "1".
    if (auto* number = AsPartOfKind<WidgetText>(control, ParamWidgetKind::CabNumber))
        number->ShowText(juce::String(m_toneMatchSlot + 1));
    SetLabelLocation(kToneMatchCabName, -1, m_toneMatchSlot);

    // The export name follows the destination's cab until the user types another name.
    auto* nameReadout = m_editor.FindParamControl(m_editor.GetEffectId(), kToneMatchExportName);
    if (!IsWidgetKind(nameReadout, ParamWidgetKind::Readout) || m_device == nullptr)
        return;
    juce::String shown;
    nameReadout->GetValueFieldText(shown);
    if (shown.isNotEmpty() && shown != m_toneMatchShownName)
        return;
    juce::String name;
    juce::uint32 type = 0;
    if (!m_device->GetCabBankInfo(static_cast<juce::uint32>(m_toneMatchBank), m_toneMatchSlot, name, type))
        return;
    // Remembering the filled-in name lets the next slot reply recognise the field as untouched and
    // replace it.
    m_toneMatchShownName = name;
    nameReadout->SetValue(0, 0, name);
}

void CabSlots::HandleCabinetControl(LUMEffectParam* control)
{
    // Ids 65280 to 65283 open the picker. The rest go on to the button code, where labels and
    // captions (65284 to 65291) drop out at the latest in CabButtonValue.
    if (control == nullptr || control->paramId < 65280 || control->paramId > 65299)
        return;
    if (control->paramId <= 65283)
        return ShowCabPicker(control->paramId);
    auto* button = dynamic_cast<juce::Button*>(ComponentOf(control));
    if (button == nullptr)
        return;
    // The button shows the slot's state as the device reported it; a click asks for the other state. A button
    // that toggles itself on a click shows that already.
    const bool on = button->getClickingTogglesState() ? button->getToggleState() : !button->getToggleState();
    float value = 0.0f;
    // The control's own id only says which button it is: 65293 switched on yields 1.0. The value
    // itself is sent to the parameter in secondaryParamId.
    if (CabButtonValue(control->paramId, on, value))
        Send(control->secondaryParamId, value);
}

void CabSlots::ShowCabPicker(juce::uint16 paramId)
{
    if (m_picker == nullptr)
        return;
    const bool fw17 = m_device != nullptr && m_device->Features().SupportsFw17A();
    m_pickerContext = CabPickerContextFor(m_editor.GetBlockType(), paramId, fw17);
    m_pickerEffectId = m_editor.GetEffectId();
    // Needs m_pickerContext from above, as CurrentPickerNumber reads the bank and number
    // parameters from it.
    const auto current = CurrentPickerNumber();

    CabDeviceFacts facts;
    if (m_device != nullptr)
    {
        facts.user2Present = m_device->IsCabBankPresent(device::CAB_BANK_USER_2);
        facts.largeMemory = m_device->Features().SupportsFw17LargeMemory();
        facts.fw1701 = m_device->Features().SupportsFw1701();
    }
    CabNameSource names;
    if (m_device != nullptr)
        names = [device = m_device](juce::uint32 bank, juce::StringArray& n, juce::Array<juce::uint32>& t,
                                    juce::Array<juce::uint16>& l) { return device->GetCabNames(bank, n, t, l); };
    BuildCabPickerItems(PlanCabBanks(m_pickerContext.flags, facts), names, current, m_icons, m_items, m_banks);

    m_picker->Show(this, m_items, m_banks, static_cast<int>(current), false, m_pickerSearchText);
    // Tone Match offers no factory banks, so its picker comes without the manage button.
    m_picker->ShowManageButton(m_pickerContext.flags.factory);
    m_picker->SetColorAssignment(true, kCabListColourKind);
    m_picker->ShowColumnDividers(true);
    m_picker->SetQuickJumpVisible(true);
    m_picker->SetSearchPlaceholder("Search cabs");
    m_picker->SetPinned(m_pickerPinned);
    m_pickerParam = paramId;
    // The pinned state and search text are restored once, after a reopen that kept them; resetting
    // them here makes the next ordinary opening start unpinned and with an empty search.
    m_pickerPinned = false;
    m_pickerSearchText.clear();
}

void CabSlots::ClosePicker(bool keepState)
{
    if (!IsPickerOpen())
        return;
    // Marked closed before the picker is touched, so a change message or a second call arriving
    // during Close() returns at once.
    m_pickerParam = kNoPickerParam;
    if (m_picker == nullptr)
        return;
    if (keepState)
    {
        // Read before Close(), for the ShowCabPicker call that ReopenPicker makes next.
        m_pickerPinned = m_picker->IsPinned();
        m_pickerSearchText = m_picker->GetSearchText();
    }
    m_picker->removeChangeListener(this);
    m_picker->Close();
}

void CabSlots::ReopenPicker(bool keepState)
{
    if (!IsPickerOpen())
        return;
    // Copied first, because ClosePicker resets m_pickerParam.
    const auto paramId = m_pickerParam;
    ClosePicker(keepState);
    ShowCabPicker(paramId);
}

void CabSlots::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_picker == nullptr || source != m_picker || !IsPickerOpen())
        return;
    int number = 0;
    switch (m_picker->GetSelectedItem(number))
    {
        case PickerCancelled: ClosePicker(false); break;
        case PickerAccepted:
            // If the editor has moved to another effect since the picker opened, the choice is
            // dropped and the picker just closes, so the cab is not written to the wrong block.
            if (m_pickerContext.hasSlot && m_pickerEffectId == m_editor.GetEffectId())
            {
                // Undoes the packing of CurrentPickerNumber: 2053 gives bank 2053 >> 10 = 2 and
                // number 2053 & 1023 = 5.
                const auto location = static_cast<juce::uint32>(juce::jmax(0, number));
                Send(m_pickerContext.bankParam, static_cast<float>(location >> 10));
                Send(m_pickerContext.numberParam, static_cast<float>(location & 1023u));
                // A pinned picker stays open after sending, so several cabs can be tried in turn.
                if (m_picker->IsPinned())
                    break;
            }
            ClosePicker(false);
            break;
        case PickerRefresh: device::StartCabNamesRefresh(m_device, device::kCabJobUserAndScratchpad); break;
        case PickerManage:
            ClosePicker(false);
            m_editor.PerformCommand(kManageCabsCommand);
            break;
        case PickerUndecided:
        default: break;
    }
}
}
