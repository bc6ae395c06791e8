#pragma once
#include "filebrowser/BrowserData.h"
#include "manager/ManagerCells.h"
#include "manager/ManagerJobRunner.h"
#include <memory>
#include <vector>

namespace ir
{
class IrResampler;
}

namespace paramctrl
{
class KvBrowserList;
}

namespace manager
{
// Files into the slots of the shown tab: files dropped on a cell, browser rows dropped on it and Import..., each
// converted for the tab (presets translated for the model, impulse responses made cab images, NAM files packed for
// a slot) and placed pending. A refused file is named in a message and nothing of that drop is placed.
class ManagerFileImport
{
public:
    ManagerFileImport(ManagerSession& session, ManagerCells& cells, const ManagerJobRunner& jobs);
    ~ManagerFileImport();

    // Files dropped on a cell go, converted for the tab, into the slots from that cell on.
    void HandleFilesDropped();
    // Rows of the browser pane dropped on a cell: their files go, in row order, into the slots from that cell on.
    void HandleBrowserDrop(const paramctrl::KvBrowserList* browser);
    // Import...: one ".syx" file chosen by the player goes into the selected slot.
    void ImportFiles();
    // Converts a file record for the current tab and places it in the slot, named from its content and pending;
    // false when nothing usable came out or the slot does not exist.
    bool PlaceFileInLocation(const BROWSER_DATA& record, int index);
    // The slot content for a file record on the current tab; true when a conversion made it.
    bool ConvertFileToLocationData(const BROWSER_DATA& record, juce::MemoryBlock& out);
    void WarnTooFewTargets();
    // A ".nam" file that no longer reads as a model when it is put to use (placed or auditioned).
    void WarnNotNamModel(const juce::String& path);

private:
    // One dropped path read into records; false, after its message, when it is refused.
    bool ReadDroppedPath(const juce::String& path, bool several, std::vector<std::unique_ptr<BROWSER_DATA>>& records);
    // Shows the refusal and answers false when a SysEx file may not go onto the current tab.
    bool CheckFileForTab(const juce::String& path, const juce::MemoryBlock& data, bool several);
    bool ConvertIrFile(const BROWSER_DATA& record, juce::MemoryBlock& out);
    // The records go into the slots from the target cell on, each placed one selected; the list takes the keys,
    // so the status line and the next key follow what was dropped, not the browser row the drag started from.
    void PlaceRecords(const std::vector<const BROWSER_DATA*>& records, int target);

    ManagerSession& m_session;
    ManagerCells& m_cells;
    const ManagerJobRunner& m_jobs;
    // Converts dropped impulse responses; made at the first one.
    std::unique_ptr<ir::IrResampler> m_resampler;
};
}
