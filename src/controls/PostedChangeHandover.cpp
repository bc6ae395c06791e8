/*
 * Delivers changes still pending on a panel's widgets without waiting for the message loop.
 * HandOver works from a cached widget list, which FindWidgets rebuilds by walking the component
 * tree once a listener callback has marked it stale.
 */
#include "controls/PostedChangeHandover.h"
#include "controls/ParamBinding.h"

namespace controls
{
PostedChangeHandover::PostedChangeHandover(juce::Component& panel) : m_panel(panel) {}

PostedChangeHandover::~PostedChangeHandover()
{
    StopWatching();
}

void PostedChangeHandover::HandOver()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_stale)
        FindWidgets();
    // A change handed over may rebuild the panel, and a handover inside it find the widgets again: the list is
    // read afresh at each step.
    for (size_t i = 0; i < m_widgets.size(); ++i)
        if (auto* component = m_widgets[i].component.getComponent();
            component != nullptr && m_panel.isParentOf(component))
            m_widgets[i].binding->dispatchPendingMessages();
}

void PostedChangeHandover::FindWidgets()
{
    // Listeners come off first; otherwise components that have left the tree would keep reporting
    // here.
    StopWatching();
    m_widgets.clear();
    m_stale = false;
    std::vector<juce::Component*> toVisit { &m_panel };
    while (!toVisit.empty())
    {
        auto* component = toVisit.back();
        toVisit.pop_back();
        // Plain containers are watched as well as widgets, because a new widget can appear under
        // either.
        component->addComponentListener(this);
        m_watched.emplace_back(component);
        if (auto* binding = dynamic_cast<LUMEffectParam*>(component))
            m_widgets.push_back({ component, binding });
        for (auto* child : component->getChildren())
            toVisit.push_back(child);
    }
}

void PostedChangeHandover::StopWatching()
{
    // The entry of a deleted component reads as null, so only living ones are touched.
    for (auto& component : m_watched)
        if (component != nullptr)
            component->removeComponentListener(this);
    m_watched.clear();
}
}
