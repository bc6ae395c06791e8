/*
 * Keeps the per-preset switch panel in step with the device by polling. RefreshFromDevice, the
 * heartbeat, turns what m_mirror and m_rows report as due into read commands; the replies enter
 * those mirrors through ShowTextReply and ShowIndexReply, and the change reported picks the
 * widgets to redraw. Edits go out as parameter sets through m_conversation. Code that makes the
 * display stale reads nothing itself: it sets m_refreshNeeded to force a full read, and may set
 * m_lastPassMs to 0 so that the next heartbeat does not wait for the interval.
 */
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "appui/PanelCommContext.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"
#include "footctrl/editor/RingPalette.h"

namespace footctrl
{
namespace
{
const juce::Colour kPerPresetFill { 0xFF2A2A2A };
const char* const kPromptTitle = "Corvane";
}

// An operations object passed in is borrowed and wins over the device's own. With neither that nor
// a device, m_operations stays null and the switch menu does nothing.
PPSwitchEditor::PPSwitchEditor(const appui::PanelServices& services, FcOperations* operations)
    : m_conversation(appui::CommContextOf(services)), m_services(services), m_operations(operations)
{
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowTextReply(entry); });
    m_conversation.Replies().getInteger.Register([this](const comm::ParamValueEntry& entry) { ShowIndexReply(entry); });
    // Value lists read again (command 28) go to the effect model.
    if (services.effects != nullptr)
    {
        m_effectLink = std::make_unique<device::EffectModelLink>(*services.effects);
        m_conversation.UseEffectModel(m_effectLink.get());
    }
    if (m_operations == nullptr && services.device != nullptr)
    {
        m_deviceOperations = MakeDeviceOperations(*services.device);
        m_operations = m_deviceOperations.get();
    }
    m_unscaledBounds = UnscaledBounds();
    setBounds(m_unscaledBounds);
    setWantsKeyboardFocus(true);
    addChildComponent(m_parentOverrides);
    addChildComponent(m_parentDefinitions);
    // Switch 0 matches the initial m_currentSwitch; the binding and that field have to change
    // together, as in SelectSwitch.
    m_rows.BindPerPreset(0);
}

PPSwitchEditor::~PPSwitchEditor()
{
    // The device model must not call back into a deleted editor.
    if (m_services.device != nullptr)
        m_services.device->removeChangeListener(this);
}

app::UiPrompts& PPSwitchEditor::Prompts() const
{
    jassert(m_services.prompts != nullptr);
    return *m_services.prompts;
}

void PPSwitchEditor::ShowEditor()
{
    // With -1, NotePreset takes the next preset it sees for the first one, so the device is asked
    // to refresh its block on each showing, even if the preset number is the same as before.
    m_lastPreset = -1;
    m_refreshNeeded = true;
    m_lastPassMs = 0;
    if (m_services.device != nullptr)
        m_services.device->addChangeListener(this);
    FillCategoryLists();
    setVisible(true);
    toFront(true);
}

void PPSwitchEditor::HideEditor()
{
    if (m_services.device != nullptr)
        m_services.device->removeChangeListener(this);
    setVisible(false);
    // The next ShowEditor forces a full read, so nothing is lost by dropping the reads still
    // queued.
    m_conversation.CancelPending();
}

void PPSwitchEditor::NotePreset()
{
    if (m_services.device == nullptr)
        return;
    device::PresetStateBlock preset;
    // This runs on every heartbeat of the shown panel; comparing the numbers keeps the reset
    // command from being sent again while the preset stays the same.
    if (!m_services.device->CurrentPreset().Get(preset) || preset.presetNumber == m_lastPreset)
        return;
    // Another preset: its per-preset block is refreshed on the device and read again.
    const bool first = m_lastPreset < 0;
    m_lastPreset = preset.presetNumber;
    m_services.device->SendResetCommand(fcparam::kPresetFcEffect);
    if (!first)
    {
        // After ShowEditor the full read is already forced. On a later change the mirrors still
        // hold the old preset's values, so they are emptied and the rows bound again to the same
        // switch. m_overridesClipboard is left alone, which lets overrides be copied from one
        // preset to another.
        m_mirror.ForgetPreset();
        m_rows.BindPerPreset(m_currentSwitch);
        m_rowsView.Clear();
        m_refreshNeeded = true;
    }
}

