#pragma once
#include "app/NexoGlobalConfiguration.h"

namespace app
{
// The Kestrel's settings store: its port names, its colour file and the start-up reads switched on.
class KvGlobalConfiguration : public NexoGlobalConfiguration
{
public:
    // The current user's folders, with prompts that show nothing.
    KvGlobalConfiguration();
    KvGlobalConfiguration(UiPrompts& prompts, const SettingsLocations& locations);
};
}
