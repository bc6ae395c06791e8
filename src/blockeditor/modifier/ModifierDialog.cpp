/*
 * Shows a modal-looking panel that edits the modifier attached to one parameter of a block, and
 * keeps it in step with the device. Show stores the target and builds the controls from the skin
 * and effect layouts; Visit, called regularly, sends the due reads and collects replies, which
 * come back through the handlers set in RegisterReplies. m_modifierId ties it together: it is 0
 * until the device reports a modifier for the target, and choosing a source before then is parked
 * in m_pendingSet. User edits go out through SetParameter, and closing destroys the controls but
 * keeps the dialog itself for the next Show.
 */
#include "blockeditor/modifier/ModifierDialog.h"
#include "app/GuardedXml.h"
#include "appui/PanelCommContext.h"
#include "comm/wire/BlockTypeIds.h"
#include "blockeditor/ParamSender.h"
#include "blockeditor/ValueRules.h"
#include "blockeditor/requests/BindingReads.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "controls/knobs/KnobMaths.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/parts/WidgetEntryLock.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "controls/graph/CurveGraph.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"

namespace blockeditor
{
namespace modifierdialog
{
namespace
{
// Unscaled size of the whole dialog, including the dimmed area around the panel. The panel's own
// size comes from the skin, with the default panel size as a fallback.
constexpr int kDialogWidth = 1280;
constexpr int kDialogHeight = 932;
constexpr int kTitleHeight = 28;
constexpr int kDefaultPanelWidth = 760;
constexpr int kDefaultPanelHeight = 408;
const char* const kMinMaxTooltip = "Min and Max can not be edited through direct entry.\nTheir range of values are "
                                   "determined by the parameter being modified.\n\nPlease use the knob below to "
                                   "change the value.";

WireValue DialogWireValue(LUMEffectParam& control)
{
    return WireValueOf(control.GetWireValue());
}

// A section heading names the first parameter of its section but shows only its own text: it takes no value and
// asks for none.
bool ShowsValue(const LUMEffectParam* control)
{
    jassert(control != nullptr);
    return control->WidgetKind() != ParamWidgetKind::Label;
}
}
}

ModifierDialog::ModifierDialog(const EditorServices& services)
    : m_conversation(appui::CommContextOf(services)), m_services(services)
{
    // The conversation gets a plain pointer to the link, so the dialog owns the link as a member.
    // Without an effect manager the conversation runs with no effect model.
    if (services.effects != nullptr)
    {
        m_effectLink = std::make_unique<device::EffectModelLink>(*services.effects);
        m_conversation.UseEffectModel(m_effectLink.get());
    }
    m_unscaledBounds = { 0, 0, modifierdialog::kDialogWidth, modifierdialog::kDialogHeight };
    setBounds(m_unscaledBounds);
    setWantsKeyboardFocus(false);
    setComponentID("modifier.dialog");
    RegisterReplies();
    ReadSkin();
    ReadPageLayouts(m_services.skin, m_pageLayouts);
    setVisible(false);
}

ModifierDialog::~ModifierDialog()
{
    // Controls hold this dialog as their listener, so they are unbound and freed while it is still
    // whole.
    DestroyControls();
    if (m_closeButton != nullptr)
        m_closeButton->removeListener(this);
}

void ModifierDialog::ReadSkin()
{
    const auto* section = m_services.skin != nullptr ? m_services.skin->FindSection("ModifierDialog") : nullptr;
    if (section == nullptr)
        return;
    int w = section->getIntAttribute("width");
    int h = section->getIntAttribute("height");
    // One missing dimension replaces both: a skin with a width of 900 and no height gives 760 by
    // 408.
    if (w == 0 || h == 0)
    {
        w = modifierdialog::kDefaultPanelWidth;
        h = modifierdialog::kDefaultPanelHeight;
    }
    // Centres the panel in the dialog. With the default size it starts at 640 - 380 = 260 and 466
    // - 204 = 262.
    m_panelBounds = { modifierdialog::kDialogWidth / 2 - w / 2, modifierdialog::kDialogHeight / 2 - h / 2, w, h };
    // Leaves a frame of one pixel at the left, right and bottom and 27 pixels at the top for the
    // title. The default panel gives an inner area at 261, 289 of 758 by 380, ending one pixel
    // short of the panel's lower right corner.
    m_innerBounds = { m_panelBounds.getX() + 1, m_panelBounds.getY() + 27, w - 2, h - 28 };

    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "btnClose")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(m_services.skin, widget, props);
            m_closeButton = CreateDrawableButton(props);
            // Skin positions are relative to the panel, while child components are placed in the
            // dialog's coordinates.
            m_closeButton->setTopLeftPosition(m_panelBounds.getX() + widget->getIntAttribute("positionX"),
                                              m_panelBounds.getY() + widget->getIntAttribute("positionY"));
            m_closeButton->addListener(this);
            m_closeButton->setWantsKeyboardFocus(false);
            addAndMakeVisible(*m_closeButton);
        }
        else if (name == "labelTitle")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_services.skin, widget, props);
            m_titleLabel = controls::CreateLabel(props);
            // The title spans the full panel width whatever position the skin gives the label.
            m_titleLabel->setBounds(m_panelBounds.getX(), m_panelBounds.getY(), m_panelBounds.getWidth(),
                                    modifierdialog::kTitleHeight);
            m_titleLabel->setWantsKeyboardFocus(false);
            // Clicks on the title fall through to the dialog, whose mouseDown ignores them as
            // being inside the panel.
            m_titleLabel->setInterceptsMouseClicks(false, false);
            addAndMakeVisible(*m_titleLabel);
        }
    }
}

