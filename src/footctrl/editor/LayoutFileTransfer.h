#pragma once
#include "footctrl/files/LayoutFile.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
class NexoGlobalConfiguration;
class UiPrompts;
}
namespace comm
{
struct SysExCodec;
}
namespace device
{
class NexoDeviceManager;
}

namespace footctrl
{
class FcOperations;

// The layout editor's ".fclayout" files: imports checked and handed to "Paste Layout", exports copied from the
// device and saved where the player chooses. The settings remember the folders; the prompts hang over owner.
class LayoutFileTransfer
{
public:
    struct Links
    {
        FcOperations& operations;
        app::UiPrompts& prompts;
        juce::Component& owner;
        // The model the editor's messages are written for, when the device has not told its own.
        const comm::SysExCodec& codec;
        app::NexoGlobalConfiguration* settings = nullptr;
        device::NexoDeviceManager* device = nullptr;
    };

    explicit LayoutFileTransfer(const Links& links);
    ~LayoutFileTransfer();

    // "Import Layout..." (one layout into layout) and "Import All Layouts...": a file is chosen, read, checked and
    // handed to "Paste Layout"; a failure is shown and changes nothing on the device.
    void ImportLayoutFile(bool allLayouts, int layout);
    // "Export Layout..." (layout) and "Export All Layouts...": the device's layouts are copied, then saved where
    // the player chooses once the copy has ended.
    void ExportLayoutFile(bool allLayouts, int layout);
    bool IsExportPending() const { return m_exportPending >= 0; }
    // The copy for an export has ended: the layouts it read are saved where the player says, after the status
    // broadcast has returned, so the heartbeat that sent it keeps beating while the chooser is open.
    void SaveExportedLayoutsLater();
    // The device model's status after an operation step: an import whose paste the device did not take whole
    // says what it stored and what to do.
    void OnOperationStatus(juce::uint32 status);
    // The device the layout files are written for and translated to.
    LayoutFileHeader ConnectedDevice() const;

private:
    // What the player is told of an import; empty after a success or a declined question.
    juce::String ImportLayouts(bool allLayouts, int layout, const juce::File& file);
    void SaveExportedLayouts(int pending, const device::FcLayoutList& layouts);
    void Warn(const juce::String& message);

    Links m_links;
    // The layout being exported (kExportEveryLayout for all of them) while the copy for it runs; -1 for none.
    int m_exportPending = -1;
    // Whether the paste of an import is under way.
    bool m_importing = false;
    JUCE_DECLARE_WEAK_REFERENCEABLE(LayoutFileTransfer)
};
}
