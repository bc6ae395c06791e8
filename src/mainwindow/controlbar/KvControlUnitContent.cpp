/*
 * Keeps the bar in step with the device through a repeated Update. Each round first takes a
 * snapshot of the preset state, then refreshes the widgets from it, and finally asks the device
 * for status values that are due. The answers arrive later in the handlers of the base class,
 * which fill the state that following rounds show. The class also swaps the preset and scene
 * fields when the connected unit needs the wide layout.
 */
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/KvGlobalConfiguration.h"
#include "controls/readout/KestrelReadout.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/FloatWord.h"
#include "device/NexoDeviceManager.h"
#include "mainwindow/controlbar/ControlBarWidgets.h"

namespace mainwindow
{
namespace
{
constexpr juce::uint16 kAmpEffectIds[2] = { kestrel::kFirstEffectIdAmplifier, kestrel::kFirstEffectIdAmplifier + 1 };

// Gives the index of the first cell that holds the effect, or -1 if none does; further cells with
// the same ID are not looked at.
int FirstCellOf(const device::PresetStateBlock& block, juce::uint16 effectId)
{
    for (size_t i = 0; i < block.cells.size(); ++i)
        if (block.cells[i].effectId == effectId)
            return static_cast<int>(i);
    return -1;
}
}

// Registers the blocks whose changes make a status value due; PollStatusValues relies on these
// four.
KvControlUnitContent::KvControlUnitContent(const ControlBarLinks& links) : ControlUnitContent(links)
{
    const std::array<juce::uint16, 4> watched { { kAmpEffectIds[0], kAmpEffectIds[1], kestrel::kEffectIdControllers,
                                                  kestrel::kEffectIdGlobal } };
    for (const auto id : watched)
        m_blocks.Add(id);
}

bool KvControlUnitContent::IsCpuWarning(float fraction) const
{
    return IsCpuWarningFraction(fraction);
}

void KvControlUnitContent::ShowCpuInfo()
{
    m_prompts.ShowMessage(app::UiPrompts::Icon::Info, Translate(120), Translate(121), this);
}

void KvControlUnitContent::UpdatePresetNumberText()
{
    if (auto* number = m_tick.presetNumber)
        number->SetText(m_presetValid ? PresetNumberText(m_preset.presetNumber, DisplayOffset(), IsWideUnit(m_facts))
                                      : juce::String());
}

// Rebuilds the four preset and scene fields when the unit turns out to need the other layout. It
// waits for the full device info, and returns early while the layout is unchanged, so repeated
// calls do not destroy fields in use.
void KvControlUnitContent::UpdateDeviceInfo()
{
    ControlUnitContent::UpdateDeviceInfo();
    if (!m_facts.identified || !m_facts.infoKnown)
        return;
    const bool wide = IsWideUnit(m_facts);
    if (wide == m_wideLayout)
        return;
    m_wideLayout = wide;
    // Removing the fields destroys them, so the pointers in m_tick are stale until
    // LookUpTickWidgets has run; nothing in between may use them.
    for (const char* name : { "editPresetNumber", "editPresetName", "editSceneNumber", "editSceneName" })
        m_widgets.RemoveWidget(name);
    // The "markII_" entries are built under the plain field names, so the rest of the code finds
    // them without knowing which layout is shown.
    m_widgets.WalkSkinSection(IsFieldWidgetName, wide ? "markII_" : "");
    LookUpTickWidgets();
    // The rebuilt number field takes its range at once.
    ControlUnitContent::UpdateDeviceInfo();
    UpdatePresetSceneFields();
    // The new fields know nothing of the bar's enabled state, so it is applied once more.
    EnableControls(m_controlsEnabled);
}

bool KvControlUnitContent::IsAnyFieldEditing() const
{
    for (auto* readout : Readouts())
        if (readout->IsEditing())
            return true;
    return false;
}

// One round of the refresh, on the message thread. The preset is taken first because the steps
// after it read m_preset and m_presetValid.
void KvControlUnitContent::Update()
{
    JUCE_ASSERT_MESSAGE_THREAD
    ShowPresetFields(TakePresetStatus());
    // A scene button a click has toggled shows the device's scene again.
    UpdateSceneButtons();
    UpdateToolButtons();
    // The opaque word of the preset state carries the CPU load as the bits of a float, in percent.
    SetCpuLoad(m_presetValid ? comm::WordToFloat(m_preset.opaque) : 0.0f);
    UpdateTempoLamp();
    UpdateAmpInfo();
    UpdateButtonEnabling();
    PollStatusValues();
    m_conversation.PollTransactions();
}

// Fills the fields only when the preset, the display offset, the layout or the editing state has
// changed, or while an editor is open.
void KvControlUnitContent::ShowPresetFields(bool presetChanged)
{
    const FieldLook look { DisplayOffset(), IsWideUnit(m_facts), IsAnyFieldEditing() };
    // A field whose editor was open gets the preset's value back once it closes.
    if (!presetChanged && m_fieldLook == look && !look.editing)
        return;
    m_fieldLook = look;
    UpdatePresetSceneFields();
}

// Copies the device's current preset state into m_preset and returns whether anything to be shown
// has changed. When the state cannot be read, the stored preset is cleared; this returns true
// once, and false for as long as the state stays away.
bool KvControlUnitContent::TakePresetStatus()
{
    device::PresetStateBlock fresh;
    if (m_links.device == nullptr || !m_links.device->CurrentPreset().Get(fresh))
    {
        if (!m_presetValid)
            return false;
        m_presetValid = false;
        ResetAmpTexts();
        m_preset = {};
        return true;
    }

    const std::array<int, 2> positions { { FirstCellOf(fresh, 58), FirstCellOf(fresh, 59) } };
    // This compares only the preset number, the scene and the amp positions. An edit that leaves
    // these alone, such as a new preset name, triggers no new requests.
    const bool unchanged = m_presetValid && fresh.presetNumber == m_preset.presetNumber && fresh.scene == m_preset.scene
                           && positions == m_ampPosition;
    if (!unchanged)
    {
        // Fresh values for the new preset or scene: the amps are reset, the Controllers block's parameter 32 is
        // asked for (command 0 reads the value back, it writes nothing) and the amp types and the tempo are asked
        // for again at the next poll.
        for (size_t i = 0; i < 2; ++i)
            if (positions[i] >= 0)
                m_links.device->SendResetCommand(kAmpEffectIds[i]);
        m_conversation.SetParameter(
            { kestrel::kEffectIdControllers, kTempoParameter, comm::CommandIds::kReadBack, 0.0f }, false, nullptr);
        for (const auto index : { kAmp1Type, kAmp2Type, kTempo })
            m_status[static_cast<size_t>(index)].poll.force = true;
    }

    // Compares the whole state, so a changed name or edited mark still refreshes the fields. It
    // has to come before m_preset is overwritten.
    const bool changed = !m_presetValid || !(fresh == m_preset);
    m_presetValid = true;
    m_preset = fresh;
    m_ampPosition = positions;
    for (size_t i = 0; i < 2; ++i)
    {
        juce::uint32 channel = 0;
        // If the channel cannot be read, the last known one stays.
        if (positions[i] >= 0 && m_links.device->CurrentPreset().GetBlockChannel(kAmpEffectIds[i], channel))
            m_ampChannel[i] = channel;
    }
    return changed;
}

void KvControlUnitContent::UpdateTempoLamp()
{
    if (auto* lamp = m_tick.tempoLamp)
    {
        const bool lit = m_lamp.Update(NowMs(), m_beatPeriodMs);
        if (lamp->isEnabled() != lit)
            lamp->setEnabled(lit);
    }
}

// Buttons are held disabled while a field is being edited or the amp info is open. A button that
// still awaits its panel stays disabled in any case, and setEnabled is called only where the state
// differs.
void KvControlUnitContent::UpdateButtonEnabling()
{
    if (!m_controlsEnabled)
        return;
    const bool enable = !IsAnyFieldEditing() && !(ampInfoShown && ampInfoShown());
    for (const auto& entry : m_tick.controlButtons)
        if (const bool wanted = enable && !entry.awaitsItsPanel; entry.button->isEnabled() != wanted)
            entry.button->setEnabled(wanted);
}

// Asks for the status values that are due, unless there is no preset, no settings or a dialog is
// open.
void KvControlUnitContent::PollStatusValues()
{
    if (!m_presetValid || m_links.settings == nullptr || (isAnyDialogVisible && isAnyDialogVisible()))
        return;
    const auto interval = m_links.settings->m_refreshPeriodsMs[kStatusPollPeriod];
    const auto now = NowMs();
    // A period of 0 turns polling off. The comparison is strict: with a period of 100, a round 100
    // ms after the last still waits and one at 101 ms goes ahead.
    if (interval == 0 || now - m_lastPollMs <= interval)
        return;
    m_lastPollMs = now;

    for (size_t i = 0; i < m_status.size(); ++i)
    {
        auto& poll = m_status[i].poll;
        if (!m_blocks.IsUpdateDue(&poll))
            continue;
        // The force flag is used up by this request; ShowStatusValue raises it again if the tempo
        // could not be worked out.
        poll.force = false;
        // The slot stays pending until StoreStatusReply clears it; the send time is kept beside
        // it.
        poll.state.pending = true;
        poll.state.sentAt = now;
        switch (static_cast<StatusIndex>(i))
        {
            case kAmp1Type: m_conversation.SendCommand26(kestrel::kFirstEffectIdAmplifier, 0); break;
            case kAmp2Type: m_conversation.SendCommand26(kestrel::kFirstEffectIdAmplifier + 1, 0); break;
            case kTempo: m_conversation.SendCommand26(kestrel::kEffectIdControllers, kTempoParameter); break;
            case kDisplayOffset: m_conversation.SendCommand27(kestrel::kEffectIdGlobal, 72); break;
            case kFcBankSize: m_conversation.SendCommand27(kestrel::kEffectIdGlobal, 67); break;
            case kStatusCount: break;
        }
    }
    // This comes after the loop so that both slots on the global block have been tested before its
    // change counts as seen.
    m_blocks.MarkAllSeen();
    m_conversation.QueryBlockValues();
}
}
