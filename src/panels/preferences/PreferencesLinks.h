#pragma once
#include "appui/PanelServices.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
class LanguageManager;
class Launcher;
class NexoGlobalConfiguration;
}
namespace effects
{
class BlockLibraryManager;
}

namespace panels::preferences
{
// What the preferences dialog and its pages work with beyond the panel services; any may be null.
struct PreferencesLinks : appui::PanelServices
{
    app::NexoGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    // Carries out "Midi Open" (1406, 1407) and "Tooltip Status" (1408).
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    // The block library, told its new folder before "Library Load" reads it.
    effects::BlockLibraryManager* library = nullptr;
};
}
