#pragma once
#include "mainwindow/ContentLinks.h"
#include <memory>

namespace panels::leveling
{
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
class DeviceRequestProcessor;
class LevelingVisit;
class MetersVisit;
}

// The device tools that live in top-level windows of their own, each built on its first showing: preset leveling
// and the I/O meters, each with its heartbeat visit. A command shows a tool's window, or closes it when it
// shows.
class DeviceToolWindows
{
public:
    explicit DeviceToolWindows(const ContentLinks& links);
    ~DeviceToolWindows();

    // The visits of the windows built so far, and of those built later, step in visits.
    void RegisterVisits(requests::DeviceRequestProcessor& visits);
    void UnregisterVisits(requests::DeviceRequestProcessor& visits);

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
    requests::DeviceRequestProcessor* m_visits = nullptr;
    std::unique_ptr<panels::leveling::PresetLevelingWindow> m_levelingWindow;
    std::unique_ptr<requests::LevelingVisit> m_levelingVisit;
    std::unique_ptr<panels::meters::MetersWindow> m_metersWindow;
    std::unique_ptr<requests::MetersVisit> m_metersVisit;
};
}