int ModifierDialog::GetState() const
{
    JUCE_ASSERT_MESSAGE_THREAD
    return m_state;
}

void ModifierDialog::SetStateAndAnnounce(int state)
{
    // Set before the announcement because JUCE delivers change messages later and merges pending
    // ones. A listener therefore has to read GetState, and may see only the last of two quick
    // changes.
    m_state = state;
    sendChangeMessage();
}

juce::uint32 ModifierDialog::NowMs() const
{
    // Cut to 32 bits, so the time wraps to 0 after about 49.7 days of milliseconds.
    const auto& clock = m_services.clock != nullptr ? *m_services.clock : app::Clock::System();
    return static_cast<juce::uint32>(clock.NowMs());
}

// Resets everything left from an earlier opening before building for the new target. The state is
// announced last, when the controls exist and are numbered.
void ModifierDialog::Show(juce::uint8 model, juce::uint16 effectId, juce::uint16 paramId, const juce::String& title)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // A dialog shown again drops the controls of its earlier opening.
    DestroyControls();
    m_conversation.CancelPending();
    // Must be set before anything is sent, since SendCommandMessage translates command ids for
    // this model.
    m_conversation.GetCodec().model = model;
    m_targetEffectId = effectId;
    m_targetParamId = paramId;
    // No modifier is known yet; TakeModifier fills this in from the device's report.
    m_modifierId = 0;
    // kNoParamId marks the pending set as empty; the other fields then mean nothing.
    m_pendingSet = { 0, kNoParamId, 0, 0.0f };
    if (m_titleLabel != nullptr)
        m_titleLabel->setText(title, juce::dontSendNotification);
    m_polls = {};
    m_valuesChanged = false;

    // The channel parameter's upper limit follows the target block, so a block with 4 channels
    // gives a maximum of 4. This is done before BuildControls, so the definition is already
    // adjusted when the controls are created. Without a matching block state the definition keeps
    // the maximum it had.
    device::BlockStateRecord state;
    if (m_services.device != nullptr && m_services.effects != nullptr
        && m_services.device->CurrentPreset().GetBlockState(effectId, state) && state.EffectId() == effectId)
        if (auto definition = m_services.effects->FindParamDef(kFirstModifierId, kChannelParam))
        {
            auto info = definition->GetInfo();
            info.maximum = static_cast<float>(state.ChannelCount());
            definition->SetInfo(info);
        }

    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);
    // JUCE expects a component to be showing before it grabs the focus; a visible dialog inside a
    // hidden parent is not.
    if (isShowing())
        grabKeyboardFocus();
    BuildControls();
    NumberControls();
    // The source starts at 0 to match the unknown modifier, until the device reports a value.
    if (auto* source = FindControl(kSourceParam))
        source->SetValue(0, 0, {});
    SetStateAndAnnounce(Shown);
}

