#pragma once
#include "appui/PanelServices.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace app
{
class KvGlobalConfiguration;
class Launcher;
class LanguageManager;
}

namespace effects
{
class BlockLibraryManager;
class EffectLayoutManager;
}

namespace filebrowser
{
class BrowserChooserDlg;
}

namespace skin
{
class ImageDepot;
}

namespace manager
{
// What the manager window works with beyond the panel services; any may be null.
struct ManagerLinks : appui::PanelServices
{
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    // Shows a short message on the main window.
    std::function<void(const juce::String&)> showBubble;
    // Runs the Browser menu's commands.
    juce::ApplicationCommandManager* commandManager = nullptr;
    // Fills the browser from disk.
    filebrowser::BrowserChooserDlg* scanDialog = nullptr;
    // Save All Blocks to Library adds its blocks here; without one nothing is saved.
    effects::BlockLibraryManager* library = nullptr;
    // The amps' editor layouts, for Reset Amp Blocks before the device's own amp soft reset.
    const effects::EffectLayoutManager* layouts = nullptr;
    // The skin's drag cursors, which the lists' cells show while dragged.
    const skin::ImageDepot* imageDepot = nullptr;
    // Lends the application's tooltip window a look (null: gives it its own look back).
    std::function<void(juce::LookAndFeel*)> lendTooltipLook;
};
}
