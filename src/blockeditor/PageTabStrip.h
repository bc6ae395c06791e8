#pragma once
#include "blockeditor/PageTabPlan.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/LUMLabelComponent.h"
#include <array>
#include <memory>

namespace controls
{
struct LabelProps;
}

namespace blockeditor
{
// The block editor's page tabs: one label per page slot, the page each shows, and per block type the tab
// last selected, so that a block opens on the page it was left on. Message thread only.
class PageTabStrip
{
public:
    static constexpr int kTabCount = effects::kPageSlotCount;
    static constexpr int kBlockTypeCount = kestrel::kBlockTypeCount;

    // Makes the tabs from the skin's page label style, hidden, as children of parent; their clicks go to
    // listener.
    void Create(juce::Component& parent, const controls::LabelProps& style, ParamWidgetListener& listener);
    void Destroy();

    // Shows the planned pages' captions, each tab enabled when it shows a page and enabled is set.
    void Show(const PageTabPlan& plan, bool enabled);
    void Hide();
    void SetEnabled(bool enabled);
    // Marks tab selected and the others not, and remembers it for blockType (the first tab when tab is none of
    // them); whether the remembered tab changed.
    bool Select(LUMLabelComponent* tab, int blockType);
    // The tab after (or before) blockType's remembered one among the shown tabs, wrapping; null when none shows.
    LUMLabelComponent* Step(int blockType, bool next) const;
    // Gives the tabs the focus orders from order on; the next free order.
    int Number(int order);

    LUMLabelComponent* Tab(int index) const
    {
        jassert(static_cast<size_t>(index) < m_tabs.size());
        return m_tabs[static_cast<size_t>(index)].tab.get();
    }
    const effects::EffectPage* Page(int index) const
    {
        jassert(static_cast<size_t>(index) < m_tabs.size());
        return m_tabs[static_cast<size_t>(index)].page;
    }
    bool Contains(const LUMEffectParam* control) const;
    int& Remembered(int blockType)
    {
        jassert(static_cast<size_t>(blockType) < m_remembered.size());
        return m_remembered[static_cast<size_t>(blockType)];
    }
    int Remembered(int blockType) const
    {
        jassert(static_cast<size_t>(blockType) < m_remembered.size());
        return m_remembered[static_cast<size_t>(blockType)];
    }

private:
    struct PageTab
    {
        std::unique_ptr<LUMLabelComponent> tab;
        const effects::EffectPage* page = nullptr;
    };

    std::array<PageTab, kTabCount> m_tabs;
    std::array<int, kBlockTypeCount> m_remembered {};
};
}