// Creates the controls of the modifier block's layout page. Each missing piece, be it a service,
// variant, page or page layout, ends the build early and leaves the panel without controls.
void ModifierDialog::BuildControls()
{
    const auto* layouts = m_services.layouts;
    if (layouts == nullptr || m_services.controls == nullptr)
        return;
    const auto* layout = layouts->FindEffectLayout(kestrel::kBlockTypeModifier);
    const auto* variant = effects::EffectLayoutManager::FindVariant(layout, {});
    if (variant == nullptr)
        return;
    effects::FirmwareVersion firmware;
    if (m_services.device != nullptr)
        firmware = effects::FirmwareVersion::FromDevice(m_services.device->Identity().firmware.major,
                                                        m_services.device->Identity().firmware.minor);
    // Takes the first page numbered 0 that applies to the connected firmware. Without a device the
    // default firmware version is what the pages and entries are tested against.
    const effects::EffectPage* page = nullptr;
    for (const auto& candidate : variant->pages)
        if (candidate != nullptr && candidate->pageNumber == 0 && candidate->AppliesTo(firmware))
        {
            page = candidate.get();
            break;
        }
    if (page == nullptr)
        return;
    // The search runs through to the end, so among layouts with the same id the last one is used.
    const paramctrl::KvPageLayout* pageLayout = nullptr;
    for (const auto& candidate : m_pageLayouts)
        if (static_cast<int>(candidate->layoutId) == page->layout)
            pageLayout = candidate.get();
    if (pageLayout == nullptr)
        return;
    int order = 1;
    // The placed pieces (section captions, the graph) are known by their names, the controls by their parameter.
    for (const auto* list : { &page->controls, &page->parameterControls })
        for (const auto& entry : *list)
            if (entry != nullptr && entry->AppliesTo(firmware))
                AddControl(m_services.controls->CreateParameterCtrl(kFirstModifierId, entry.get(), pageLayout, false),
                           *pageLayout, order,
                           list == &page->controls ? "modifier." + entry->name.toLowerCase()
                                                   : "modifier.param." + juce::String(entry->parameterId));
}

// Takes ownership of a created control, hooks it to the dialog and places it; a null control is
// skipped and uses up no focus number.
void ModifierDialog::AddControl(std::unique_ptr<LUMEffectParam> created, const paramctrl::KvPageLayout&, int& order,
                                const juce::String& componentId)
{
    if (created == nullptr)
        return;
    // From here the dialog owns the raw pointer held in m_controls, and DestroyControls has to
    // delete it.
    auto* control = created.release();
    control->BindListener(this);
    m_controls.add(control);
    control->TakeZoom(m_scale);
    if (auto* component = control->AsComponent())
    {
        component->setComponentID(componentId);
        component->setExplicitFocusOrder(order++);
        // Layout positions count from below the title bar. In a default panel at 260, 262 a
        // control at 10, 20 moves to 270, 310.
        component->setTopLeftPosition(component->getX() + m_panelBounds.getX(),
                                      component->getY() + m_panelBounds.getY() + modifierdialog::kTitleHeight);
        addAndMakeVisible(*component);
    }
    // Only controls that offer WidgetEntryLock can be locked; others with these ids are left as
    // they are.
    if (control->paramId == kMinParam || control->paramId == kMaxParam)
        if (auto* field = control->As<WidgetEntryLock>())
            field->LockValueField(modifierdialog::kMinMaxTooltip);
}

void ModifierDialog::NumberControls()
{
    // Numbering starts at 1 because JUCE treats an explicit focus order of 0 as not set.
    int order = 1;
    juce::Component* focus = nullptr;
    for (auto* control : m_controls)
        if (auto* component = control->AsComponent())
        {
            component->setExplicitFocusOrder(order++);
            // Graphs and captions keep their place in the order but are passed over for the first
            // focus.
            if (focus == nullptr && control->WidgetKind() != ParamWidgetKind::Graph
                && control->WidgetKind() != ParamWidgetKind::Label)
                focus = component;
        }
    if (focus != nullptr && focus->isShowing() && focus->getWantsKeyboardFocus())
        focus->grabKeyboardFocus();
}

