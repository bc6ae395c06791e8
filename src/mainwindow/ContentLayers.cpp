/*
 * Works out a child's position from its layer, inserts it there and brings it to the content's
 * current zoom.
 */
#include "mainwindow/ContentLayers.h"
#include "mainwindow/WindowGeometry.h"
#include "skin/LUMResizableComponent.h"

namespace mainwindow
{
void ContentLayers::Add(juce::Component& child, ContentLayer layer, bool visible)
{
    int index = 0;
    for (; index < m_content.getNumChildComponents(); ++index)
    {
        const auto* other = m_content.getChildComponent(index);
        bool below = false;
        // A child with no recorded layer leaves below false and ends the walk, so the new child
        // goes beneath it. An equal layer counts as below, which puts the later arrival on top.
        for (const auto& [component, otherLayer] : m_layers)
            if (component == other)
                below = otherLayer <= layer;
        if (!below)
            break;
    }
    m_layers.emplace_back(&child, layer);
    child.setVisible(visible);
    m_content.addChildComponent(child, index);
    // A panel built on its first use takes the zoom the content's other panels have.
    const double scale = ContentScale(m_content.getWidth());
    if (auto* resizable = dynamic_cast<skin::LUMResizableComponent*>(&child);
        resizable != nullptr && !juce::approximatelyEqual(scale, resizable->m_scale))
    {
        resizable->m_scale = scale;
        resizable->ApplyScale(true);
    }
}
}
