/*
 * Turns one layout entry into a placed widget that is bound to its effect parameter.
 * CreateParameterCtrl collects the current scene, the user's preferences and a parameter lookup,
 * and PlanParameterCtrl decides from them the kind, ids, position and widget class. The switch
 * then builds the widget from the manager's skin record for that kind, with a helper where extra
 * settings are needed. SetUpBinding comes last and writes the ids, range and options into the
 * finished widget. The records are read as they stand at that moment, so they have to be loaded
 * from the skin before the first widget is made.
 */
#include "app/NexoGlobalConfiguration.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/slider/LUMSliderBar.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectManager.h"
#include "naminstall/NamInfoRecords.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/nam/NamMetadataText.h"
#include "paramctrl/factory/BindingSetup.h"
#include "paramctrl/factory/UserControlSettings.h"
#include "paramctrl/widgets/AttributedLabel.h"
#include "paramctrl/widgets/CabNameLabel.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "paramctrl/widgets/PivotCabControl.h"

namespace paramctrl
{
namespace K = effects::ControlKind;

namespace
{
// Reads what the plan needs to know about a parameter from its definition. Without an effect
// manager or a definition the default facts go back, so the plan can still be made.
ParamFacts FactsOf(const effects::EffectManager* effectManager, juce::uint16 effectId, juce::uint16 paramId)
{
    ParamFacts facts;
    const auto definition = effectManager != nullptr ? effectManager->FindParamDef(effectId, paramId) : nullptr;
    if (definition == nullptr)
        return facts;
    const auto info = definition->GetInfo();
    // The third number scales the stored limits to displayed ones: limits 0 and 1 with a third of
    // 100 give 0 to 100. A third of 0 counts as 1, since multiplying by it would collapse the
    // range to 0 to 0.
    const float scale = info.third == 0.0f ? 1.0f : info.third;
    facts.valueKind = info.ValueKind();
    facts.shape = ValueShapeOfKind(facts.valueKind);
    facts.valueTextCount = definition->GetValueTextCount();
    facts.displayMin = info.minimum * scale;
    facts.displayMax = info.maximum * scale;
    // Only the lowest bit of valueWord is tested here; the other bits have no effect on the
    // result.
    facts.modifierAssignable = (info.valueWord & 1) != 0;
    return facts;
}

// Sets the position while the concrete widget type is still known, then hands the widget on as its
// binding base. Null passes through, so a creator that made nothing needs no check before the
// call.
template <typename Widget>
std::unique_ptr<LUMEffectParam> Placed(std::unique_ptr<Widget> widget, juce::Point<int> position)
{
    if (widget == nullptr)
        return nullptr;
    widget->setTopLeftPosition(position);
    return widget;
}

// Builds a label from the record of entry.kind and sizes it by that same kind. The record is
// dereferenced at once, so the kind must be one that Label has a record for.
std::unique_ptr<LUMEffectParam> MakeLabel(NexoControlManager& manager, const effects::EditorControl& entry,
                                          const ControlPlan& plan, const paramctrl::PageLayout* page)
{
    auto label = controls::CreateLabel(*manager.Label(entry.kind));
    label->setTopLeftPosition(plan.position);
    const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry);
    switch (entry.kind)
    {
        case K::kSectionLabel:
            // A column count wins over a pixel width: 3 columns at a spacing of 80 make the label
            // 240 wide. Without a page there is no spacing to multiply, so the pixel count is
            // used. An entry that is not a KvEditorControl keeps the record's width.
            if (kv != nullptr && kv->sectionLabelColumnCount > 0 && page != nullptr)
                label->setSize(kv->sectionLabelColumnCount * page->parametersSpacingX, label->getHeight());
            else if (kv != nullptr)
                label->setSize(kv->sectionLabelPixelCount, label->getHeight());
            label->setText(entry.name, juce::dontSendNotification);
            break;
        case K::kLabelBold:
            // The text goes in before ResizeToFitText, which would otherwise measure the old text.
            label->setText(entry.name, juce::dontSendNotification);
            label->ResizeToFitText();
            break;
        case K::kLabelModifier:
        case K::kLabelExpertHeader:
            label->setText(entry.name, juce::dontSendNotification);
            label->ResizeToFitText();
            // These two kinds act as buttons, so unlike the other labels made here they have click
            // notification switched on.
            label->notifyOnClick = true;
            label->notifySynchronously = false;
            break;
        case K::kLabelSeperator:
            // Only the height comes from the entry; the width stays that of the skin record.
            if (kv != nullptr)
                label->setBounds(plan.position.x, plan.position.y, label->getWidth(), kv->separatorHeight);
            break;
        // The hidden label is still returned, so the entry gets a widget and a binding like the
        // others.
        case K::kEmptyControl: label->setVisible(false); break;
        default: break;
    }
    return label;
}

// Builds a meter and, for a KvEditorControl entry, gives it the entry's decibel limits, marker and
// the contrast preference.
std::unique_ptr<LUMEffectParam> MakeMeter(const MeterKindProps& record, const effects::EditorControl& entry,
                                          juce::Point<int> position, const app::GlobalConfiguration* settings)
{
    auto meter = CreateMeterCtrl(record);
    meter->setTopLeftPosition(position);
    const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry);
    // The kind kMeterRelHorzNoReadout is left exactly as its record made it, even when the entry
    // carries limits.
    if (kv != nullptr && entry.kind != K::kMeterRelHorzNoReadout)
    {
        meter->minDb = kv->minDb;
        meter->maxDb = kv->maxDb;
        meter->GetMeter()->ValueToLevel(0.0f, kv->minDb, kv->maxDb);
        meter->SetRange(kv->useMarker, juce::Colour(kv->markerColour));
        meter->Configure(ContrastOpacity(settings));
    }
    return meter;
}

