/*
 * Adds the cabinet, scale, batch and action-button behaviour of one device family to the shared
 * block editor. SelectBlock replaces the page when the edited block changes; parameter replies
 * then reach ReactToValue, which adjusts dependent controls and, on scene MIDI pages, moves
 * controls to the current scene's parameters. Blocks with moved controls gather in a list that
 * ReadMovedBlocks works off once the replies are taken. The batch setter is made on first use and
 * works through a device link and a picker route owned here, so it has to be released before them.
 */
#include "blockeditor/KvEffectEditorContent.h"
#include "app/UiPrompts.h"
#include "app/NexoGlobalConfiguration.h"
#include "blockeditor/DependentControls.h"
#include "blockeditor/DeviceBlockRules.h"
#include "blockeditor/ParamSending.h"
#include "blockeditor/UnknownParameters.h"
#include "blockeditor/cabs/CabSlotRules.h"
#include "blockeditor/cabs/CabSlots.h"
#include "blockeditor/globalscale/ScaleFlow.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/multiset/BatchLinks.h"
#include "blockeditor/multiset/ControlMenu.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "controls/parts/WidgetFillColour.h"
#include "controls/parts/WidgetLevels.h"
#include "controls/parts/WidgetNamMetadata.h"
#include "controls/parts/WidgetText.h"
#include "device/CabNamesRefresh.h"
#include "device/KvDeviceManager.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/ParamBatchSetter.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "naminstall/NamInfoRecords.h"
#include "controls/graph/CurveGraph.h"
#include "picker/PickerWindow.h"

