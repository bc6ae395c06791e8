/*
 * Builds the controls of one layout page and owns them until the next Build, Clear or destruction.
 * Build chooses the page by firmware, creates a control for each applicable entry, binds it to the
 * shared listener and lets the caller's callback give it a parent. Clear undoes this in reverse,
 * whatever parent was chosen.
 */
#include "panels/pagecontrols/LayoutPageControls.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/ParamBinding.h"
#include "device/NexoDeviceManager.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "paramctrl/NexoControlManager.h"

namespace panels
{
bool LayoutPageControls::Build(const LayoutPageSources& sources, juce::uint16 blockType,
                               const std::function<void(juce::Component&)>& place)
{
    // Clearing comes before the checks, so a false result leaves no controls of an earlier page
    // behind.
    Clear();
    if (sources.layouts == nullptr || sources.controls == nullptr)
        return false;
    const auto* variant = effects::EffectLayoutManager::FindVariant(sources.layouts->FindEffectLayout(blockType), {});
    if (variant == nullptr)
        return false;
    effects::FirmwareVersion firmware;
    if (sources.device != nullptr)
        firmware = effects::FirmwareVersion::FromDevice(sources.device->Identity().firmware.major,
                                                        sources.device->Identity().firmware.minor);
    const effects::EffectPage* page = nullptr;
    for (const auto& candidate : variant->pages)
        if (candidate->pageNumber == 0 && candidate->AppliesTo(firmware))
        {
            page = candidate.get();
            // Pages may overlap in firmware range; the first match in list order wins.
            break;
        }
    if (page == nullptr)
        return false;
    // One counter runs through both lists, so numbering starts at 1 and continues from the first
    // list into the second. Skipped entries leave no gap.
    int focusOrder = 0;
    for (const auto* list : { &page->controls, &page->parameterControls })
        for (const auto& entry : *list)
        {
            if (entry == nullptr || !entry->AppliesTo(firmware))
                continue;
            auto control = sources.controls->CreateParameterCtrl(kestrel::kEffectIdGlobal, entry.get(), nullptr, false);
            if (control == nullptr)
                continue;
            control->BindListener(&m_listener);
            if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            {
                component->setExplicitFocusOrder(++focusOrder);
                place(*component);
            }
            // A control that is not a component is kept and bound but never placed.
            m_controls.push_back(std::move(control));
        }
    // True means a page was found, even if none of its entries produced a control.
    return true;
}

void LayoutPageControls::Clear()
{
    for (auto& control : m_controls)
    {
        control->CloseValueEditor();
        // The callback chose the parent, so it is looked up here; a component that was never
        // attached has none.
        if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            if (auto* parent = component->getParentComponent())
                parent->removeChildComponent(component);
    }
    m_controls.clear();
}

bool LayoutPageControls::IsValueEditorOpen() const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [](const auto& control) { return control->IsValueEditorOpen(); });
}
}
