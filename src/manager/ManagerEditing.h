#pragma once
#include "manager/ManagerBrowserPane.h"
#include "manager/ManagerExport.h"

namespace manager
{
// Editing the device list of the shown tab: the context menu, the editing keys, renames, drags of cells and the
// clipboard; nothing reaches the device before SAVE. Operations that need the content of slots the window does
// not hold have the worker read it first, then complete. Also the operations that run on the device at once:
// loading a preset, auditioning a cab, amp resets, blocks to the library and Export. Message thread only.
class ManagerEditing
{
public:
    ManagerEditing(ManagerSession& session, ManagerCells& cells, ManagerJobRunner& jobs, ManagerFileImport& import,
                   const ManagerBrowserPane& pane);

    // The right-click menu of the device list, and the item chosen from it.
    void HandleContextMenu();
    void RunMenuItem(int id);
    // Copy, cut, paste, export, import, undo and delete by key; false for another key.
    bool HandleEditingKey(const juce::KeyPress& key);
    void CopyToClipboard(bool copy);
    void PasteFromClipboard();
    void ClearSelected();
    void RevertSelected(bool all, bool ask);
    void AlphabetizeSelected();
    // Writes the selected slots, read fresh from the device, to ".syx" files.
    void ExportSelected();
    // Soft-resets every amp channel of the selected presets on the device and stores them.
    void ResetAmpBlocks();
    // The worker operation Reset Amp Blocks runs; MANAGE_NONE when it cannot run.
    int AmpResetOperation() const;
    // Saves every block of the selected presets, read from the device, to the block library.
    void SaveBlocksToLibrary();
    // Audition to Scratchpad: the one selected cab is sent to the chosen cab scratchpad.
    void AuditionSelectedCab();
    // A drop on the device list: of its own cells, or of browser rows.
    void HandleListDrop(int code);
    // The in-place name editor of the selected cell; false when the cell's cab or NAM slot is empty.
    bool RenameSelected();
    // A cell's name was edited in place: its slot takes the name and is pending.
    void CommitRename();
    // Changes the device to the selected preset (presets tab, one cell selected, content still on the device).
    void LoadSelectedPreset();
    // The armed operation of the shown tab: its slots are read when needed, then it completes.
    void FetchAndComplete();
    // The worker that read slots for the armed operation has ended.
    void TakeFetchedData();

private:
    bool DecodeFetched(juce::MemoryBlock& data) const;
    void CompleteOperation();
    void AuditionToScratchpad();
    // Queues one worker job of the operation per selected preset and starts the worker.
    void StartPresetJobs(int operation, const juce::String& refusal);

    ManagerSession& m_session;
    ManagerCells& m_cells;
    ManagerJobRunner& m_jobs;
    ManagerFileImport& m_import;
    const ManagerBrowserPane& m_pane;
    ManagerExport m_export;
    // The list's context menu is showing (its own loop runs).
    bool m_contextMenuShowing = false;
};
}
