/*
 * Builds the widget for one layout entry and hands its ownership to the caller.
 * CreateParameterCtrl gathers the inputs, has PlanParameterCtrl choose widget class, ids and
 * position, then looks up the parameter's facts under the planned ids. A switch over the widget
 * class makes and places the widget, and SetUpBinding runs last on the finished object. A null
 * result means there was no entry, no plan, or a widget class that is not built here.
 */
#include "app/GlobalConfiguration.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/slider/LUMSliderBar.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/factory/BindingSetup.h"

namespace paramctrl
{
namespace K = effects::ControlKind;

namespace
{
// Reads the value kind and the displayed limits from the parameter's definition. Without a manager
// or a definition the defaults come back, so callers need no null check.
ParamFacts FactsOf(const effects::EffectManager* effectManager, juce::uint16 effectId, juce::uint16 paramId)
{
    ParamFacts facts;
    const auto definition = effectManager != nullptr ? effectManager->FindParamDef(effectId, paramId) : nullptr;
    if (definition == nullptr)
        return facts;
    const auto info = definition->GetInfo();
    // A scale of zero counts as 1, since it would otherwise flatten both limits to 0. Limits of 0
    // and 1 become 0 and 10 with a scale of 10, and stay 0 and 1 with a scale of 0.
    const float scale = info.third == 0.0f ? 1.0f : info.third;
    facts.valueKind = info.ValueKind();
    facts.displayMin = info.minimum * scale;
    facts.displayMax = info.maximum * scale;
    return facts;
}

// Moves a concrete widget into a pointer to the common base after positioning it. Null passes
// through, so a maker that yields nothing needs no check of its own before this call.
template <typename Widget>
std::unique_ptr<LUMEffectParam> Placed(std::unique_ptr<Widget> widget, juce::Point<int> position)
{
    if (widget == nullptr)
        return nullptr;
    widget->setTopLeftPosition(position);
    return widget;
}

// Makes a label from the skin record of the entry's kind, then adjusts it by kind. Label must have
// a record for each kind sent here, because the result is dereferenced at once.
std::unique_ptr<LUMEffectParam> MakeLabel(NexoControlManager& manager, const effects::EditorControl& entry,
                                          const ControlPlan& plan, const paramctrl::PageLayout* page)
{
    auto label = controls::CreateLabel(*manager.Label(entry.kind));
    label->setTopLeftPosition(plan.position);
    // Null when the entry is not of the extended type; the size from the record then stays.
    const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry);
    switch (entry.kind)
    {
        case K::kSectionLabel:
            // A width in columns wins over one in pixels but needs the page for its spacing: 3
            // columns at a spacing of 80 make 240 pixels. With a count of 0, or without a page,
            // the pixel count is used.
            if (kv != nullptr && kv->sectionLabelColumnCount > 0 && page != nullptr)
                label->setSize(kv->sectionLabelColumnCount * page->parametersSpacingX, label->getHeight());
            else if (kv != nullptr)
                label->setSize(kv->sectionLabelPixelCount, label->getHeight());
            label->setText(entry.name, juce::dontSendNotification);
            break;
        case K::kLabelBold:
            label->setText(entry.name, juce::dontSendNotification);
            // The text has to be set first, because the new size is measured from it.
            label->ResizeToFitText();
            break;
        case K::kLabelModifier:
        case K::kLabelExpertHeader:
            label->setText(entry.name, juce::dontSendNotification);
            label->ResizeToFitText();
            label->notifyOnClick = true;
            label->notifySynchronously = false;
            break;
        case K::kLabelSeperator:
            // Only the height comes from the entry; the width stays that of the record.
            if (kv != nullptr)
                label->setBounds(plan.position.x, plan.position.y, label->getWidth(), kv->separatorHeight);
            break;
        // A hidden label is still a real widget, so it goes on to SetUpBinding like the others.
        case K::kEmptyControl: label->setVisible(false); break;
        default: break;
    }
    return label;
}

// The permitted characters narrow with the kind: the float field takes digits, sign and point, the
// integer field drops the point, and the MIDI block field takes digits only and gets no starting
// "0".
std::unique_ptr<LUMEffectParam> MakeEditField(const controls::EditFieldProps& record, int kind, juce::Point<int> position)
{
    auto field = controls::CreateReadout(record);
    switch (kind)
    {
        case K::kReadoutValueFloat:
            field->SetText("0");
            field->SetInputRestrictions(4, ".-0123456789");
            break;
        case K::kReadoutValueInt:
            field->SetText("0");
            field->SetInputRestrictions(4, "-0123456789");
            break;
        case K::kReadoutMidiBlock: field->SetInputRestrictions(3, "0123456789"); break;
        default: break;
    }
    return Placed(std::move(field), position);
}
}