// Takes each control out of use step by step: its value editor is closed, the listener cleared,
// the component removed from the dialog, and only then is the control deleted. Pointers obtained
// earlier from FindControl are invalid afterwards.
void ModifierDialog::DestroyControls()
{
    for (auto* control : m_controls)
    {
        control->CloseValueEditor();
        control->BindListener(nullptr);
        if (auto* component = control->AsComponent())
            removeChildComponent(component);
        delete control;
    }
    m_controls.clearQuick();
    m_controls.minimiseStorageOverheads();
}

// Hides the dialog and frees its controls. The conversation is left running: Visit still collects
// replies for a hidden dialog, and the next Show cancels whatever is pending.
void ModifierDialog::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    setWantsKeyboardFocus(false);
    setVisible(false);
    DestroyControls();
    SetStateAndAnnounce(Closed);
}

// Returns the first control for the parameter that shows a value, or null. Captions are skipped
// because they can carry the same parameter id and would otherwise hide the real control behind
// them.
LUMEffectParam* ModifierDialog::FindControl(juce::uint16 paramId) const
{
    for (auto* control : m_controls)
        if (control->paramId == paramId && modifierdialog::ShowsValue(control))
            return control;
    return nullptr;
}

// Guards each user way of closing, so that a click outside, Escape or the close button does not
// throw away a value being typed.
bool ModifierDialog::AnyControlEditing() const
{
    for (auto* control : m_controls)
        if (control->IsValueEditorOpen())
            return true;
    return false;
}

void ModifierDialog::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    // Black at about half opacity dims what lies behind the dialog.
    g.fillAll(juce::Colour(0x7F000000));
    g.setColour(juce::Colour(0xFF444444));
    g.fillRoundedRectangle(m_panelBounds.toFloat(), 6.0f);
    g.setColour(juce::Colour(0xFF2D2D2D));
    g.fillRoundedRectangle(m_innerBounds.toFloat(), 6.0f);
    // Squares off the upper corners of the inner area where it meets the title bar; the lower
    // corners stay rounded.
    g.fillRect(m_innerBounds.withHeight(100));
}

void ModifierDialog::mouseDown(const juce::MouseEvent& e)
{
    if (m_panelBounds.contains(e.getPosition()))
        return;
    if (!AnyControlEditing())
        CloseDialog();
}

bool ModifierDialog::keyPressed(const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    if (!AnyControlEditing())
        CloseDialog();
    // Escape counts as handled even when an open value editor keeps the dialog from closing, so it
    // does not travel on to the parent.
    return true;
}

void ModifierDialog::buttonClicked(juce::Button* button)
{
    // The close button is not part of m_controls, so it survives the close that its own click
    // starts.
    if (button == m_closeButton.get() && !AnyControlEditing())
        CloseDialog();
}

void ModifierDialog::ApplyScale(bool apply)
{
    skin::LUMResizableComponent::ApplyScale(apply);
    if (m_closeButton != nullptr)
    {
        // The button does not pick up the dialog's scale by itself; it has to be handed over
        // before the button applies it.
        m_closeButton->m_scale = m_scale;
        m_closeButton->ApplyScale(false);
    }
}

// ---------------------------------------------------------------- user changes

void ModifierDialog::ParamValueChanged(LUMEffectParam& control, const ParamWireValue&)
{
    if (control.paramId == kNoParamId)
        return;
    SendControlValue(control);
    // Remembered so that ShowValue fetches the curves again, as an edit may have changed their
    // shape.
    m_valuesChanged = true;
}

