#pragma once
#include <juce_events/juce_events.h>
#include <functional>
#include <utility>

namespace device
{
// Who holds the polling worker's polls. While the tuner shows, the worker leaves the device to it; while the
// manager window shows, its own requests have the device. Both the state and the block polls pause while
// either holds them, and resume when neither does. Message thread.
class DevicePollHolds
{
public:
    // changed is called after every Set…, to pause or resume the polls as AreHeld() now says.
    explicit DevicePollHolds(std::function<void()> changed) : m_changed(std::move(changed)) {}

    void SetTunerActive(bool active) { Set(m_tunerActive, active); }
    bool IsTunerActive() const { return m_tunerActive; }
    void SetManagerActive(bool active) { Set(m_managerActive, active); }
    bool IsManagerActive() const { return m_managerActive; }
    bool AreHeld() const { return m_tunerActive || m_managerActive; }

private:
    void Set(bool& hold, bool active)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        hold = active;
        m_changed();
    }

    std::function<void()> m_changed;
    bool m_tunerActive = false;
    bool m_managerActive = false;
};
}
