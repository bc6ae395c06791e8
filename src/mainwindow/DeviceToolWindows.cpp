/*
 * Creates the leveling and meters windows on demand and toggles them for the connected device's
 * model. Each build makes the window first, then a visit on that window's panel, and registers the
 * visit with the shared list, which gets a plain pointer while this class keeps ownership.
 */
#include "mainwindow/DeviceToolWindows.h"
#include "app/KvGlobalConfiguration.h"
#include "commands/NexoCommandTarget.h"
#include "device/NexoDeviceManager.h"
#include "panels/leveling/LevelingVisit.h"
#include "mainwindow/requests/MetersVisit.h"
#include "panels/leveling/PresetLevelingWindow.h"
#include "panels/meters/MetersWindow.h"

namespace mainwindow
{
DeviceToolWindows::DeviceToolWindows(const ContentLinks& links, ContentVisits& visits)
    : m_links(links), m_visits(visits)
{
}

// Defined here because the header only declares the window and visit types, and unique_ptr needs
// them complete to delete them.
DeviceToolWindows::~DeviceToolWindows() = default;

void DeviceToolWindows::BuildLevelingWindow()
{
    panels::leveling::LevelingLinks links;
    // The cast selects the base part, so one assignment copies the shared services; the remaining
    // links follow singly.
    static_cast<appui::PanelServices&>(links) = m_links;
    links.layouts = m_links.layouts;
    links.controls = m_links.controls;
    links.settings = m_links.settings;
    links.commandTarget = m_links.commandTarget;
    // With another kind of target the tooltip function stays empty.
    if (auto* target = dynamic_cast<commands::NexoCommandTarget*>(m_links.commandTarget))
        links.commandTooltip = [target](int commandId) {
            juce::String text;
            target->GetCommandTooltip(commandId, text);
            return text;
        };
    m_levelingWindow = std::make_unique<panels::leveling::PresetLevelingWindow>("Corvane", links);
    m_levelingVisit = std::make_unique<panels::leveling::LevelingVisit>(m_levelingWindow->GetPanel());
    m_visits.Add(requests::VisitSlot::LevelingWindow, m_levelingVisit.get());
}

void DeviceToolWindows::BuildMetersWindow()
{
    m_metersWindow = std::make_unique<panels::meters::MetersWindow>("Corvane", m_links, m_links.settings);
    m_metersVisit = std::make_unique<requests::MetersVisit>(m_metersWindow->GetPanel());
    m_visits.Add(requests::VisitSlot::MetersWindow, m_metersVisit.get());
}

void DeviceToolWindows::ToggleLeveling()
{
    if (m_levelingWindow == nullptr)
        BuildLevelingWindow();
    // Without a device the window is toggled with model id 0.
    if (m_levelingWindow != nullptr)
        m_levelingWindow->Toggle(m_links.device != nullptr ? m_links.device->GetModelId() : 0);
}

void DeviceToolWindows::ToggleMeters()
{
    if (m_metersWindow == nullptr)
        BuildMetersWindow();
    if (m_metersWindow != nullptr)
        m_metersWindow->Toggle(m_links.device != nullptr ? m_links.device->GetModelId() : 0);
}

void DeviceToolWindows::CloseMeters()
{
    // Never builds the window, and leaves a hidden one alone.
    if (m_metersWindow != nullptr && m_metersWindow->isVisible())
        m_metersWindow->closeButtonPressed();
}
}