namespace blockeditor
{
namespace kveditor
{
namespace
{
constexpr juce::uint16 kZeroEq = 65520;
// Shares its number with kZeroEq. The two do not clash because the control hooks test for one and
// HandleActionButton for the other.
constexpr juce::uint16 kToneMatchStartBoth = 65520;
constexpr juce::uint16 kToneMatchName = 65521;
constexpr juce::uint16 kToneMatchExport = 65522;
constexpr int kToneMatchNameLength = 32;
// The range holds 384 ids, which is 32 scales of 12 shifts: scale 0 starts at 902 and scale 31 at
// 1274, ending at 1285.
constexpr juce::uint16 kFirstCustomShift = 902;
constexpr juce::uint16 kLastCustomShift = 1285;
const juce::Colour kCurrentSceneColour { 0xFF00CCFF };
const juce::Colour kOtherSceneColour { 0xFF888888 };

void SetComponentShown(LUMEffectParam* control, bool shown)
{
    if (auto* component = ComponentOf(control))
        component->setVisible(shown);
}

void SetComponentEnabled(LUMEffectParam* control, bool enabled)
{
    if (auto* component = ComponentOf(control))
        SetControlEnabled(*component, enabled);
}
}
}

KvEffectEditorContent::KvEffectEditorContent(const EditorServices& services) : EffectEditorContent(services)
{
    // Reading waits for this callback, so a block with several moved controls is read once, not
    // once per control.
    m_conversation.Replies().repliesTaken.Register([this] { ReadMovedBlocks(); });
    const auto* icons = services.controls != nullptr && services.controls->hasCabPickerSettings
                            ? &services.controls->cabPickerSettings
                            : nullptr;
    // The cast gives null when the device is missing or of another kind, and the slots are made
    // all the same; later code uses m_cabSlots without a null check.
    m_cabSlots = std::make_unique<cabs::CabSlots>(*this, dynamic_cast<device::KvDeviceManager*>(services.device),
                                                  services.effects, icons);
    Attachments().Parts().cabSlots = m_cabSlots.get();
}

KvEffectEditorContent::~KvEffectEditorContent()
{
    // The plain pointer lent to the attachments is withdrawn before its object goes. The setter is
    // released ahead of the picker route and device link, whose raw pointers it was given.
    Attachments().Parts().cabSlots = nullptr;
    m_batchSetter.reset();
    m_batchPicker.reset();
    m_batchDevice.reset();
    m_cabSlots.reset();
}

void KvEffectEditorContent::SetSharedPicker(PickerWindow* picker)
{
    // The setter was given the old picker's route, so both are dropped and BatchSetter builds them
    // again when next asked. The device link does not depend on the picker and stays.
    m_batchSetter.reset();
    m_batchPicker.reset();
    m_sharedPicker = picker;
    m_cabSlots->SetPicker(picker);
}

// True means the action was dealt with here. A null control, a scale action from a parameter other
// than the scale menu, and the actions listed at the end of the switch give false.
bool KvEffectEditorContent::HandleEditorAction(LUMEffectParam* control, PseudoAction action)
{
    if (control == nullptr)
        return false;
    switch (action)
    {
        case PseudoAction::CabHook: m_cabSlots->HandleCabinetControl(control); return true;
        case PseudoAction::CabPicker: m_cabSlots->ShowCabPicker(control->paramId); return true;
        case PseudoAction::GlobalScale:
        {
            if (control->paramId != globalscale::kScaleMenuParam)
                return false;
            globalscale::ScaleFlowLinks links;
            jassert(m_services.prompts != nullptr);
            links.prompts = m_services.prompts;
            links.settings = m_services.settings;
            links.owner = this;
            links.controls = GetParamControls();
            if (m_services.device != nullptr)
            {
                const auto& firmware = m_services.device->Identity().firmware;
                links.device = { m_services.device->GetModelId(), static_cast<int>(firmware.major),
                                 static_cast<int>(firmware.minor) };
            }
            // The custom scale is read from block 1, channel 0, whichever block is being edited.
            // If it cannot be read, scaleIndex keeps its default.
            effects::ChannelParamValue scale;
            if (m_services.effects != nullptr
                && m_services.effects->GetChannelValue(1, globalscale::kCustomScaleParam, 0, scale))
                links.scaleIndex = scale.integerValue;
            // Changes made in the scale menu go to block 1 as well, through the editor's normal
            // parameter path.
            links.send = [this](juce::uint16 paramId, float value) {
                SetParameter({ 1, paramId, comm::CommandIds::kSetValue, value }, false, nullptr);
            };
            globalscale::ShowScaleMenu(links, control->AsComponent());
            return true;
        }
        case PseudoAction::None:
        case PseudoAction::AmpHook:
        case PseudoAction::GraphicEqHook:
        case PseudoAction::TapLearn:
        case PseudoAction::TapLearnReset:
        case PseudoAction::SceneValuesAll:
        case PseudoAction::PresetFcModesAll:
        case PseudoAction::ActionButton:
        case PseudoAction::MidiBlockTest: break;
    }
    return false;
}

// Returns null without a device. A missing picker is no obstacle: the setter is then made with a
// null route. The result stays owned here and is valid until SetSharedPicker or the destructor
// drops it, so callers should ask again instead of keeping it.
device::ParamBatchSetter* KvEffectEditorContent::BatchSetter()
{
    if (m_batchSetter != nullptr)
        return m_batchSetter.get();
    if (m_services.device == nullptr)
        return nullptr;
    jassert(m_services.prompts != nullptr);
    auto& prompts = *m_services.prompts;
    const int offset = m_services.settings != nullptr ? m_services.settings->m_presetDisplayOffset : 0;
    if (m_batchDevice == nullptr)
        m_batchDevice = std::make_unique<multiset::DeviceBatchLink>(*m_services.device, prompts, offset);
    if (m_batchPicker == nullptr && m_sharedPicker != nullptr)
        m_batchPicker = std::make_unique<multiset::PickerPresetRoute>(*m_sharedPicker);
    m_batchSetter = std::make_unique<device::ParamBatchSetter>(m_batchDevice.get(), m_batchPicker.get(), offset);
    return m_batchSetter.get();
}

void KvEffectEditorContent::ShowControlMenu(LUMEffectParam* control)
{
    multiset::ControlMenuLinks links;
    jassert(m_services.prompts != nullptr);
    links.prompts = m_services.prompts;
    links.device = m_services.device;
    links.effects = m_services.effects;
    links.effectId = GetEffectId();
    links.editModifier = [this](LUMEffectParam* target) { GetModifierShortcuts().EditControlModifier(target); };
    // Passed as a function so that the setter is built only if the menu needs it.
    links.batchSetter = [this] { return BatchSetter(); };
    device::PresetStateBlock preset;
    // Counts as edited only when the device's current preset can be read and its edited flag is
    // set; without a device the answer is no.
    links.presetEdited =
        m_services.device != nullptr && m_services.device->CurrentPreset().Get(preset) && preset.edited != 0;
    multiset::ShowControlMenu(links, control, juce::ModifierKeys::currentModifiers.isShiftDown());
}

// A change of block rebuilds the page; selecting the same block again skips that and only
// refreshes the library, requests values if asked to, and repaints. Id 0 means no block and leaves
// the page empty.
void KvEffectEditorContent::SelectBlock(juce::uint16 effectId, bool requestValues)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (effectId != m_effectId)
    {
        // The picker belongs to the block being left, so it is closed while that block's page
        // still stands.
        m_cabSlots->ClosePicker(false);
        TearDownPage();
        SetEditedBlock(effectId);
        const auto* info = effects::FindBlockTypeInfo(static_cast<int>(m_blockType));
        // Model 16 stands in when there is no device, so that the type parameters can still be
        // worked out.
        const auto model = m_services.device != nullptr ? m_services.device->GetModelId() : juce::uint8(16);
        const auto types = TypeParametersFor(effectId, static_cast<int>(m_blockType),
                                             info != nullptr ? info->typeParam : -1, model, Firmware());
        m_typeParamId = types.typeParamId;
        m_typeSelectorParamId = types.selectorParamId;
        ShareEditedBlock();
        ClearBlockInfo();
        if (effectId == 0)
        {
            HideTabButtons();
            // 0xFFFF records that no block has been refreshed, and the early return skips page
            // building, the library and the value request.
            m_refreshedEffectId = 0xFFFF;
            repaint();
            return;
        }
        m_refreshedEffectId = effectId;
        // The block and channel are recorded before the page is built, so they describe what the
        // new page shows.
        m_refreshedChannel = GetChannel();
        ResetBuiltPage();
        UpdatePageTabs();

        const auto* settings = dynamic_cast<const app::NexoGlobalConfiguration*>(m_services.settings);
        // Settings of another type, or none, count as a yes; only an explicit choice in this
        // configuration turns the refresh off.
        const bool refreshNames = settings == nullptr || settings->m_refreshScratchpads;
        if (static_cast<int>(m_blockType) == kestrel::kBlockTypeCabinet && refreshNames)
            device::StartCabNamesRefresh(m_services.device, device::kCabJobScratchpadOnly);
    }
    if (effectId != 0)
        if (auto* library = GetLibrary())
        {
            // Runs for an unchanged block too. The page is looked up here, after any rebuild, and
            // the library stays hidden when there is no page.
            library->UpdateVisibility(effectId, GetPage() != nullptr && GetPage()->showBlockLibrary);
            library->RefillLibraryDropDown();
        }
    if (effectId != 0 && requestValues)
        RequestPageValues();
    repaint();
}

