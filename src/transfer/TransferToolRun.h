#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
class Clock;
class Launcher;
class UiPrompts;
}
namespace comm
{
class MidiProcessing;
}

namespace transfer
{
class PakrunDialog;

// What a run of the transfer tool wrote, for the editor to refresh afterwards.
struct TransferToolOutcome
{
    bool opened = false;
    bool presetsChanged = false;
    bool cabsChanged = false;
    bool namModelsChanged = false;
    bool firmwareSent = false;
};

// One run of the transfer tool over the editor: builds its device object, skin, look and window, opens the
// editor's ports again by name for it, runs the window modally ("Pakrun", Escape closes it) and tears it all
// down. Without its skin the tool does not open. Its menus and choosers come from prompts, the editor's own. onOpen sees the window while it runs (the host's busy check);
// it is called with null once the window has closed. A send file, when given, is loaded for sending. siteSettings
// name the maker's web site for the firmware offer (none without them).
TransferToolOutcome RunTransferTool(comm::MidiProcessing* engine, const app::Clock* clock, app::UiPrompts& prompts,
                                    const std::function<void(PakrunDialog*)>& onOpen, const juce::File& sendFile = {},
                                    juce::PropertySet* siteSettings = nullptr, app::Launcher* launcher = nullptr);
}
