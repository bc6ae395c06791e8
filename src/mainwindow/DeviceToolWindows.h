#pragma once
#include "mainwindow/ContentLinks.h"
#include "mainwindow/ContentVisits.h"
#include <memory>

namespace panels::leveling
{
class LevelingVisit;
class PresetLevelingWindow;
}
namespace panels::meters
{
class MetersWindow;
}

namespace mainwindow
{
namespace requests
{
class MetersVisit;
}

// The device tools that live in top-level windows of their own, each built on its first showing: preset leveling
// and the I/O meters, each with its heartbeat visit, which joins the content's visits when its window is built. A
// command shows a tool's window, or closes it when it shows.
class DeviceToolWindows
{
public:
    DeviceToolWindows(const ContentLinks& links, ContentVisits& visits);
    ~DeviceToolWindows();

    // "Preset Leveling".
    void ToggleLeveling();
    // "I/O Meters".
    void ToggleMeters();
    // While the device is away the meters window closes.
    void CloseMeters();

private:
    // The leveling window is built empty.
    void BuildLevelingWindow();
    void BuildMetersWindow();

    const ContentLinks& m_links;
    ContentVisits& m_visits;
    std::unique_ptr<panels::leveling::PresetLevelingWindow> m_levelingWindow;
    std::unique_ptr<panels::leveling::LevelingVisit> m_levelingVisit;
    std::unique_ptr<panels::meters::MetersWindow> m_metersWindow;
    std::unique_ptr<requests::MetersVisit> m_metersVisit;
};
}