// Adds the bank and number parameters of each cabinet slot, so that they are held even when the
// page has no control for them. Ids already in the list are not added twice.
void KvEffectEditorContent::AddHeldParameters(std::vector<juce::uint16>& ids) const
{
    if (static_cast<int>(m_blockType) != kestrel::kBlockTypeCabinet)
        return;
    for (int slot = 1; slot <= cabs::kCabSlotCount; ++slot)
        for (const auto id : { cabs::CabBankParam(slot), cabs::CabNumberParam(slot) })
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
}

void KvEffectEditorContent::CabNamesChanged(bool imported)
{
    // The cab number lists name the cabs of their banks: they take the device's new names.
    for (const auto bank : CabBankParams(static_cast<int>(m_blockType)))
        UpdateDependentControls(bank);
    m_cabSlots->ReopenPicker(!imported);
    // An import may have changed the cab in use, so the values are read again, not just the names.
    if (imported)
        RefreshCabAfterImport();
}

void KvEffectEditorContent::RefreshCabAfterImport()
{
    // An unset isAnyDialogVisible counts as no dialog. While a dialog covers the editor no values
    // are requested.
    const bool covered = isAnyDialogVisible && isAnyDialogVisible();
    if (static_cast<int>(m_blockType) == kestrel::kBlockTypeCabinet && !covered)
        RequestPageValues();
}

