#pragma once
#include "commands/CommandContext.h"

namespace commands
{
// The commands that place blocks: a block by effect id, a shunt, a block of the library, a move to another
// cell, and the unlink-all and soft amp reset that go with them. Message thread only.
class BlockInsertion
{
public:
    // A block is placed through target's "Insert Block" command, as from the menu.
    BlockInsertion(CommandContext& context, juce::ApplicationCommandTarget& target)
        : m_context(context), m_target(target)
    {
    }

    // Carries out an insertion command with its argument; false for any other id.
    bool Perform(int id, juce::uint16 argument);
    // Has the grid place a block of the effect id (37..209, or the lowest free shunt for a shunt id).
    void InsertBlock(juce::uint32 effectId);

private:
    void StartBlockMove(juce::uint16 argument);
    void InsertLibraryBlock(juce::uint16 libraryId);
    void UnlinkAllBlocks();
    void SoftResetCurrentAmp();

    CommandContext& m_context;
    juce::ApplicationCommandTarget& m_target;
};
}