void ModifierDialog::ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t)
{
    const auto paramId = control.paramId;
    if (paramId == kNoParamId)
        return;
    // Until a modifier is reported, actions are addressed to the first modifier id.
    const auto target = m_modifierId != 0 ? m_modifierId : kFirstModifierId;
    switch (action)
    {
        case StepUp: SetParameter({ target, paramId, comm::CommandIds::kStepUpShift, 0.0f }, true, nullptr); break;
        case StepUpAlternate: SetParameter({ target, paramId, comm::CommandIds::kStepUp, 0.0f }, true, nullptr); break;
        case StepDown: SetParameter({ target, paramId, comm::CommandIds::kStepDownShift, 0.0f }, true, nullptr); break;
        case StepDownAlternate:
            SetParameter({ target, paramId, comm::CommandIds::kStepDown, 0.0f }, true, nullptr);
            break;
        case DoubleClick: SetParameter({ target, paramId, comm::CommandIds::kResetValue, 0.0f }, false, nullptr); break;
        case ValueTyped: SendTypedValue(control); break;
        // These actions change no value here, so they return before the curves are marked for a
        // refresh.
        case EditCancelled:
        case Activated:
        case ButtonClicked:
        case ValueChanged:
        case ModifierRequested:
        case SecondaryClicked:
        case PickerAction:
        case ContextMenuRequested:
        default: return;
    }
    m_valuesChanged = true;
}

void ModifierDialog::SendControlValue(LUMEffectParam& control)
{
    const auto wire = modifierdialog::DialogWireValue(control);
    SetParameter({ m_modifierId, control.paramId, wire.command, wire.value }, true, nullptr);
}

// Converts a typed number from display units to the device's by dividing by the definition's
// scale: with a scale of 100, a typed 50 is sent as 0.5. A missing definition or a scale of 0
// sends the number as typed.
void ModifierDialog::SendTypedValue(LUMEffectParam& control)
{
    auto value = control.GetNumericValue();
    const auto id = m_modifierId != 0 ? m_modifierId : kFirstModifierId;
    if (const auto definition =
            m_services.effects != nullptr ? m_services.effects->FindParamDef(id, control.paramId) : nullptr)
        if (const auto scale = definition->GetInfo().third; scale != 0.0f)
            value /= scale;
    SetParameter({ m_modifierId, control.paramId, comm::CommandIds::kSetValue, value }, false, nullptr);
}

// Passes ordinary parameters straight on, but treats the source specially because it decides
// whether the modifier exists. A source of 0 removes the modifier, another source updates an
// existing one, and without one the target parameter is first assigned a modifier. Source changes
// go out without the undo manager.
void ModifierDialog::SetParameter(const comm::ParamSetRequest& request, bool coalesce, juce::UndoManager* undoManager)
{
    if (request.parameterId != kSourceParam)
        return m_conversation.SetParameter(request, coalesce, undoManager);
    const bool none = request.value == 0.0f; // a NaN counts as a source
    if (none)
    {
        // With no modifier there is nothing to remove.
        if (m_modifierId == 0)
            return;
        auto set = request;
        // The request may carry 0 or the first modifier's id, so the reported id is put in.
        set.effectId = m_modifierId;
        m_conversation.SetParameter(set, coalesce, nullptr);
        SendCommandMessage(comm::CommandIds::kRemoveModifier, m_modifierId, 0);
        return;
    }
    if (m_modifierId != 0)
    {
        auto set = request;
        set.effectId = m_modifierId;
        return m_conversation.SetParameter(set, coalesce, nullptr);
    }
    // The device creates the modifier first; the source goes out once it has reported it.
    SendCommandMessage(comm::CommandIds::kAssignModifier, m_targetEffectId, m_targetParamId);
    // The effect id is filled in by TakeModifier. A second choice made before the report replaces
    // this one, so only the latest source is sent.
    m_pendingSet = request;
}

void ModifierDialog::SendCommandMessage(juce::uint32 command, juce::uint32 arg1, juce::uint32 arg2)
{
    // The record's command id has 16 bits, and a larger value would lose its upper part in the
    // cast below.
    jassert(command <= 0xFFFF);
    comm::CommandRecord record;
    record.commandId = comm::SameId(static_cast<juce::uint16>(command)).For(m_conversation.GetCodec().model);
    record.arg1 = arg1;
    record.arg2 = arg2;
    record.arg3 = 0;
    record.payloadLength = 0;
    juce::MidiMessage message;
    // A message that cannot be encoded is dropped without notice to the caller.
    if (comm::EncodeCommandMessage(m_conversation.GetCodec(), message, record))
        m_conversation.SendMessage(message);
}