void KvEffectEditorContent::GetPageName(const effects::EffectPage* page, juce::String& name) const
{
    if (page == nullptr)
    {
        name.clear();
        return;
    }
    // The firmware rule changes only the name handed out; the page's own name stays as it is.
    name = AmpFirstPageIsTone(Firmware(), static_cast<int>(m_blockType), page->pageNumber) ? juce::String("Tone")
                                                                                           : page->name;
}

// ---------------------------------------------------------------- page reactions

int KvEffectEditorContent::CurrentScene() const
{
    return m_services.device != nullptr ? static_cast<int>(m_services.device->CurrentPreset().Scene()) : 0;
}

// Reads the value held by the effect manager for the block's current channel and asks the device
// for nothing. When it returns false, out must not be used.
bool KvEffectEditorContent::ValueOf(juce::uint16 effectId, juce::uint16 paramId, effects::ChannelParamValue& out) const
{
    return m_services.effects != nullptr
           && m_services.effects->GetChannelValue(effectId, paramId,
                                                  static_cast<std::uint32_t>(CurrentChannelOf(effectId)), out);
}

void KvEffectEditorContent::SetShown(juce::uint16 paramId, bool shown)
{
    kveditor::SetComponentShown(FindParamControl(m_effectId, paramId), shown);
}

void KvEffectEditorContent::SetEnabled(juce::uint16 paramId, bool enabled)
{
    kveditor::SetComponentEnabled(FindParamControl(m_effectId, paramId), enabled);
}

void KvEffectEditorContent::ReactToValue(LUMEffectParam* control, const comm::ParamValueEntry& reply)
{
    // The reaction runs first, while the control still has the parameter id the reply was for;
    // FollowCurrentScene may then change it.
    ReactToReply(control, reply);
    if (static_cast<int>(m_blockType) == kestrel::kBlockTypeSceneMidi)
        FollowCurrentScene(control, reply);
}

