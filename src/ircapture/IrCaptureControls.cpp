/*
 * Builds the dialog's parameter controls from an effect layout, turns the player's changes into
 * session requests and shows the values that come back. The dialog listens to each control it
 * keeps and is the parent of those that are components, so teardown has to undo both. Replies are
 * matched to controls by parameter id and are also kept in m_values.
 */
#include "comm/wire/BlockTypeIds.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "device/NexoDeviceManager.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "ircapture/IrCaptureDialog.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "panels/paramrequests/ParamValueReplies.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"

namespace ircapture
{
// The five capture parameters of the "IRCapture" layout's page for the device's firmware; a layout without the
// block type or the page builds none.
void IrCaptureDialog::BuildControls()
{
    // Clearing comes before the checks, so a build that finds no layout, variant or page leaves
    // the dialog without stale controls.
    DeleteControls();
    if (m_links.layouts == nullptr || m_links.controls == nullptr)
        return;
    const auto* variant =
        effects::EffectLayoutManager::FindVariant(m_links.layouts->FindEffectLayout(kestrel::kBlockTypeIrCapture), {});
    if (variant == nullptr)
        return;
    // With no device the default version stands in, and it then decides which page and entries
    // apply.
    effects::FirmwareVersion firmware;
    if (m_links.device != nullptr)
        firmware = effects::FirmwareVersion::FromDevice(m_links.device->GetFirmware().major,
                                                        m_links.device->GetFirmware().minor);
    const effects::EffectPage* page = nullptr;
    for (const auto& candidate : variant->pages)
        if (candidate->pageNumber == 0 && candidate->AppliesTo(firmware))
        {
            // The first matching page in list order wins, even if a later one applies too.
            page = candidate.get();
            break;
        }
    if (page == nullptr)
        return;
    int focusOrder = 0;
    for (const auto* list : { &page->controls, &page->parameterControls })
        for (const auto& entry : *list)
        {
            if (entry == nullptr || !entry->AppliesTo(firmware))
                continue;
            auto control = m_links.controls->CreateParameterCtrl(kestrel::kEffectIdGlobal, entry.get(), nullptr, false);
            if (control == nullptr)
                continue;
            control->addChangeListener(this);
            if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            {
                // Numbering starts at 1 because JUCE takes 0 to mean no explicit order. Skipped
                // entries use up no number, so the tab order follows the layout without gaps.
                component->setExplicitFocusOrder(++focusOrder);
                AddWidget(*component, true);
            }
            m_controls.push_back(std::move(control));
        }
}

void IrCaptureDialog::DeleteControls()
{
    for (auto& control : m_controls)
    {
        // Editors, listeners and child links are undone while the controls are still held; the
        // clear below lets go of them.
        control->CloseValueEditor();
        control->removeChangeListener(this);
        if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            removeChildComponent(component);
    }
    m_controls.clear();
}

bool IrCaptureDialog::IsControlEditing() const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [](const auto& control) { return control->IsValueEditorOpen(); });
}

void IrCaptureDialog::SendControlChange(LUMEffectParam& control)
{
    // A change that maps to no request ends here, with nothing sent and nothing marked as pending.
    const auto request = panels::RequestForControlChange(control, m_links.effects);
    if (!request)
        return;
    // The range test relies on the step codes lying together in the enum; a code inserted between
    // StepUp and StepDownAlternate would count as a step.
    if (const auto code = control.GetChangeCode(); code >= StepUp && code <= StepDownAlternate)
        control.valueRequest.pending = true;
    m_session.SetParameter({ control.effectId, control.paramId, request->command, request->value }, request->coalesce,
                           nullptr);
}

// A value reply: the control of the parameter shows it; the IR type switches the time graphs, the capture method
// the wiring diagram.
void IrCaptureDialog::ShowValue(const comm::ParamValueEntry& entry)
{
    // m_values is keyed by parameter id alone, so a reply for another effect with the same id
    // would overwrite a capture value.
    if (entry.effectId != ircapturejobs::kGlobalEffectId)
        return;
    // Stored before the search, so the value is known even when no control shows the parameter.
    m_values[entry.parameterId] = entry.integerValue;
    for (auto& control : m_controls)
    {
        if (control->paramId != entry.parameterId)
            continue;
        panels::ShowValueReply(*control, entry);
        break;
    }
    if (entry.parameterId == ircapturejobs::kIrTypeParam)
    {
        const bool lumen = entry.integerValue == ircapturejobs::kLumenIrType;
        // Graphs 1 and 2 swap places: a Lumen type shows graph 2, any other type graph 1. Either
        // may be absent.
        if (m_graphs[1] != nullptr)
            m_graphs[1]->setVisible(!lumen);
        if (m_graphs[2] != nullptr)
            m_graphs[2]->setVisible(lumen);
    }
}
}
