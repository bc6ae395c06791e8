#pragma once
#include "app/GlobalConfiguration.h"
#include <array>

namespace app
{
// Refresh periods, in the order of m_refreshPeriodsMs; the last five scale with GLOBAL_REFRESH_RATE.
constexpr int kRefreshPeriodCount = 8;

// The keys of this device generation, the refresh periods and the refresh hold count.
class NexoGlobalConfiguration : public GlobalConfiguration
{
public:
    NexoGlobalConfiguration(const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                            const juce::String& colorFileName, UiPrompts& prompts, const SettingsLocations& locations);

    void Load() override;
    void Save() override;

    // Sets m_refreshPeriodsMs from GLOBAL_REFRESH_RATE; ZeroRefreshPeriods turns every refresh off.
    void ApplyRefreshPeriods();
    void ZeroRefreshPeriods();

    bool m_exportStripGlobals = false;
    bool m_snapshotStripGlobals = false;
    bool m_promptEdited = false;
    bool m_defaultAllBanks = true;
    int m_fcDevice = 12;
    bool m_promptFcMlm = true;
    bool m_promptManagerSave = true;
    bool m_defaultAmpIdeal = false;
    bool m_refreshScratchpads = true;
    bool m_readPresetsAtStartup = false;
    bool m_readCabsAtStartup = false;
    bool m_presetPickerSort = false;
    bool m_presetPickerFcBanks = false;
    int m_globalRefreshRate = 1;
    juce::String m_levelingWindowState;
    juce::String m_metersWindowState;
    int m_metersEnabledSections = 1;
    juce::String m_presetMru;
    int m_knobContrast = 3;

    std::array<juce::uint32, kRefreshPeriodCount> m_refreshPeriodsMs {};
    juce::int32 m_refreshSuspendCount = 0;

    // Defaults of READ_PRESETS_AT_STARTUP and READ_CABS_AT_STARTUP.
    bool m_readPresetsAtStartupDefault = false;
    bool m_readCabsAtStartupDefault = false;
};
}