// Builds a graph and switches on the channels that the entry lists. The channels it does not list
// keep the state they were created with.
std::unique_ptr<LUMEffectParam> MakeGraph(const GraphKindProps& record, const effects::EditorControl& entry,
                                          juce::Point<int> position)
{
    auto graph = CreateGraphCtrl(record);
    graph->setTopLeftPosition(position);
    // Only the filter and megatap graphs ask for their data in sequence; the flag is written for
    // the other kinds too, as false.
    graph->sequentialRequests = entry.kind == K::kGraph_filter || entry.kind == K::kGraph_megatap;
    if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry))
    {
        // The indexes come from layout data, so one outside 0 to kChannelCount - 1 is skipped
        // before it can index the channel array.
        for (int index : kv->graphIndexes)
            if (index >= 0 && index < KvGraphCtrl::kChannelCount)
            {
                auto& channel = graph->channels[(size_t) index];
                channel.enabled = true;
                // One marker parameter serves every channel enabled here; kNoParameter leaves each
                // channel's own marker id in place.
                if (kv->graphMarkerX != effects::kNoParameter)
                    channel.markerParamId = kv->graphMarkerX;
            }
        graph->props.graphOScope = kv->graphOScope;
    }
    return graph;
}

// The layout's knob settings, the user's tracking and contrast preferences and the arc origin.
void SetUpKnob(KvRotaryKnob& knob, const effects::KvEditorControl& entry, const ControlPlan& plan,
               const app::GlobalConfiguration* settings)
{
    if (entry.hasLabelColour && knob.captionLabel != nullptr)
        knob.captionLabel->SetNormalTextColour(juce::Colour(entry.labelColour));
    // The rotation range is set before the switch below reads the ends of the arc.
    knob.SetRotationRange(300.0f);
    if (settings != nullptr)
    {
        // 1 selects linear dragging and 2 circular; with another value the knob keeps the drag
        // mode it was built with.
        if (settings->m_knobTracking == 1)
            knob.dragMode = LUMRotaryKnob::LinearDrag;
        else if (settings->m_knobTracking == 2)
            knob.dragMode = LUMRotaryKnob::CircularDrag;
        const auto opacity = ContrastOpacity(settings);
        // The setter is called only for a real change of opacity.
        if (opacity != knob.GetArcOpacity())
            knob.SetArcOpacity(opacity);
    }
    knob.disableMarker = true;
    knob.disableMarkerChar = '(';
    // The origin is where the value arc grows from. Start and end are asked from the knob itself,
    // while top is the fixed angle 0, which suits parameters that swing both ways.
    switch (plan.arcOrigin)
    {
        case ArcOrigin::start: knob.SetArcOrigin(knob.GetArcStart()); break;
        case ArcOrigin::end: knob.SetArcOrigin(knob.GetArcEnd()); break;
        case ArcOrigin::top: knob.SetArcOrigin(0.0f); break;
    }
}