void KvEffectEditorContent::ReactToReply(LUMEffectParam* control, const comm::ParamValueEntry& reply)
{
    const auto firmwareMajor = Firmware().major;
    const auto p = reply.parameterId;
    const int index = reply.integerValue;
    effects::ChannelParamValue value;
    // Both the page's block type and the type of the block that answered decide the reaction,
    // since a page can receive values of another block.
    switch (ReactionTo(static_cast<int>(m_blockType), effects::EffectIdToBlockType(reply.effectId), p, firmwareMajor))
    {
        case PageReaction::None: break;
        case PageReaction::CustomScale:
        {
            if (control == nullptr || index < 0)
                break;
            int k = 0;
            for (auto* shift : GetParamControls())
                if (shift->paramId >= kveditor::kFirstCustomShift && shift->paramId <= kveditor::kLastCustomShift)
                {
                    // Shift controls take consecutive ids in page order. With scale 2 the first
                    // becomes 902 + 24 = 926 and the second 927. This relies on a page having no
                    // more than 12 of them, or they would run into the next scale.
                    shift->paramId = static_cast<juce::uint16>(kveditor::kFirstCustomShift + 12 * index + k++);
                    // The old request was for the previous id; clearing it lets the value of the
                    // new one be asked for.
                    shift->valueRequest.Clear();
                }
            break;
        }
        case PageReaction::ModifierLabel:
        {
            LUMEffectParam* target = nullptr;
            // The label hangs on parameter 0 but its text also depends on 8 and 9, so an answer
            // for either of these redraws the control of parameter 0.
            if (p == 8 || p == 9)
                target = FindParamControl(reply.effectId, 0);
            else if (p == 0)
            {
                // A nonzero parameter 0 also needs 8 and 9. Their answers come back through the
                // branch above and complete the label.
                if (index != 0)
                {
                    m_conversation.SendCommand27(reply.effectId, 8);
                    m_conversation.SendCommand27(reply.effectId, 9);
                }
                target = control;
            }
            juce::String text;
            if (auto* label = AsPartOfKind<WidgetText>(target, ParamWidgetKind::Label);
                label != nullptr && m_services.effects != nullptr
                && m_services.effects->FormatValue(reply.effectId, nullptr, text))
                label->ShowText(text);
            break;
        }
        case PageReaction::PeqBand5Type:
            // Type 2 uses control 31 in place of 14 and 9; any other type swaps them back. Band 1
            // below does the same with 30 against 10 and 5.
            SetShown(31, index == 2);
            SetShown(14, index != 2);
            SetShown(9, index != 2);
            break;
        case PageReaction::PeqBand1Type:
            SetShown(30, index == 2);
            SetShown(10, index != 2);
            SetShown(5, index != 2);
            break;
        case PageReaction::AmpAutoSpeaker: SetEnabled(128, index == 0); break;
        case PageReaction::AmpMonitorMeter:
            // The meter shows the inverse square root, so a reply of 4 gives 0.5. Zero and
            // negative values are left out because they have no such result.
            if (auto* meter = AsPart<WidgetLevels>(control); meter != nullptr && reply.value > 0.0f)
                meter->ShowLevel(1.0f / std::sqrt(reply.value));
            break;
        case PageReaction::AmpPresence:
        {
            // The outcome depends on the stored value of parameter 24, not on the reply. Page 0 is
            // left alone.
            if (GetPage() == nullptr || GetPage()->pageNumber == 0 || !ValueOf(m_effectId, 24, value))
                break;
            // Up to firmware major 15 one knob serves both roles and is renamed; later firmware
            // has two controls, 20 and 133, of which one is shown.
            if (firmwareMajor <= 15)
            {
                if (IsWidgetKind(control, ParamWidgetKind::Knob))
                {
                    control->displayName = value.integerValue == 0 ? "High Cut" : "Presence";
                    control->UpdateNameLabel();
                }
            }
            else
            {
                SetShown(20, value.integerValue != 0);
                SetShown(133, value.integerValue == 0);
            }
            break;
        }
        case PageReaction::ListText:
            // A list whose reply carries no text has nothing to choose from and is disabled until
            // a text arrives.
            if (IsWidgetKind(control, ParamWidgetKind::DropDown))
                kveditor::SetComponentEnabled(control, reply.text.isNotEmpty());
            break;
        case PageReaction::PitchFormant:
        {
            auto* knob = FindParamControl(m_effectId, 115);
            if (!IsWidgetKind(knob, ParamWidgetKind::Knob) || !ValueOf(m_effectId, 114, value))
                break;
            // With parameter 114 at 0 the knob has no meaning: it loses its unit, reads N/A and is
            // disabled.
            if (value.integerValue == 0)
            {
                knob->SetUnit(0);
                if (auto* text = knob->As<WidgetText>())
                    text->ShowText("N/A");
            }
            knob->AsComponent()->setEnabled(value.integerValue != 0);
            break;
        }
        case PageReaction::InputImpedance:
            // Value 0 without a text is not enough to show, so parameter 4 is asked for again with
            // command 26.
            if (index == 0 && reply.text.isEmpty())
                m_conversation.SendCommand26(reply.effectId, 4);
            break;
        case PageReaction::OutputSceneLevel:
            // Scene levels start at parameter 18, so parameter 20 belongs to scene 2 and is
            // highlighted when that scene is current.
            if (auto* slider = AsPart<WidgetFillColour>(FindParamControl(m_effectId, p)))
                slider->ShowFillColour(static_cast<int>(p) - 18 == CurrentScene() ? kveditor::kCurrentSceneColour
                                                                                  : kveditor::kOtherSceneColour);
            break;
        case PageReaction::LooperPlay:
            // Only the first graph on the page follows the play state; the trim labels below use
            // the same rule.
            for (auto* graphControl : GetParamControls())
                if (auto* graph = graphControl->As<controls::CurveGraph>())
                {
                    graph->SetCurveParam(0, index != 0);
                    break;
                }
            break;
        case PageReaction::LooperUndo:
            if (IsWidgetKind(control, ParamWidgetKind::Toggle) && ValueOf(m_effectId, 9, value))
            {
                control->displayName = value.integerValue != 0 ? "Undo" : "Erase";
                control->UpdateNameLabel();
            }
            break;
        case PageReaction::LooperThreshold:
            if (auto* meter = AsPart<WidgetLevels>(FindParamControl(m_effectId, 22)))
                meter->ShowMarkerLevel(reply.value);
            break;
        case PageReaction::LooperTrim:
            for (auto* graphControl : GetParamControls())
                if (auto* graph = graphControl->As<controls::CurveGraph>())
                {
                    if (p == 16)
                        graph->SetMarkerLabelA(reply.value);
                    else
                        graph->SetMarkerLabelB(reply.value);
                    break;
                }
            break;
        case PageReaction::SceneMidiRow:
        {
            // A type list is read as its index (command 27), whose reply carries no float value: either tells a
            // command that has a type.
            const bool on = reply.value != 0.0f || index > 0;
            // Parameter p packs scene and row as 8 * scene + row, and the row's other fields sit
            // at fixed distances. For p = 19, scene 2 row 3, these are 83 and 211, the field for
            // type 1 alone is 147, and the row's control outside the scene grid is 258 + 3 = 261,
            // touched only while scene 2 is current.
            SetEnabled(static_cast<juce::uint16>(p + 64), on);
            SetEnabled(static_cast<juce::uint16>(p + 192), on);
            if (p / 8 == CurrentScene())
                SetEnabled(static_cast<juce::uint16>(258 + (p & 7)), on);
            SetEnabled(static_cast<juce::uint16>(p + 128), index == 1);
            break;
        }
        case PageReaction::SceneMidiNumber:
            if (auto* readout = AsPartOfKind<WidgetText>(control, ParamWidgetKind::TextReadout))
                readout->ShowText(juce::String(index));
            break;
        case PageReaction::NamModel:
            // The metadata views bound to the model slot show the metadata of the model it names.
            if (auto* view = AsPart<WidgetNamMetadata>(control))
                view->ShowNamMetadata(LUM_NAM::NamMetadataOfSlot(device::NamOf(m_services.device), index), reply.text);
            break;
    }
}