void PPSwitchEditor::RefreshFromDevice(std::uint32_t nowMs, std::uint32_t pollIntervalMs, int queuedRequests,
                                       bool dialogShown)
{
    // A dialog or a hidden panel stops new reads but not the polling at the end of the method, so
    // replies already on their way are still taken in.
    if (isVisible() && !dialogShown)
    {
        NotePreset();
        // An interval of 0 turns the passes off. The unsigned difference stays right when the
        // clock wraps: from 0xFFFFFFF0 to 0x10 it gives 32. With an interval of 100 and a last
        // pass at 1000, 1100 is too early and 1101 is due.
        const bool due = pollIntervalMs != 0 && (m_lastPassMs == 0 || nowMs - m_lastPassMs > pollIntervalMs);
        if (due)
        {
            // 0 is reserved for "no pass yet", so a pass at time 0 is recorded as 1. The time is
            // taken even when the queue turns out too long, which puts the next try a whole
            // interval later.
            m_lastPassMs = nowMs == 0 ? 1 : nowMs;
            if (queuedRequests <= kQueueLimit)
            {
                auto requests = m_mirror.TakeDueRequests(m_viewMode, nowMs, m_refreshNeeded);
                if (m_viewMode == View::Definitions)
                    for (const auto& request : m_rows.TakeDueRequests(
                             nowMs, m_refreshNeeded, m_rowsView.ShownValueRows(true), m_rowsView.ShownValueRows(false)))
                        requests.push_back(request);
                for (const auto& request : requests)
                {
                    // The order matters: a request with both flags set reads the value list, not
                    // the text. With neither flag the value is read by its index.
                    if (request.definition)
                        m_conversation.SendCommand28(request.effectId, request.parameterId);
                    else if (request.text)
                        m_conversation.SendCommand26(request.effectId, request.parameterId);
                    else
                        m_conversation.SendCommand27(request.effectId, request.parameterId);
                }
                // Cleared only when a pass ran: behind a long queue the forced read stays owed to
                // a later heartbeat.
                m_refreshNeeded = false;
            }
            m_conversation.FlushCoalescing();
        }
    }
    if (m_btnPasteAll != nullptr)
        m_btnPasteAll->setEnabled(m_overridesClipboard.has_value());
    m_conversation.PollTransactions();
}

void PPSwitchEditor::SetViewMode(View view)
{
    // Buttons are matched by the enumerator's number, so Overrides has to be 0 and Definitions 1,
    // the order GetPageButton uses.
    for (int i = 0; i < 2; ++i)
        if (auto* button = m_pageButtons[static_cast<size_t>(i)].get())
            button->setToggleState(static_cast<int>(view) == i, juce::dontSendNotification);
    m_parentOverrides.setVisible(view == View::Overrides);
    m_parentDefinitions.setVisible(view == View::Definitions);
    m_viewMode = view;
    m_refreshNeeded = true;
    m_lastPassMs = 0;
    repaint();
}

void PPSwitchEditor::SelectSwitch(int sw)
{
    // Out-of-range numbers are pulled in: 30 selects 23 and -1 selects 0. Other methods rely on
    // this and use m_currentSwitch unchecked.
    m_currentSwitch = juce::jlimit(0, ppparam::kSwitchCount - 1, sw);
    if (auto* button = GetSwitch(m_currentSwitch))
        button->setToggleState(true, juce::dontSendNotification);
    // The rows follow the chosen switch: everything of it is read afresh.
    m_rows.BindPerPreset(m_currentSwitch);
    m_rowsView.Clear();
    m_refreshNeeded = true;
    m_lastPassMs = 0;
    RefreshSwatches();
}

void PPSwitchEditor::SendOverride(int slot, int value)
{
    if (!juce::isPositiveAndBelow(slot, ppparam::kOverrideCount))
        return;
    m_conversation.SetParameter({ fcparam::kPresetFcEffect, static_cast<juce::uint16>(ppparam::Override(slot)),
                                  comm::CommandIds::kSetValue, static_cast<float>(value) },
                                true, nullptr);
}

void PPSwitchEditor::SendRingColour(int ringColour)
{
    m_conversation.SetParameter({ fcparam::kPresetFcEffect,
                                  static_cast<juce::uint16>(ppparam::RingColour(m_currentSwitch)),
                                  comm::CommandIds::kSetValue, static_cast<float>(ringColour) },
                                false, nullptr);
}

void PPSwitchEditor::SendSets(const std::vector<PerPresetSet>& sets)
{
    for (const auto& set : sets)
        m_conversation.SetParameter(
            { fcparam::kPresetFcEffect, set.parameterId, comm::CommandIds::kSetValue, static_cast<float>(set.value) },
            false, nullptr);
}

void PPSwitchEditor::CopyAllOverrides()
{
    auto copied = m_mirror.CopyOverrides();
    if (!copied)
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kPromptTitle,
                              "Not every override has been read from the device yet, so nothing was copied. "
                              "Try again in a moment.",
                              this);
        // Leaving here keeps an earlier copy in the clipboard.
        return;
    }
    m_overridesClipboard = copied;
    if (m_btnPasteAll != nullptr)
        m_btnPasteAll->setEnabled(true);
}