// A null record selects the skin's own record for the menu arrow kind, which is how
// CreateParameterCtrl calls it.
std::unique_ptr<LUMLabelComponent> NexoControlManager::CreateMenuArrowLabel(const controls::LabelProps* record)
{
    // The skin draws the arrow as the record's picture, so the label carries no glyph.
    auto label = controls::CreateLabel(record != nullptr ? *record : *Label(K::kLabelMenuArrow));
    label->setAlwaysOnTop(true);
    label->notifyOnClick = true;
    return label;
}

std::unique_ptr<LUMEffectParam> NexoControlManager::CreateParameterCtrl(juce::uint16 effectId,
                                                                        const effects::EditorControl* entry,
                                                                        const paramctrl::PageLayout* page, bool onMixerGrid)
{
    if (entry == nullptr)
        return nullptr;

    ControlPlanInputs inputs;
    inputs.effectId = effectId;
    inputs.entry = entry;
    inputs.page = page;
    inputs.onMixerGrid = onMixerGrid;
    // The device and the settings may both be absent; scene 0 and scroll setting 0 then stand in,
    // so that planning still works.
    inputs.currentScene = m_services.device != nullptr ? (int) m_services.device->GetCurrentScene() : 0;
    inputs.mouseScrolling = m_services.settings != nullptr ? m_services.settings->m_mouseScrolling : 0;
    auto plan = PlanParameterCtrl(inputs);
    if (!plan)
        return nullptr;
    // The lookup uses the plan's ids and so has to follow planning: a Scene MIDI entry with field
    // 64, scene 2 and command 3 is bound to parameter 64 + 16 + 2 = 82, not 64.
    const auto facts = FactsOf(m_services.effects, plan->effectId, plan->paramId);
    // The step mode depends on the value kind just looked up, so it is stored in the plan before
    // SetUpBinding receives it.
    plan->stepMode = StepModeFor(entry->kind, facts.valueKind);

    std::unique_ptr<LUMEffectParam> widget;
    // Each widget class is listed and there is no default, so a compiler that checks enum switches
    // can point here when a class is added.
    switch (plan->widget)
    {
        case WidgetClass::label: widget = MakeLabel(*this, *entry, *plan, page); break;
        case WidgetClass::menuArrowLabel: widget = Placed(CreateMenuArrowLabel(nullptr), plan->position); break;
        case WidgetClass::paintedButton:
        {
            auto button = CreatePaintedButton(*PaintedButton(entry->kind));
            if (button != nullptr)
                button->setWantsKeyboardFocus(true);
            widget = Placed(std::move(button), plan->position);
            break;
        }
        case WidgetClass::expertSlider:
        {
            auto slider = controls::CreateSlider(sliderExpert);
            // The inner bar is reached while the concrete slider type is still known, as Placed
            // returns only the base type.
            if (auto* bar = slider->GetSlider())
                bar->setScrollWheelEnabled(false);
            widget = Placed(std::move(slider), plan->position);
            break;
        }
        case WidgetClass::editField: widget = MakeEditField(*EditField(entry->kind), entry->kind, plan->position); break;
        // The parameter widgets of the block editor come with their own library parts.
        case WidgetClass::none:
        case WidgetClass::rotaryKnob:
        case WidgetClass::slider:
        case WidgetClass::toggle:
        case WidgetClass::blockButton:
        case WidgetClass::dropDown:
        case WidgetClass::namDropDown:
        case WidgetClass::meter:
        case WidgetClass::cabNameLabel:
        case WidgetClass::namText:
        case WidgetClass::graph:
        case WidgetClass::readoutCtrl:
        case WidgetClass::cabNumReadout:
        case WidgetClass::pivotCab:
        case WidgetClass::attributedLabel: return nullptr;
    }
    // SetUpBinding takes a reference, so a maker that yielded nothing has to end here.
    if (widget == nullptr)
        return nullptr;
    SetUpBinding(*widget, *entry, *plan, facts);
    return widget;
}
}