// Scene MIDI rows show the current scene: a control of another scene's row moves to the current one, and its
// block is read again after the next poll.
void KvEffectEditorContent::FollowCurrentScene(LUMEffectParam* control, const comm::ParamValueEntry& reply)
{
    // Ids from 256 up are not laid out by scene and stay where they are.
    if (control == nullptr || control->paramId >= 256)
        return;
    // Keeps the group of 64 and the row within the scene, and drops the scene. Id 83 gives 64 + 3
    // = 67, and in scene 5 the control moves to 40 + 67 = 107.
    const int base = (control->paramId & ~63) + (control->paramId & 7);
    const auto q = static_cast<juce::uint16>(8 * CurrentScene() + base);
    // A reply that is already for the current scene ends the move, so the block read that follows
    // does not start another one.
    if (q == reply.parameterId)
        return;
    control->paramId = q;
    control->valueRequest.Clear();
    m_pendingBlockRefresh.addIfNotAlreadyThere(reply.effectId);
}

void KvEffectEditorContent::ReadMovedBlocks()
{
    if (m_pendingBlockRefresh.isEmpty())
        return;
    if (m_services.device != nullptr)
        for (const auto id : m_pendingBlockRefresh)
            m_conversation.RequestBlockData(id);
    // Cleared even without a device, so that stale blocks are not read later.
    m_pendingBlockRefresh.clear();
    m_pendingBlockRefresh.minimiseStorageOverheads();
}

// ---------------------------------------------------------------- pseudo-controls

