/*
 * Runs the transfer tool once, from building its parts to collecting what was sent. The device,
 * skin, look and sheets are locals that the dialog reaches through raw pointers, so they have to
 * outlive it. The ports are reopened once the dialog is set up, then a given file is loaded and
 * the window runs modally. The flags for the editor are read from the dialog before it is
 * destroyed.
 */
#include "transfer/TransferToolRun.h"
#include "app/SettingsLocations.h"
#include "comm/engine/MidiProcessing.h"
#include "skin/SkinManager.h"
#include "transfer/KestrelDevice.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"
#include "transfer/PakrunDialogWindow.h"
#include "transfer/PromptModalLoop.h"
#include "transfer/TransferSkin.h"

namespace transfer
{
namespace
{
// Closes both ports and opens the named ones again for the tool; true when both opened.
bool ReopenPortsByName(comm::MidiProcessing& engine, const juce::String& input, const juce::String& output)
{
    // The engine thread stops before its ports close under it, and starts again only when both
    // have reopened; with one missing it stays stopped.
    if (engine.isThreadRunning())
        engine.Stop();
    auto& ports = engine.GetPortManager();
    ports.CloseInput();
    ports.CloseOutput();
    // Both results are stored before they are tested, so a failed input does not keep the output
    // from being opened. An empty name counts as not opened.
    const bool inputOpen = input.isNotEmpty() && ports.OpenInputByName(input, true);
    const bool outputOpen = output.isNotEmpty() && ports.OpenOutputByName(output, true);
    if (inputOpen && outputOpen)
        return engine.Start(true, true);
    return false;
}
}

TransferToolOutcome RunTransferTool(comm::MidiProcessing* engine, const app::Clock* clock, app::UiPrompts& prompts,
                                    const std::function<void(PakrunDialog*)>& onOpen, const juce::File& sendFile,
                                    juce::PropertySet* siteSettings, app::Launcher* launcher)
{
    TransferToolOutcome outcome;
    // Where the window and the device's panels show their sheets; it outlives both.
    SheetContext sheets;
    KestrelDevice device;
    juce::String inputName, outputName;
    if (engine != nullptr)
    {
        // The names are taken while the editor's ports are still as it left them;
        // ReopenPortsByName closes those ports and has only the names to find them by.
        engine->GetInputPortName(true, inputName);
        engine->GetOutputPortName(true, outputName);
    }
    skin::SkinManager skin;
    if (LoadTransferSkin(skin).failed())
        return outcome;
    PakrunLookAndFeel look(&skin);
    look.LoadSkin();

    device.CreatePanels(&skin, sheets, launcher);
    PromptModalLoop modalLoop;
    PakrunLinks links;
    links.wakeModalLoop = modalLoop.WakeHook();
    links.engine = engine;
    links.skin = &skin;
    links.look = &look;
    links.clock = clock;
    links.siteSettings = siteSettings;
    links.launcher = launcher;
    links.prompts = &prompts;
    links.applicationData = app::SettingsLocations::ForCurrentUser().applicationData;
    links.sheets = &sheets;
    auto dialog = std::make_unique<PakrunDialog>(links);
    dialog->setLookAndFeel(&look);
    dialog->SetManagePorts(false);
    dialog->ResetPorts(true);
    const auto& entry = device.GetModels().getReference(0);
    dialog->SetModelTable(device.GetModels(), { &device });
    dialog->SelectModel(entry, &device);
    dialog->SetPortNames(inputName, outputName);
    // Ctrl held while the tool opens: the Kestrel's skipped firmware versions are offered again.
    if (juce::ModifierKeys::currentModifiers.isCommandDown())
        RemoveSkipEntriesOf(dialog->Firmware().SkipListForEdit(), KestrelDevice::kModel);
    if (engine != nullptr)
        ReopenPortsByName(*engine, inputName, outputName);

    if (sendFile != juce::File())
        dialog->Send().OpenSendFile(sendFile);

    outcome.opened = true;
    if (onOpen)
        onOpen(dialog.get());
    PakrunDialogWindow window(*dialog, juce::TopLevelWindow::getActiveTopLevelWindow());
    window.enterModalState(true, nullptr, false);
    modalLoop.Run(window);
    // The host is told to drop its pointer while the dialog still exists, so it is not left
    // holding a deleted one.
    if (onOpen)
        onOpen(nullptr);
    outcome.presetsChanged = dialog->Send().PresetsChanged();
    outcome.cabsChanged = dialog->Send().CabsChanged();
    outcome.namModelsChanged = dialog->Send().NamModelsChanged();
    outcome.firmwareSent = dialog->Send().FirmwareSent();
    // A component must not keep a look that is destroyed before it, so the look is detached first.
    dialog->setLookAndFeel(nullptr);
    dialog.reset();
    return outcome;
}
}