// An expert slider's track grows from where a knob's arc would: the left end, the right end or the middle.
controls::BarDirection SliderDirectionOf(int knobDirection)
{
    // ArcOriginOfDirection is also what the plan uses for knobs, so a slider and a knob with the
    // same direction value agree. Start leaves the switch and takes the forward return below.
    switch (ArcOriginOfDirection(knobDirection))
    {
        case ArcOrigin::end: return controls::BarDirection::reverse;
        case ArcOrigin::top: return controls::BarDirection::bipolar;
        case ArcOrigin::start: break;
    }
    return controls::BarDirection::forward;
}

// The 95 printable ASCII characters a name readout accepts.
const char* const kNameCharacters = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                    "~!@#$%^&*()_+-=`{}|[]\\\";:<>?./',";

// Builds a readout and limits what can be typed by kind. Kinds not named here, and controls
// without an inner readout, get no limit.
std::unique_ptr<LUMEffectParam> MakeReadout(const ReadoutKindProps& record, int kind, juce::Point<int> position)
{
    auto control = CreateReadoutCtrl(record);
    if (auto* field = control->GetReadout())
    {
        // Names take up to 31 printable characters. The left label takes 3, sign included, so
        // "-12" fits and "-120" does not.
        if (kind == K::kReadoutNameLong || kind == K::kReadoutNameShort)
            field->SetInputRestrictions(31, kNameCharacters);
        else if (kind == K::kReadoutLeftLabel)
            field->SetInputRestrictions(3, "-0123456789");
    }
    return Placed(std::move(control), position);
}

// Builds a plain edit field whose length limit counts the sign and the decimal point. With 4
// characters a float field holds "-1.5" and an integer field "-999"; the MIDI field takes 3 digits
// and no sign.
std::unique_ptr<LUMEffectParam> MakeEditField(const controls::EditFieldProps& record, int kind,
                                              juce::Point<int> position)
{
    auto field = controls::CreateReadout(record);
    switch (kind)
    {
        case K::kReadoutValueFloat: field->SetInputRestrictions(4, ".-0123456789"); break;
        case K::kReadoutValueInt: field->SetInputRestrictions(4, "-0123456789"); break;
        case K::kReadoutMidiBlock: field->SetInputRestrictions(3, "0123456789"); break;
        default: break;
    }
    return Placed(std::move(field), position);
}

// A number field shows the text it is edited from, so its "0" goes in after the binding's name, which the field
// would otherwise show.
void ShowInitialNumber(LUMEffectParam& widget, int kind)
{
    // Other kinds return early and keep the text they have after binding.
    if (kind != K::kReadoutValueFloat && kind != K::kReadoutValueInt)
        return;
    if (auto* field = dynamic_cast<KestrelReadout*>(&widget))
        field->SetText("0");
}
}

// The reference lets the creators go without a null check. The assertion speaks up in debug builds
// only, so the prompts have to be supplied when the manager is constructed.
app::UiPrompts& NexoControlManager::Prompts() const
{
    jassert(m_services.prompts != nullptr);
    return *m_services.prompts;
}

// Builds the drop-down that picks a NAM model: skin record and picker options first, then the
// value list, then the device's metadata source and the type icons. The device and the icons are
// optional, and the drop-down is returned without them.
std::unique_ptr<LUMEffectParam> NexoControlManager::MakeNamDropDown(const effects::EditorControl& entry,
                                                                    const ControlPlan& plan)
{
    auto dropDown = CreateNamModelDropdown(*DropDown(entry.kind), Prompts());
    dropDown->setTopLeftPosition(plan.position);
    dropDown->SetParamName(entry.name);
    dropDown->pickerOptions.showManageButton = true;
    dropDown->pickerOptions.showColumnDividers = true;
    dropDown->pickerOptions.listLayoutFlag = true;
    dropDown->pickerOptions.showSortFilter = false;
    // The choice object belongs to this manager and is handed to each NAM drop-down, so a sort or
    // filter chosen in one can be found again by the next.
    dropDown->RememberPickerChoiceIn(namPickerChoice);
    dropDown->prefixShortText = true;
    juce::StringArray labels, texts;
    juce::Array<int> values;
    juce::Array<bool> flags;
    // When the entries cannot be known, the drop-down is still returned, only without a list.
    if (GetValueList(plan.effectId, plan.paramId, labels, texts, values, flags))
        dropDown->Configure(m_picker, labels, texts, values, flags, 0);
    if (auto* deviceModel = m_services.device)
    {
        dropDown->modelByte = deviceModel->GetModelId();
        // The function holds the plain device pointer and runs whenever metadata is wanted, so the
        // device manager has to outlive the drop-down. For a slot without model information it
        // returns false and leaves the metadata argument untouched.
        SetNamFilter(dropDown.get(), [deviceModel](int slot, LUM_NAM::NAM_METADATA& metadata) {
            device::NamModelInfo info;
            if (!deviceModel->Nam().GetNamModelInfo(slot, info))
                return false;
            metadata = LUM_NAM::MetadataOf(info);
            return true;
        });
    }
    // Without the skin section the drop-down keeps the icons it was created with.
    if (hasNamPickerIcons)
    {
        const auto& icons = namPickerIcons;
        dropDown->SetTypeIcons(icons.amp, icons.cab, icons.pedal, icons.other, icons.iconSize, icons.iconSpacing);
    }
    return dropDown;
}