void PPSwitchEditor::PasteAllOverrides()
{
    // With nothing copied the test stops before the question, so no prompt appears.
    if (!m_overridesClipboard
        || !Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, kPromptTitle,
                                  "Are you sure you want to overwrite all the overrides?", "OK", "Cancel", this))
        return;
    SendSets(PerPresetMirror::PasteOverrideSets(*m_overridesClipboard));
}

void PPSwitchEditor::ClearAllOverrides()
{
    if (Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, kPromptTitle,
                              "Are you sure you want to clear all the overrides?", "OK", "Cancel", this))
        SendSets(PerPresetMirror::ClearOverrideSets());
}

void PPSwitchEditor::ShowTextReply(const comm::ParamValueEntry& entry)
{
    // The awaited parameter is forgotten at once, so one paste forces one full read and later
    // replies for the same parameter do not.
    if (entry.effectId == fcparam::kPresetFcEffect && entry.parameterId == m_awaitedPasteParameter)
    {
        m_awaitedPasteParameter = -1;
        m_refreshNeeded = true;
    }
    // Both mirrors get the same reply: m_rows serves the function rows of the switch being edited,
    // m_mirror the captions, rings and overrides of the whole preset. Each reports its own change.
    OnRowReply(m_rows.ApplyTextReply(entry.effectId, entry.parameterId, entry.text));
    Apply(m_mirror.ApplyTextReply(entry.effectId, entry.parameterId, entry.integerValue, entry.text));
}

void PPSwitchEditor::ShowIndexReply(const comm::ParamValueEntry& entry)
{
    OnRowReply(m_rows.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue));
    Apply(m_mirror.ApplyValueReply(entry.effectId, entry.parameterId, entry.integerValue));
}

void PPSwitchEditor::Apply(const PerPresetMirror::Change& change)
{
    using Kind = PerPresetMirror::Change::Kind;
    switch (change.kind)
    {
        case Kind::LayoutName: RefreshLayoutHeader(change.index); break;
        case Kind::OverrideRow: RefreshOverrideRow(change.index); break;
        case Kind::Switch: RefreshSwitch(change.index); break;
        case Kind::None: break;
    }
}

void PPSwitchEditor::RefreshLayoutHeader(int layout)
{
    if (auto* header = GetLayoutHeader(layout))
        header->setText("LAYOUT " + juce::String(layout + 1) + ": " + m_mirror.GetLayoutName(layout).text.trim(),
                        juce::dontSendNotification);
}

void PPSwitchEditor::RefreshOverrideRow(int slot)
{
    if (auto* type = GetRowTypeLabel(slot))
        type->setText(m_mirror.RowTypeText(slot), juce::dontSendNotification);
    const auto& value = m_mirror.GetRow(slot).overrideValue;
    // Until a first reply has come the stored value says nothing about the device, so the row
    // shows no override.
    const int shown = value.replyCount > 0 ? value.value : ppparam::kNoOverride;
    // Item 0 stands for no override, so values move up by one: -1 selects item 0, 0 selects item 1
    // and 23 selects item 24. RowChanged takes the one off again.
    if (auto* chooser = GetOverrideChooser(slot))
        chooser->SetSelectedItemIndex(juce::jlimit(0, ppparam::kSwitchCount, shown + 1), false);
    if (auto* link = GetOverrideLink(slot))
        link->setVisible(shown >= 0);
}

void PPSwitchEditor::RefreshSwitch(int sw)
{
    auto* button = GetSwitch(sw);
    if (button == nullptr)
        return;
    const auto& summary = m_mirror.GetSwitch(sw);
    button->SetCaptions(summary.tapCategory.text, summary.tapFunction.text, summary.holdCategory.text,
                        summary.holdFunction.text);
    // The colour shown is worked out, not just copied: the stored ring colour, the tap category
    // and function and the category defaults go into it. The hold function has no part in it.
    int categoryDefaults[CategoryRingColours::kCount] = {};
    m_rows.GetCategoryColours(categoryDefaults);
    const int shown = PerPresetRingColour(summary.ringColour.value, summary.tapCategory.value,
                                          summary.tapFunction.value, categoryDefaults);
    button->SetRingColour(summary.ringColour.replyCount > 0 ? RingColourOf(shown) : juce::Colours::transparentBlack);
    if (sw == m_currentSwitch)
        RefreshSwatches();
}

void PPSwitchEditor::RefreshSwatches()
{
    const auto& colour = m_mirror.GetSwitch(m_currentSwitch).ringColour;
    // Compares with the stored value, not the colour RefreshSwitch works out, so a switch set to 0
    // (Default) marks the Default swatch whatever colour its ring shows. Before the first reply no
    // swatch is marked.
    for (auto& swatch : m_swatches)
        swatch->setToggleState(colour.replyCount > 0 && swatch->GetRingColour() == colour.value,
                               juce::dontSendNotification);
}