// ---------------------------------------------------------------- replies

void ModifierDialog::RegisterReplies()
{
    // Float and integer value replies share ShowValue, while readValue replies serve only the
    // graph's level mark. The handlers capture this dialog and are kept by its own conversation.
    auto& replies = m_conversation.Replies();
    replies.value.Register([this](const comm::ParamValueEntry& entry) { ShowValue(entry); });
    replies.getInteger.Register([this](const comm::ParamValueEntry& entry) { ShowValue(entry); });
    replies.readValue.Register([this](const comm::ParamValueEntry& entry) { ShowMark(entry); });
    replies.curveRevision.Register(
        [this](juce::uint32, juce::uint32 curve, juce::uint32 value) { TakeCurveRevision(curve, value); });
    replies.curveData.Register([this](juce::uint32, juce::uint32 curve, const juce::uint8* values, int count) {
        TakeCurvePoints(curve, values, count);
    });
    replies.modifierOf.Register(
        [this](juce::uint32, juce::uint32, juce::uint32 modifierId) { TakeModifier(modifierId); });
}

void ModifierDialog::TakeModifier(juce::uint32 modifierId)
{
    const auto reported = static_cast<juce::uint16>(modifierId);
    // The target is polled repeatedly, so the same id arrives many times. Only a new one redirects
    // the controls and restarts their reads.
    if (reported != m_modifierId)
    {
        m_modifierId = reported;
        if (m_modifierId != 0)
        {
            // The controls now edit the modifier, whose values the next pass asks for at once.
            for (auto* control : m_controls)
            {
                control->effectId = m_modifierId;
                control->valueRequest.Clear();
            }
            m_polls.ReadParametersNext();
        }
    }
    // Checked on each report, not just on a new id, so a parked source goes out as soon as some
    // modifier is known.
    if (m_modifierId != 0 && m_pendingSet.parameterId != kNoParamId)
    {
        auto set = m_pendingSet;
        set.effectId = m_modifierId;
        // Emptied before sending, so that a further report does not send the source a second time.
        m_pendingSet.parameterId = kNoParamId;
        m_conversation.SetParameter(set, false, nullptr);
    }
}

void ModifierDialog::ShowValue(const comm::ParamValueEntry& entry)
{
    // Without an engine there is no queue to wait for, which counts as short.
    const bool shortQueue =
        m_services.engine == nullptr || m_services.engine->GetQueuedCount() < EffectEditorContent::kShortQueue;
    // The refresh after an edit waits for a value reply that finds the queue short; until then the
    // flag stays set. Several edits in a row thus lead to one forced curve request.
    if (m_valuesChanged && shortQueue)
    {
        m_valuesChanged = false;
        RequestCurveData(true);
    }
    auto* control = FindControl(entry.parameterId);
    if (control == nullptr)
        return;
    // As in the block editor: the widget keeps the value and shows it its own way (a held knob stays put).
    const ParamDeviceValue value { entry.parameterId, entry.value, entry.integerValue, entry.text,
                                   UnitFromValueText(entry.text) };
    control->TakeDeviceValue(value);
}

// Finds the first graph that has this curve enabled. Curve numbers beyond a graph's channels are
// passed over, so callers get null instead of an index out of range.
controls::CurveGraph* ModifierDialog::FirstGraphRequesting(size_t curve) const
{
    for (auto* control : m_controls)
        if (auto* graph = control->As<controls::CurveGraph>())
            if (curve < graph->channels.size() && graph->channels[curve].enabled)
                return graph;
    return nullptr;
}

void ModifierDialog::ShowMark(const comm::ParamValueEntry& entry)
{
    if (entry.parameterId != kMarkParam)
        return;
    // The mark belongs to curve 0, and its level is clamped before it reaches the graph.
    if (auto* graph = FirstGraphRequesting(0))
        graph->SetCurveLevel(0, controls::ClampFraction(entry.value));
}

