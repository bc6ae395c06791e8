/*
 * Moves the settings of a device generation between members and the properties file, and works out
 * the refresh periods from them. Tables tie key names to members, and Load and Save go through the
 * same names, so what one writes the other finds. Both skip their own keys when there is no
 * properties file, but still hand on to GlobalConfiguration.
 */
#include "app/NexoGlobalConfiguration.h"
#include "app/SettingKeys.h"

namespace app
{
namespace
{
using NexoConfig = NexoGlobalConfiguration;
using namespace settings;

const BoolKey<NexoConfig> kNexoBoolKeys[] = {
    { "EXPORT_STRIP_GLOBALS", &NexoConfig::m_exportStripGlobals, false },
    { "SNAPSHOT_STRIP_GLOBALS", &NexoConfig::m_snapshotStripGlobals, false },
    { "PROMPT_EDITED", &NexoConfig::m_promptEdited, false },
    { "DEFAULT_ALL_BANKS", &NexoConfig::m_defaultAllBanks, true },
    { "PROMPT_FC_MLM", &NexoConfig::m_promptFcMlm, true },
    { "PROMPT_MANAGER_SAVE", &NexoConfig::m_promptManagerSave, true },
    { "DEFAULT_AMP_IDEAL", &NexoConfig::m_defaultAmpIdeal, false },
    { "REFRESH_SCRATCHPADS", &NexoConfig::m_refreshScratchpads, true },
    { "PRESET_PICKER_SORT", &NexoConfig::m_presetPickerSort, false, true },
    { "PRESET_PICKER_FC_BANKS", &NexoConfig::m_presetPickerFcBanks, false, true },
};

// Their defaults are members of their own.
const BoolKey<NexoConfig> kStartupReadKeys[] = {
    { "READ_PRESETS_AT_STARTUP", &NexoConfig::m_readPresetsAtStartup, false },
    { "READ_CABS_AT_STARTUP", &NexoConfig::m_readCabsAtStartup, false },
};

const IntKey<NexoConfig> kNexoIntKeys[] = {
    { "FC_DEVICE", &NexoConfig::m_fcDevice, 0 },
    { "GLOBAL_REFRESH_RATE", &NexoConfig::m_globalRefreshRate, 1, Clamped(1, 3) },
    { "METERS_ENABLED_SECTIONS", &NexoConfig::m_metersEnabledSections, 1, {}, true },
    { "KNOB_CONTRAST", &NexoConfig::m_knobContrast, 3, Range(1, 3, 3) },
};

const StringKey<NexoConfig> kStringKeys[] = {
    { "LEVELING_WINDOW_STATE", &NexoConfig::m_levelingWindowState },
    { "METERS_WINDOW_STATE", &NexoConfig::m_metersWindowState },
};

constexpr const char* kPresetMruKey = "PRESET_MRU";

// Base period and whether it scales with the refresh rate.
struct RefreshPeriod
{
    juce::uint32 baseMs;
    bool scaled;
};

// The position here is the index in m_refreshPeriodsMs. The first two periods stay fixed and the
// other six are multiplied by the rate: at rate 3, 600 becomes 1800 while 750 stays 750.
constexpr RefreshPeriod kRefreshPeriods[kRefreshPeriodCount] = {
    { 750, false }, { 500, false }, { 100, true }, { 33, true },
    { 33, true },   { 600, true },  { 100, true }, { 500, true },
};
}

NexoGlobalConfiguration::NexoGlobalConfiguration(const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                                                 const juce::String& colorFileName, UiPrompts& prompts,
                                                 const SettingsLocations& locations)
    : GlobalConfiguration(defaultMidiIn, defaultMidiOut, colorFileName, prompts, locations)
{
}

void NexoGlobalConfiguration::Load()
{
    if (auto* file = GetPropertiesFile())
    {
        Read(*file, *this, kNexoBoolKeys);
        // The fallback is a member, not the table's false, so a derived class can choose it:
        // KvGlobalConfiguration sets it to true, and a file without the key then gives true. The
        // indices 0 and 1 depend on the order of kStartupReadKeys.
        m_readPresetsAtStartup = file->getBoolValue(kStartupReadKeys[0].name, m_readPresetsAtStartupDefault);
        m_readCabsAtStartup = file->getBoolValue(kStartupReadKeys[1].name, m_readCabsAtStartupDefault);
        Read(*file, *this, kNexoIntKeys);
        Read(*file, *this, kStringKeys);
        m_presetMru = file->getValue(kPresetMruKey, {});
    }
    GlobalConfiguration::Load();
    // Has to follow the reading of the keys, since it uses m_globalRefreshRate. Without a file it
    // works from the value the member already holds.
    ApplyRefreshPeriods();
}

void NexoGlobalConfiguration::Save()
{
    if (auto* file = GetPropertiesFile())
    {
        Write(*file, *this, kNexoBoolKeys);
        Write(*file, *this, kStartupReadKeys);
        Write(*file, *this, kNexoIntKeys);
        Write(*file, *this, kStringKeys);
        file->setValue(kPresetMruKey, m_presetMru);
    }
    GlobalConfiguration::Save();
}

void NexoGlobalConfiguration::ApplyRefreshPeriods()
{
    // The member is public and can be set without passing through Load, so it is limited again.
    // This comes before the cast, because -1 as an unsigned number would be huge; here it becomes
    // 1, and 7 becomes 3.
    const auto rate = static_cast<juce::uint32>(juce::jlimit(1, 3, m_globalRefreshRate));
    for (int i = 0; i < kRefreshPeriodCount; ++i)
        m_refreshPeriodsMs[static_cast<size_t>(i)] = kRefreshPeriods[i].baseMs * (kRefreshPeriods[i].scaled ? rate : 1);
}

void NexoGlobalConfiguration::ZeroRefreshPeriods()
{
    // The rate itself is kept, so ApplyRefreshPeriods can bring the periods back.
    m_refreshPeriodsMs.fill(0);
}
}
