#pragma once
#include "commands/CommandContext.h"

namespace commands
{
// The block and channel commands on the grid's selection or the block editor's block: cut, copy, paste,
// delete, bypass, channel switches and copies, row and column moves, and undo. Message thread only.
class BlockCommands
{
public:
    explicit BlockCommands(CommandContext& context) : m_context(context) {}

    // Carries out a block or channel command; false for any other id.
    bool Perform(int id);
    // A cut's selection is deleted once its "Block Copy" has ended well.
    void FinishPendingCut();

private:
    bool PerformBlockCommand(int id);
    bool PerformChannelCommand(int id);
    void CutBlock();
    void CopyBlock();
    void PasteBlock();
    void ResetCurrentChannel();
    void SetBlockBypass(int mode, bool allScenes);
    void NextChannel();
    void MoveRowOrColumn(int direction);
    void CopyChannelToClipboard();
    void PasteChannelClipboard();
    void CopyChannelToAll();
    void UndoRedo(bool undo);
    void SetChannelOfBlock(int channel, bool allScenes);
    void CopyChannel(int id);

    CommandContext& m_context;
    // The grid's selection is deleted once the "Block Copy" of a cut has ended well.
    bool m_cutPending = false;
};
}
