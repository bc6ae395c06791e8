#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceInUseLock.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
class SnapshotList;
}
namespace effects
{
class EffectLayoutManager;
class BlockLibraryManager;
}
namespace paramctrl
{
class NexoControlManager;
}
namespace skin
{
class ImageDepot;
}
namespace bundle
{
struct BUNDLE_DATA;
}

namespace mainwindow
{
// The panel services every panel of the content takes, and the application-wide managers some panels add to
// them; any may be null.
struct ContentLinks : appui::PanelServices
{
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    // The control bar's commands, menus and snapshot list.
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    juce::ApplicationCommandManager* commandManager = nullptr;
    app::SnapshotList* snapshots = nullptr;
    // The block editor's managers.
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    // Receives the grid's block icons and drag cursors.
    skin::ImageDepot* imageDepot = nullptr;
    // The editor's hold on the device's cross-process lock.
    comm::DeviceLockHolder* deviceLock = nullptr;
    // The block library the block editor saves to and its name dialog names entries of.
    effects::BlockLibraryManager* library = nullptr;
    // The device model's bundle record that the export dialog shows and the import dialog fills.
    bundle::BUNDLE_DATA* bundleRecord = nullptr;
    // Lends the application's tooltip window a look while a window with its own look is shown.
    std::function<void(juce::LookAndFeel*)> lendTooltipLook;
};
}
