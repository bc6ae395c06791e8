/*
 * Keeps one label per page slot and switches captions, visibility and selection as plans arrive.
 * Create must run before tabs can appear, Show then applies a plan, and Select and Step work from
 * the tab remembered for a block type. Destroy drops only the labels, so the remembered tabs
 * survive a later Create.
 */
#include "blockeditor/PageTabStrip.h"
#include "controls/LabelBuilder.h"

namespace blockeditor
{
void PageTabStrip::Create(juce::Component& parent, const controls::LabelProps& style, ParamWidgetListener& listener)
{
    for (int i = 0; i < kTabCount; ++i)
    {
        auto tab = controls::CreateLabel(style);
        // Tabs are stacked downwards by their own height: with y 100 and height 20, tab 3 starts
        // at 160.
        tab->setBounds(style.bounds.getX(), style.bounds.getY() + i * style.bounds.getHeight(), style.bounds.getWidth(),
                       style.bounds.getHeight());
        tab->setText(juce::String::formatted("Page %d", i + 1), juce::dontSendNotification);
        tab->setWantsKeyboardFocus(false);
        tab->setComponentID("editor.tab." + juce::String(i));
        tab->notifyOnClick = true;
        tab->BindListener(&listener);
        parent.addChildComponent(*tab);
        m_tabs[static_cast<size_t>(i)].tab = std::move(tab);
    }
}

void PageTabStrip::Destroy()
{
    for (auto& pageTab : m_tabs)
        pageTab.tab.reset();
}

void PageTabStrip::Show(const PageTabPlan& plan, bool enabled)
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        auto& pageTab = m_tabs[i];
        // The page is recorded even when the label does not exist, so Page() answers without tabs.
        pageTab.page = plan.pages[i];
        if (pageTab.tab == nullptr)
            continue;
        const bool shown = pageTab.page != nullptr;
        pageTab.tab->setText(shown ? plan.captions[i] : juce::String(), juce::dontSendNotification);
        pageTab.tab->setTooltip(shown ? "Page: " + plan.captions[i] : juce::String());
        pageTab.tab->setEnabled(shown && enabled);
        pageTab.tab->setVisible(shown);
    }
}

void PageTabStrip::Hide()
{
    for (auto& pageTab : m_tabs)
        if (pageTab.tab != nullptr)
        {
            pageTab.tab->setEnabled(false);
            pageTab.tab->setVisible(false);
        }
}

void PageTabStrip::SetEnabled(bool enabled)
{
    // A tab without a page stays disabled whatever the caller asks.
    for (auto& pageTab : m_tabs)
        if (pageTab.tab != nullptr)
            pageTab.tab->setEnabled(enabled && pageTab.page != nullptr);
}

bool PageTabStrip::Select(LUMLabelComponent* tab, int blockType)
{
    int selected = 0;
    for (int i = 0; i < kTabCount; ++i)
    {
        auto* candidate = Tab(i);
        if (candidate == nullptr)
            continue;
        candidate->selected = candidate == tab;
        candidate->UpdateColours();
        if (candidate == tab)
            selected = i;
    }
    // The marks and colours are already updated here even if false is returned. Every block type
    // starts with 0 remembered, so choosing the first tab initially reports no change.
    if (selected == Remembered(blockType))
        return false;
    Remembered(blockType) = selected;
    return true;
}

LUMLabelComponent* PageTabStrip::Step(int blockType, bool next) const
{
    // Tabs stand at their page slots, so a block's shown tabs can have gaps between them: walk the slots.
    for (int n = 1; n <= kTabCount; ++n)
    {
        // Adding the count before the second remainder keeps the index from going negative: with
        // ten slots, one step back from 0 gives -1, then 9. The last round returns to the
        // remembered tab itself, so a lone visible tab is its own neighbour.
        const int t = ((Remembered(blockType) + (next ? n : -n)) % kTabCount + kTabCount) % kTabCount;
        if (Tab(t) != nullptr && Tab(t)->isVisible())
            return Tab(t);
    }
    return nullptr;
}

int PageTabStrip::Number(int order)
{
    // Hidden tabs are numbered too, so the order stays valid when Show reveals them.
    for (auto& pageTab : m_tabs)
        if (pageTab.tab != nullptr)
            pageTab.tab->setExplicitFocusOrder(order++);
    return order;
}

bool PageTabStrip::Contains(const LUMEffectParam* control) const
{
    for (const auto& pageTab : m_tabs)
        if (pageTab.tab.get() == control)
            return true;
    return false;
}
}
