/*
 * Gives a settings store its fixed names and turns the two start-up reads on.
 */
#include "app/KvGlobalConfiguration.h"

namespace app
{
KvGlobalConfiguration::KvGlobalConfiguration()
    : KvGlobalConfiguration(UiPrompts::Headless(), SettingsLocations::ForCurrentUser())
{
}

KvGlobalConfiguration::KvGlobalConfiguration(UiPrompts& prompts, const SettingsLocations& locations)
    : NexoGlobalConfiguration("Kestrel", "Kestrel", "color-assignments_ks.dat", prompts, locations)
{
    // Load falls back on the defaults when the file lacks the keys; the other two members hold
    // until Load runs.
    m_readPresetsAtStartupDefault = true;
    m_readCabsAtStartupDefault = true;
    m_readPresetsAtStartup = true;
    m_readCabsAtStartup = true;
}
}
