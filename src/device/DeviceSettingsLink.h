#pragma once
#include "app/NexoGlobalConfiguration.h"
#include "comm/engine/CommContext.h"

namespace device
{
// The settings store as the device model and the device conversations read it: the MIDI channel, the refresh
// hold count, the refresh periods and the preset-number display offset. Message thread only, like the store.
class DeviceSettingsLink : public comm::CommSettings
{
public:
    explicit DeviceSettingsLink(app::NexoGlobalConfiguration& settings) : m_settings(settings) {}

    int GetMidiChannel() const override { return m_settings.m_midiChannel; }
    int GetRefreshSuspendCount() const override { return m_settings.m_refreshSuspendCount; }
    void SetRefreshSuspendCount(int count) override { m_settings.m_refreshSuspendCount = count; }

    // PROMPT_EDITED: ask before an edited preset is left.
    bool PromptWhenEdited() const { return m_settings.m_promptEdited; }
    // Least time between two take-overs of the polled state: 100 ms times GLOBAL_REFRESH_RATE.
    juce::uint32 TransferIntervalMs() const;
    // The first two refresh periods: the polling job's state and block intervals (0 while held back).
    juce::uint32 StatePollMs() const { return m_settings.m_refreshPeriodsMs[0]; }
    juce::uint32 BlockPollMs() const { return m_settings.m_refreshPeriodsMs[1]; }
    int PresetDisplayOffset() const { return m_settings.m_presetDisplayOffset; }

    app::NexoGlobalConfiguration& Settings() const { return m_settings; }

private:
    app::NexoGlobalConfiguration& m_settings;
};
}