void PPSwitchEditor::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_services.device == nullptr || source != m_services.device)
        return;
    // A preset being changed, reverted or cleared: what is queued would read the old one.
    const auto status = m_services.device->Operations().CurrentStatus(nullptr, nullptr);
    // Passed on whatever the status is: the ends of copies, pastes and clears are handled there,
    // the beginnings of preset changes here.
    OnOperationStatus(status);
    if (status == app::kStatusChangePresetBegin || status == app::kStatusRevertPresetBegin
        || status == app::kStatusClearPresetBegin)
        m_conversation.CancelPending();
}

void PPSwitchEditor::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    RowChanged(widget, ValueChanged);
}

void PPSwitchEditor::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    RowChanged(widget, action);
}

void PPSwitchEditor::RowChanged(LUMEffectParam& widget, ParamChangeCode code)
{
    // The cast gives null for a widget that is not a drop-down. When the function rows answer with
    // a request, the change is theirs and the override choosers are not searched.
    if (const auto request = m_rowsView.RowChangeRequest(dynamic_cast<LUMPaintedDropDown*>(&widget), code))
    {
        m_conversation.SetParameter(request->first, request->second, nullptr);
        return;
    }
    for (int slot = 0; slot < ppparam::kOverrideCount; ++slot)
    {
        auto* chooser = m_overrideChoosers[static_cast<size_t>(slot)].get();
        if (chooser == nullptr || &widget != chooser)
            continue;
        // The inverse of RefreshOverrideRow: item 0 sends -1 and item 24 sends 23. Other codes
        // from a chooser send nothing.
        if (code == ValueChanged)
            SendOverride(slot, chooser->GetChosenIndex() - 1);
        return;
    }
}

PPFootSwitchCtrl* PPSwitchEditor::GetSwitch(int sw) const
{
    // Null for a number out of range and also for a switch not built yet, so callers check the
    // result. The getters by slot and by layout keep the same rule.
    return juce::isPositiveAndBelow(sw, ppparam::kSwitchCount) ? m_switches[static_cast<size_t>(sw)].get() : nullptr;
}

RingSwatch* PPSwitchEditor::GetSwatch(int ringColour) const
{
    for (const auto& swatch : m_swatches)
        if (swatch->GetRingColour() == ringColour)
            return swatch.get();
    return nullptr;
}

LUMPaintedDropDown* PPSwitchEditor::GetOverrideChooser(int slot) const
{
    return juce::isPositiveAndBelow(slot, ppparam::kOverrideCount) ? m_overrideChoosers[static_cast<size_t>(slot)].get()
                                                                   : nullptr;
}

LUMPaintedButton* PPSwitchEditor::GetOverrideLink(int slot) const
{
    return juce::isPositiveAndBelow(slot, ppparam::kOverrideCount) ? m_overrideLinks[static_cast<size_t>(slot)].get()
                                                                   : nullptr;
}

LUMLabelComponent* PPSwitchEditor::GetLayoutHeader(int layout) const
{
    return juce::isPositiveAndBelow(layout, fcparam::kLayoutCount) ? m_layoutHeaders[static_cast<size_t>(layout)].get()
                                                                   : nullptr;
}

LUMLabelComponent* PPSwitchEditor::GetRowTypeLabel(int slot) const
{
    return juce::isPositiveAndBelow(slot, ppparam::kOverrideCount) ? m_rowTypes[static_cast<size_t>(slot)].get()
                                                                   : nullptr;
}

LUMPaintedButton* PPSwitchEditor::GetPageButton(View view) const
{
    return m_pageButtons[view == View::Overrides ? 0 : 1].get();
}

LUMPaintedButton* PPSwitchEditor::GetOverridesButton(const juce::String& name) const
{
    if (name == "btnCopyAll")
        return m_btnCopyAll.get();
    if (name == "btnPasteAll")
        return m_btnPasteAll.get();
    if (name == "btnClearAll")
        return m_btnClearAll.get();
    return nullptr;
}

void PPSwitchEditor::paint(juce::Graphics& g)
{
    g.fillAll(kPerPresetFill);
    // The panels are chosen by m_viewMode, not by which child is visible, which is why SetViewMode
    // has to repaint.
    controls::PaintSkinPanel(g, m_viewMode == View::Overrides ? m_overridesField : m_switchesField);
    controls::PaintSkinPanel(g, m_pageField);
    if (m_viewMode == View::Definitions)
        controls::PaintSkinPanel(g, m_functionsField);
}

bool PPSwitchEditor::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    HideEditor();
    return true;
}

void PPSwitchEditor::ApplyScale(bool apply)
{
    // Stored bounds without a size are replaced by the current ones. The scale is applied as a
    // transform, so the children keep their unscaled coordinates.
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}
}
