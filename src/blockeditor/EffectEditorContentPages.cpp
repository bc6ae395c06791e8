/*
 * Works out which pages a block offers, picks the current one and builds its controls.
 * UpdatePageTabs plans the tabs from the block's layout, the firmware and current parameter
 * values, selects the remembered tab and builds when the page differs from m_builtPage; a tab
 * click builds without that test. PopulatePage tears down the old page, creates controls, holds
 * the block's other parameters and fills the controls from stored values, so they need not wait
 * for the device. m_page is the selected page, m_builtPage the one last built.
 */
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/PageTabPlan.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/layouts/EffectLayoutManager.h"

namespace blockeditor
{
const paramctrl::KvPageLayout* EffectEditorContent::FindPageLayout(int layoutId) const
{
    // The pointer returned still belongs to m_pageLayouts and must not outlive its entry. Null
    // means that no layout has this id, and PopulatePage then creates no controls.
    for (const auto& layout : m_pageLayouts)
        if (static_cast<int>(layout->layoutId) == layoutId)
            return layout.get();
    return nullptr;
}

void EffectEditorContent::UpdatePageTabs()
{
    // 0xFFFF means that the block has no type selector, and index 0 is used in its place.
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
    m_tabs.Show(plan, m_panelEnabled);

    // This is a reference into m_tabs, so the assignment below also changes the tab that
    // SelectPageTab and later calls find for this block type.
    auto& remembered = m_tabs.Remembered(static_cast<int>(m_blockType));
    remembered = TabToSelect(remembered, plan);
    // A page of another block or variant never stays current.
    m_page = nullptr;
    SelectPageTab(m_tabs.Tab(remembered));

    // With no tab to select, m_page is still null here, so a page built earlier is torn down. If
    // the same page is selected again, its controls stay as they are.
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
    if (m_tabs.Contains(tab))
    {
        // The highlight follows the tab's top edge, with the fill one unit below the stroke: a tab
        // at y 40 puts the stroke at 40 and the fill at 41.
        m_skin.paramPageStroke.bounds.setY(static_cast<float>(tab->getY()));
        m_skin.paramPageFill.bounds.setY(static_cast<float>(tab->getY() + 1));
    }
    if (m_tabs.Select(tab, static_cast<int>(m_blockType)))
        repaint();
    // The page is read through the remembered index once Select has run. If that index has no
    // page, m_page keeps its value.
    if (const auto* page = m_tabs.Page(m_tabs.Remembered(static_cast<int>(m_blockType))))
        m_page = page;
}

void EffectEditorContent::StepPage(bool next)
{
    if (auto* tab = m_tabs.Step(static_cast<int>(m_blockType), next))
        PageTabClicked(tab);
}

void EffectEditorContent::PageTabClicked(LUMLabelComponent* tab)
{
    SelectPageTab(tab);
    // Recording the page as built keeps a later UpdatePageTabs that lands on it from building it a
    // second time.
    m_builtPage = m_page;
    PopulatePage();
    ClearBlockInfo();
    m_pageFrameVisible = m_page != nullptr;
    // The request has to follow PopulatePage, whose teardown cancels pending reads; made earlier,
    // it would be lost.
    RequestPageValues();
    repaint();
}

void EffectEditorContent::PopulatePage()
{
    const auto channel = static_cast<std::uint32_t>(CurrentChannelOf(m_effectId));
    TearDownPage();
    // A layout is found only through m_page, so the block below can use m_page without testing it
    // again.
    const auto* layout = m_page != nullptr ? FindPageLayout(m_page->layout) : nullptr;
    if (layout != nullptr)
    {
        // A sequencer page gets none of the ordinary controls; its content comes from
        // OpenSequencer.
        if (!m_remotePage->IsSequencerPage() && m_services.controls != nullptr)
        {
            const PageBuild build { *m_services.controls, m_services.effects, m_effectId, Firmware(), m_scale,
                                    m_panelEnabled };
            m_pageControls.Create(build, *layout, m_page->controls, false);
            m_pageControls.Create(build, *layout, m_page->parameterControls, false);
            m_pageControls.Create(build, *layout, m_page->mixerControls, true);
        }
        m_remotePage->ShowPanel();
        m_remotePage->OpenSequencer(*layout);
        // The divider sets the page's mixer column apart; a page without one uses the whole field.
        m_mixerDividerShown = m_skin.hasMixerDivider && layout->mixerX != 0 && !m_page->mixerControls.empty();
        // The layout's value is an offset from the skin's own divider position: 10 in the skin and
        // 300 in the layout give 310.
        m_mixerDividerX = static_cast<int>(m_skin.mixerDivider.bounds.getX()) + layout->mixerX;
    }
    m_tabs.Number(m_pageControls.Number());

    // Hidden holders keep the values of the block's other parameters, so other pages and variants can use them.
    const auto* blockLayout =
        m_services.layouts != nullptr ? m_services.layouts->FindEffectLayout(static_cast<int>(m_blockType)) : nullptr;
    auto heldIds = LayoutParameterIds(blockLayout);
    AddHeldParameters(heldIds);
    if (m_typeParamId != 0xFFFF)
        heldIds.push_back(m_typeParamId);
    m_pageControls.Hold(m_effectId, heldIds);

    // Pages that show parameters of other blocks ask for those blocks' values.
    for (const auto id : m_pageControls.OtherBlocks(m_effectId))
        m_conversation.RequestBlockData(id);

    if (m_services.effects == nullptr)
        return;
    // Stored values are packed like a device entry so that they can go through
    // UpdateControlsFromValue. A control without a parameter, or whose value is not stored yet, is
    // skipped and stays as it was built.
    for (auto* control : GetParamControls())
    {
        if (control->paramId == 0xFFFF)
            continue;
        const auto id = EffectIdOf(*control);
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

juce::uint16 EffectEditorContent::EffectIdOf(const LUMEffectParam& control) const
{
    // An effect id of 0 on a control means the block being edited. With block 58 open, a control
    // with id 0 yields 58, and one with id 62 yields 62.
    return control.effectId != 0 ? control.effectId : m_effectId;
}

// Pending reads are cancelled along with the controls, so whoever builds a new page must request
// its values afterwards. The perform-assign helper is given null because the control it was last
// told about may belong to the page that is going away.
void EffectEditorContent::TearDownPage()
{
    m_pageControls.TearDown();
    m_valueBubble.Hide();
    m_remotePage->DropPanel();
    m_performAssign.ControlUsed(nullptr);
    m_conversation.CancelPending();
    repaint();
}

void EffectEditorContent::HideTabButtons()
{
    m_tabs.Hide();
}

// Controls built before the device's definitions arrived lack what the definitions say (range, whether the
// parameter takes a modifier): the page is built again once they are read.
void EffectEditorContent::RebuildPageForDefinitions()
{
    if (m_services.effects == nullptr || m_effectId == 0
        || !m_pageControls.BuiltWithoutDefinitions(*m_services.effects, m_effectId))
        return;
    // UpdatePageTabs leaves a page alone when it equals m_builtPage, so the reset must come first
    // for the same page to be built again.
    ResetBuiltPage();
    UpdatePageTabs();
    RequestPageValues();
}
}