std::unique_ptr<LUMLabelComponent> NexoControlManager::CreateMenuArrowLabel(const controls::LabelProps* record)
{
    // The skin draws the arrow as the record's picture, so the label carries no glyph.
    auto label = controls::CreateLabel(record != nullptr ? *record : *Label(K::kLabelMenuArrow));
    // Keeps the arrow in front of sibling components that are added or raised later, so it stays
    // visible and clickable.
    label->setAlwaysOnTop(true);
    label->notifyOnClick = true;
    return label;
}

// Plans first, then builds, then binds. Null comes back when the plan refuses the entry, when the
// widget class needs entry data that is not there, or when a creator returns nothing.
std::unique_ptr<LUMEffectParam> NexoControlManager::CreateParameterCtrl(juce::uint16 effectId,
                                                                        const effects::EditorControl* entry,
                                                                        const paramctrl::PageLayout* page,
                                                                        bool onMixerGrid)
{
    if (entry == nullptr)
        return nullptr;

    ControlPlanInputs inputs;
    inputs.effectId = effectId;
    inputs.entry = entry;
    inputs.page = page;
    inputs.onMixerGrid = onMixerGrid;
    // Without a device the first scene is assumed. The scene matters to Scene MIDI blocks, whose
    // parameter ids depend on it.
    inputs.currentScene = m_services.device != nullptr ? (int) m_services.device->CurrentPreset().Scene() : 0;
    // 0 makes the plan leave the wheel options alone.
    inputs.mouseScrolling = m_services.settings != nullptr ? m_services.settings->m_mouseScrolling : 0;
    // Passed as a function because the ids to look up are known only inside the plan, which may
    // take another effect id from the entry or shift the parameter id.
    inputs.factsOf = [effectManager = m_services.effects](juce::uint16 effect, juce::uint16 param) {
        return FactsOf(effectManager, effect, param);
    };
    auto plan = PlanParameterCtrl(inputs);
    if (!plan)
        return nullptr;
    // The plan may replace the entry's kind with one that fits the parameter's values, so the
    // records below are looked up by this kind.
    const int kind = plan->kind;

    std::unique_ptr<LUMEffectParam> widget;
    switch (plan->widget)
    {
        case WidgetClass::rotaryKnob:
        {
            // The companion parameter id is passed only with a Global Mix; otherwise kNoParameter
            // tells the knob that there is none.
            const bool globalMix = plan->withGlobalMix;
            auto knob = CreateRotaryKnobCtrl(*Knob(kind), entry->name, globalMix,
                                             globalMix ? plan->globalMixParamId : effects::kNoParameter);
            // The knob's creator may return null, so it is tested before SetUpKnob dereferences
            // it.
            if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(entry); knob != nullptr && kv != nullptr)
                SetUpKnob(*knob, *kv, *plan, m_services.settings);
            widget = Placed(std::move(knob), plan->position);
            break;
        }
        case WidgetClass::slider: widget = Placed(CreateSliderCtrl(*Slider(kind), entry->name), plan->position); break;
        case WidgetClass::toggle: widget = Placed(CreateToggleCtrl(*Toggle(kind)), plan->position); break;
        case WidgetClass::blockButton: widget = Placed(CreatePaintedButtonCtrl(*Button(kind)), plan->position); break;
        case WidgetClass::dropDown:
        {
            // Label, text and value lists are filled together by GetValueList; if it returns false
            // they are empty and the drop-down is left without a list.
            auto dropDown = CreateDropDownCtrl(*DropDown(kind), Prompts());
            dropDown->setTopLeftPosition(plan->position);
            dropDown->SetParamName(entry->name);
            juce::StringArray labels, texts;
            juce::Array<int> values;
            juce::Array<bool> flags;
            if (GetValueList(plan->effectId, plan->paramId, labels, texts, values, flags))
                dropDown->Configure(m_picker, labels, texts, values, flags, 0);
            // Only parameters 85 to 88 of the cabinet block get the prefixed short text, a setting
            // that MakeNamDropDown makes for all its drop-downs.
            if (plan->blockType == kestrel::kBlockTypeCabinet && plan->paramId >= 85 && plan->paramId <= 88)
                dropDown->prefixShortText = true;
            widget = std::move(dropDown);
            break;
        }
        case WidgetClass::label: widget = MakeLabel(*this, *entry, *plan, page); break;
        case WidgetClass::menuArrowLabel: widget = Placed(CreateMenuArrowLabel(nullptr), plan->position); break;
        case WidgetClass::paintedButton:
        {
            auto button = CreatePaintedButton(*PaintedButton(kind));
            // Lets the button take part in keyboard focus; the block buttons above do not get this
            // here.
            if (button != nullptr)
                button->setWantsKeyboardFocus(true);
            widget = Placed(std::move(button), plan->position);
            break;
        }
        case WidgetClass::expertSlider:
        {
            auto slider = controls::CreateSlider(sliderExpert);
            // The inner bar ignores the wheel, so scrolling over it does not change the value
            // through the bar.
            if (auto* bar = slider->GetSlider())
                bar->setScrollWheelEnabled(false);
            if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(entry))
                slider->SetDirection(SliderDirectionOf(kv->knobDirection));
            widget = Placed(std::move(slider), plan->position);
            break;
        }
        case WidgetClass::meter: widget = MakeMeter(*Meter(kind), *entry, plan->position, m_services.settings); break;
        case WidgetClass::readoutCtrl: widget = MakeReadout(*Readout(kind), kind, plan->position); break;
        case WidgetClass::cabNumReadout: widget = Placed(CreateCabNumReadout(cabNumber), plan->position); break;
        case WidgetClass::editField: widget = MakeEditField(*EditField(kind), kind, plan->position); break;
        case WidgetClass::pivotCab: widget = Placed(CreatePivotCabControl(pivotCab), plan->position); break;
        case WidgetClass::attributedLabel:
        {
            const auto* kv = dynamic_cast<const effects::KvEditorControl*>(entry);
            // The text and size exist only in a KvEditorControl, so another entry type yields no
            // widget.
            if (kv == nullptr)
                return nullptr;
            widget = Placed(CreateAttributedLabel(m_services.skin, labelAttributed, kv->text, kv->width, kv->height),
                            plan->position);
            break;
        }
        case WidgetClass::namDropDown: widget = MakeNamDropDown(*entry, *plan); break;
        case WidgetClass::namText: widget = Placed(CreateNamMetadataText(*NamText(kind)), plan->position); break;
        case WidgetClass::cabNameLabel:
        {
            // The cast gives null when there is no device or it is of another type, and the label
            // is created with that null.
            auto label = CreateCabNameLabel(*Label(kind), dynamic_cast<device::KvDeviceManager*>(m_services.device),
                                            m_services.settings, Prompts());
            if (label != nullptr)
                label->setName(entry->name);
            widget = Placed(std::move(label), plan->position);
            break;
        }
        // The plan rejects entry kinds without a widget, but it looks the class up again after it
        // may have changed the kind, so this case still needs an answer.
        case WidgetClass::none: return nullptr;
        case WidgetClass::graph: widget = MakeGraph(*Graph(kind), *entry, plan->position); break;
    }
    // Catches the creators that returned null before SetUpBinding dereferences the widget.
    if (widget == nullptr)
        return nullptr;
    // Runs once the widget is complete, because it may call the widget's change handlers and ask
    // for its companion parameter.
    SetUpBinding(*widget, *entry, *plan, plan->facts);
    if (plan->widget == WidgetClass::editField)
        ShowInitialNumber(*widget, kind);
    return widget;
}
}
