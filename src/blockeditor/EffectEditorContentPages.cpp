#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/PageTabPlan.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "blockeditor/UnknownParameters.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include <set>

namespace blockeditor
{
int EffectEditorContent::GetControlKind(LUMEffectParam* control)
{
    if (dynamic_cast<paramctrl::KvPaintedButton*>(control) != nullptr
        || dynamic_cast<paramctrl::KvToggleCtrl*>(control) != nullptr)
        return 7;
    if (dynamic_cast<paramctrl::KvDropDownCtrl*>(control) != nullptr)
        return 2;
    if (dynamic_cast<LUMRotaryKnob*>(control) != nullptr || dynamic_cast<LUMSliderComponent*>(control) != nullptr)
        return 1;
    return 0;
}

const paramctrl::KvPageLayout* EffectEditorContent::FindPageLayout(int layoutId) const
{
    for (const auto& layout : m_pageLayouts)
        if (static_cast<int>(layout->layoutId) == layoutId)
            return layout.get();
    return nullptr;
}

void EffectEditorContent::UpdatePageTabs()
{
    const int selector = m_typeSelectorParamId != 0xFFFF ? ValueIndexOf(m_typeSelectorParamId) : 0;
    const auto* layout =
        m_services.layouts != nullptr ? m_services.layouts->FindEffectLayout(static_cast<int>(m_blockType)) : nullptr;
    const auto plan = PlanPageTabs(
        layout, Firmware(), selector, [this](std::uint16_t paramId) { return ValueIndexOf(paramId); },
        [this](const effects::EffectPage& page) {
            juce::String name;
            GetPageName(&page, name);
            return name;
        });
    m_variant = plan.variant;
    for (size_t i = 0; i < m_pageTabs.size(); ++i)
    {
        auto& pageTab = m_pageTabs[i];
        pageTab.page = plan.pages[i];
        if (pageTab.tab == nullptr)
            continue;
        const bool shown = pageTab.page != nullptr;
        pageTab.tab->setText(shown ? plan.captions[i] : juce::String(), juce::dontSendNotification);
        pageTab.tab->setTooltip(shown ? "Page: " + plan.captions[i] : juce::String());
        pageTab.tab->setEnabled(shown && m_panelEnabled);
        pageTab.tab->setVisible(shown);
    }

    auto& remembered = m_tabPerBlockType[static_cast<size_t>(m_blockType)];
    remembered = TabToSelect(remembered, plan.filled);
    // A page of another block or variant never stays current.
    m_page = nullptr;
    SelectPageTab(m_pageTabs[static_cast<size_t>(remembered)].tab.get());

    if (m_page != m_builtPage)
    {
        m_builtPage = m_page;
        PopulatePage();
        ClearBlockInfo();
        m_pageFrameVisible = true;
        repaint();
    }
}

void EffectEditorContent::SelectPageTab(LUMLabelComponent* tab)
{
    if (tab == nullptr)
        return;
    int selected = 0;
    for (int i = 0; i < kTabCount; ++i)
    {
        auto* candidate = m_pageTabs[static_cast<size_t>(i)].tab.get();
        if (candidate == nullptr)
            continue;
        candidate->selected = candidate == tab;
        candidate->UpdateColours();
        if (candidate == tab)
        {
            selected = i;
            m_skin.paramPageStroke.bounds.setY(static_cast<float>(tab->getY()));
            m_skin.paramPageFill.bounds.setY(static_cast<float>(tab->getY() + 1));
        }
    }
    auto& remembered = m_tabPerBlockType[static_cast<size_t>(m_blockType)];
    if (selected != remembered)
    {
        remembered = selected;
        repaint();
    }
    if (const auto* page = m_pageTabs[static_cast<size_t>(selected)].page)
        m_page = page;
}

void EffectEditorContent::StepPage(bool next)
{
    int visible = 0;
    for (const auto& pageTab : m_pageTabs)
        if (pageTab.tab != nullptr && pageTab.tab->isVisible())
            ++visible;
    if (visible == 0)
        return;
    int t = m_tabPerBlockType[static_cast<size_t>(m_blockType)] + (next ? 1 : -1);
    if (t < 0)
        t = visible - 1;
    if (t >= visible)
        t = 0;
    if (t > kTabCount - 1)
        return;
    if (auto* tab = m_pageTabs[static_cast<size_t>(t)].tab.get())
        PageTabClicked(tab);
}

void EffectEditorContent::PageTabClicked(LUMLabelComponent* tab)
{
    SelectPageTab(tab);
    m_builtPage = m_page;
    PopulatePage();
    ClearBlockInfo();
    m_pageFrameVisible = m_page != nullptr;
    RequestPageValues();
    repaint();
}

void EffectEditorContent::PopulatePage()
{
    const auto channel = static_cast<std::uint32_t>(CurrentChannelOf(m_effectId));
    TearDownPage();
    const auto* layout = m_page != nullptr ? FindPageLayout(m_page->layout) : nullptr;
    if (layout != nullptr)
    {
        if (!m_remotePage->IsSequencerPage())
        {
            CreatePageControls(*layout, m_page->controls, false);
            CreatePageControls(*layout, m_page->parameterControls, false);
            CreatePageControls(*layout, m_page->mixerControls, true);
        }
        m_remotePage->ShowPanel();
        m_remotePage->OpenSequencer(*layout);
        m_mixerDividerShown = m_skin.hasMixerDivider && layout->mixerX != 0;
        m_mixerDividerX = static_cast<int>(m_skin.mixerDivider.bounds.getX()) + layout->mixerX;
    }
    NumberPageControls();

    // Hidden holders keep the values of the block's other parameters, so other pages and variants can use them.
    const auto* blockLayout =
        m_services.layouts != nullptr ? m_services.layouts->FindEffectLayout(static_cast<int>(m_blockType)) : nullptr;
    auto heldIds = LayoutParameterIds(blockLayout);
    AddHeldParameters(heldIds);
    if (m_typeParamId != 0xFFFF)
        heldIds.push_back(m_typeParamId);
    for (const auto id : heldIds)
        if (m_effectId != 0 && FindParamControl(m_effectId, id) == nullptr)
        {
            auto* holder = new LUMLabelComponent();
            holder->effectId = m_effectId;
            holder->paramId = id;
            m_valueHolders.add(holder);
        }

    // Pages that show parameters of other blocks ask for those blocks' values.
    std::set<juce::uint16> otherBlocks;
    for (auto* control : m_paramControls)
    {
        const auto id = control->effectId != 0 ? control->effectId : m_effectId;
        if (id != m_effectId)
            otherBlocks.insert(id);
    }
    for (const auto id : otherBlocks)
        RequestBlockData(id);

    if (m_services.effects == nullptr)
        return;
    for (auto* control : m_paramControls)
    {
        if (control->paramId == 0xFFFF)
            continue;
        const auto id = control->effectId != 0 ? control->effectId : m_effectId;
        effects::ChannelParamValue stored;
        if (!m_services.effects->GetChannelValue(id, control->paramId, channel, stored))
            continue;
        comm::ParamValueEntry entry;
        entry.effectId = id;
        entry.parameterId = control->paramId;
        entry.text = stored.valueText;
        entry.value = stored.value;
        entry.integerValue = stored.integerValue;
        UpdateControlsFromValue(control, entry);
    }
}

void EffectEditorContent::CreatePageControls(const paramctrl::PageLayout& layout,
                                             const effects::EditorControlList& list, bool mixer)
{
    if (m_services.controls == nullptr)
        return;
    const auto firmware = Firmware();
    for (const auto& entry : list)
    {
        if (entry == nullptr || !entry->AppliesTo(firmware))
            continue;
        auto created = m_services.controls->CreateParameterCtrl(m_effectId, entry.get(), &layout, mixer);
        if (created == nullptr)
            continue;
        auto* control = created.release();
        control->addChangeListener(this);
        m_paramControls.add(control);
        if (auto* zoomable = dynamic_cast<skin::LUMResizableComponent*>(control))
        {
            zoomable->m_scale = m_scale;
            zoomable->ApplyScale(false);
        }
        if (auto* component = dynamic_cast<juce::Component*>(control))
        {
            addChildComponent(*component);
            component->setEnabled(m_panelEnabled);
            if (BindsUnknownParameter(m_services.effects, m_effectId, *entry))
                MarkUnknownParameter(*component);
            // An empty control holds its parameter's place and shows nothing.
            component->setVisible(entry->kind != effects::ControlKind::kEmptyControl);
            if (GetControlKind(control) != 0)
                component->addMouseListener(this, true);
        }
        m_namModels->Watch(control);
    }
}

void EffectEditorContent::NumberPageControls()
{
    int order = 1;
    for (auto* control : m_paramControls)
        if (auto* component = dynamic_cast<juce::Component*>(control))
            component->setExplicitFocusOrder(order++);
    for (auto& pageTab : m_pageTabs)
        if (pageTab.tab != nullptr)
            pageTab.tab->setExplicitFocusOrder(order++);
}

void EffectEditorContent::TearDownPage()
{
    for (auto* control : m_paramControls)
    {
        // Hiding a drop-down closes its open list picker.
        auto* dropDown = dynamic_cast<paramctrl::KvDropDownCtrl*>(control);
        if (dropDown != nullptr && dropDown->IsPickerOpen())
            dropDown->setVisible(false);
    }
    for (auto* holder : m_valueHolders)
        delete holder;
    m_valueHolders.clearQuick();
    m_valueHolders.minimiseStorageOverheads();
    for (auto* control : m_paramControls)
    {
        control->removeChangeListener(this);
        if (auto* component = dynamic_cast<juce::Component*>(control))
        {
            component->removeMouseListener(this);
            removeChildComponent(component);
        }
        delete control;
    }
    m_paramControls.clearQuick();
    m_paramControls.minimiseStorageOverheads();
    if (m_valueBubble != nullptr)
        m_valueBubble->setVisible(false);
    m_remotePage->DropPanel();
    m_performAssign.ControlUsed(nullptr);
    CancelPending();
    repaint();
}

void EffectEditorContent::HideTabButtons()
{
    for (auto& pageTab : m_pageTabs)
        if (pageTab.tab != nullptr)
        {
            pageTab.tab->setEnabled(false);
            pageTab.tab->setVisible(false);
        }
}

bool EffectEditorContent::IsPageTab(const LUMEffectParam* control) const
{
    for (const auto& pageTab : m_pageTabs)
        if (pageTab.tab.get() == control)
            return true;
    return false;
}
}