void KvEffectEditorContent::ControlHookA(LUMEffectParam* control)
{
    if (control == nullptr || control->paramId != kveditor::kZeroEq)
        return;
    // Resets the eight parameters 55 to 62 with one message each. ControlHookC does the same for
    // the ten parameters 0 to 9.
    for (juce::uint16 p = 55; p <= 62; ++p)
        SendPlain(m_effectId, p, comm::CommandIds::kResetValue, 1.0f);
}

void KvEffectEditorContent::ControlHookC(LUMEffectParam* control)
{
    if (control == nullptr || control->paramId != kveditor::kZeroEq)
        return;
    for (juce::uint16 p = 0; p <= 9; ++p)
        SendPlain(m_effectId, p, comm::CommandIds::kResetValue, 1.0f);
}

void KvEffectEditorContent::HandleActionButton(LUMEffectParam* control)
{
    if (control == nullptr)
        return;
    switch (control->paramId)
    {
        case kveditor::kToneMatchStartBoth:
            SendPlain(m_effectId, 2, comm::CommandIds::kSetValue, 1.0f);
            SendPlain(m_effectId, 3, comm::CommandIds::kSetValue, 1.0f);
            break;
        case kveditor::kToneMatchName:
            // Only a readout can supply the typed name. Trailing spaces are cut because
            // SendNameCommand80 pads the name itself.
            if (control->WidgetKind() == ParamWidgetKind::Readout)
            {
                juce::String text;
                control->GetValueFieldText(text);
                SendNameCommand80(text.trimEnd());
                m_toneMatchNameEdited = true;
            }
            break;
        case kveditor::kToneMatchExport:
        {
            jassert(m_services.prompts != nullptr);
            auto& prompts = *m_services.prompts;
            const auto message = "Do you want to overwrite the following cab?\n" + m_toneMatchBankText + ": "
                                 + m_toneMatchSlotText + " : " + m_toneMatchCabName;
            // The export overwrites a cab on the device, so nothing is sent unless the player
            // agrees.
            if (!prompts.AskOkCancel(app::UiPrompts::Icon::Warning, "Confirm ToneMatch Export", message, "Yes", "No",
                                     this))
                break;
            SendCommandMessage(comm::CommandIds::kToneMatchExport, nullptr, 0);
            // The export changes a stored cab, so the names are fetched again after the command
            // has been sent.
            device::StartCabNamesRefresh(m_services.device, device::kCabJobUserAndScratchpad);
            break;
        }
        default: break;
    }
}

// The name goes out as exactly 32 characters: a longer one is cut and a shorter one filled with
// spaces, so "Lead" is followed by 28 of them. Each character keeps only its low seven bits, which
// turns é (0xE9) into i (0x69).
void KvEffectEditorContent::SendNameCommand80(const juce::String& name)
{
    std::array<juce::uint8, kveditor::kToneMatchNameLength> bytes;
    bytes.fill(' ');
    for (int i = 0; i < juce::jmin(name.length(), kveditor::kToneMatchNameLength); ++i)
        bytes[static_cast<size_t>(i)] = static_cast<juce::uint8>(static_cast<juce::uint32>(name[i]) & 0x7F);
    SendCommandMessage(comm::CommandIds::kToneMatchName, bytes.data(), kveditor::kToneMatchNameLength);
}

// The caller must keep to the limits asserted here, since the asserts vanish in release builds and
// the payload is copied into the record by length. A null payload is allowed only with length 0.
void KvEffectEditorContent::SendCommandMessage(juce::uint32 command, const juce::uint8* payload, juce::uint32 length)
{
    jassert(command <= 0xFFFF);
    jassert(length <= comm::kMaxCommandPayload);
    jassert(payload != nullptr || length == 0);
    comm::CommandRecord record;
    // The command number is translated for the codec's model, so callers pass the same id for each
    // device.
    record.commandId = comm::SameId(static_cast<juce::uint16>(command)).For(GetCodec().model);
    record.payloadLength = length;
    for (juce::uint32 i = 0; i < length && payload != nullptr; ++i)
        record.payload[i] = payload[i];
    juce::MidiMessage message;
    // If the record cannot be encoded, nothing is sent and the caller is not told.
    if (comm::EncodeCommandMessage(GetCodec(), message, record))
        SendMessage(message);
}
}