void ModifierDialog::TakeCurveRevision(juce::uint32 curve, juce::uint32 value)
{
    if (curve > 3)
        return;
    auto* graph = FirstGraphRequesting(curve);
    if (graph == nullptr)
        return;
    // TakeStatus decides, from the reported value and the time, whether this curve needs a
    // follow-up request.
    if (graph->channels[curve].TakeStatus(static_cast<int>(value), NowMs()))
        m_conversation.SendCommand35(m_modifierId, curve);
}

void ModifierDialog::TakeCurvePoints(juce::uint32 curve, const juce::uint8* values, int count)
{
    if (curve > 3 || values == nullptr || count <= 0)
        return;
    auto* graph = FirstGraphRequesting(curve);
    if (graph == nullptr)
        return;
    // The number of levels comes from the conversion and may differ from the reply's count, so the
    // graph is given the size of the result.
    const auto levels = CurveLevelsFromReply(values, count);
    const int received = static_cast<int>(levels.size());
    graph->channels[curve].TakePoints();
    graph->SetGraphData(static_cast<int>(curve), levels.data(), received);
}

void ModifierDialog::RequestCurveData(bool force)
{
    const auto now = NowMs();
    for (auto* control : m_controls)
        if (auto* graph = control->As<controls::CurveGraph>())
            for (size_t k = 0; k < graph->channels.size(); ++k)
            {
                auto& curve = graph->channels[k];
                if (!curve.enabled)
                    continue;
                // Clearing the request first lets a curve asked for a moment ago be asked for
                // again at once.
                if (force)
                    curve.curveRequest.Clear();
                if (curve.curveRequest.ShouldSend(now))
                    m_conversation.SendCommand34(m_modifierId, static_cast<juce::uint32>(k));
            }
}

// ---------------------------------------------------------------- heartbeat

void ModifierDialog::Visit(juce::uint32 now, const ModifierPollIntervals& intervals)
{
    // One pass of the regular polling. Reads are sent only while the dialog is visible, but
    // replies are collected on each pass.
    JUCE_ASSERT_MESSAGE_THREAD
    if (isVisible())
    {
        if (auto* graph = FirstGraphRequesting(0))
            graph->SetCurveParam(0, m_modifierId != 0);
        const auto polls = m_polls.Due(now, intervals, m_modifierId);
        // Asks which modifier belongs to the target parameter; TakeModifier handles the answer.
        if (polls.target)
            m_conversation.SendCommand57(m_targetEffectId, m_targetParamId);
        if (polls.parameters)
            for (auto* control : m_controls)
            {
                // Each control keeps its own request timing, so one pass may read some of the
                // controls and leave others for later.
                if (control->paramId == kNoParamId || !modifierdialog::ShowsValue(control)
                    || !control->valueRequest.ShouldSend(now))
                    continue;
                // Drop-downs of value kind 1 are read with a different request from the other
                // controls.
                const bool dropDownKind1 =
                    control->WidgetKind() == ParamWidgetKind::DropDown && control->valueKind == 1;
                requests::SendRead(m_conversation,
                                   { ModifierValueRequest(dropDownKind1), m_modifierId, control->paramId });
            }
        if (polls.display)
        {
            RequestCurveData(false);
            m_conversation.SendCommand25(m_modifierId, kMarkParam);
        }
    }
    CollectReplies();
}

void ModifierDialog::CollectReplies()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_conversation.PollTransactions();
    UpdateEnablement();
}

void ModifierDialog::UpdateEnablement()
{
    auto* source = FindControl(kSourceParam);
    // Without a source control an empty optional is passed, which keeps that case apart from a
    // source value of 0.
    const bool enabled = ModifierControlsEnabled(
        m_modifierId, source != nullptr ? std::optional<juce::uint16>(source->GetRawValue()) : std::nullopt);
    for (auto* control : m_controls)
        if (control->paramId != kSourceParam)
            if (auto* component = control->AsComponent())
                component->setEnabled(enabled);
}
}
