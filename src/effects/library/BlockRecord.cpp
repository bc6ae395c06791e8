/*
 * Copies dumps and modifiers into a record that holds its own data, with edits flagged through
 * modified so that a later save can pick them up.
 */
#include "effects/library/BlockRecord.h"

namespace effects
{
BlockRecord::BlockRecord() = default;

BlockRecord& BlockRecord::CopyFrom(const BlockRecord& source)
{
    if (&source != this)
        *this = source;
    modified = true;
    return *this;
}

void BlockRecord::AddBuffer(const juce::MemoryBlock& dump, bool markModified)
{
    blockDumps.push_back(dump);
    if (markModified)
        modified = true;
}

void BlockRecord::SetBuffer(const juce::MemoryBlock& dump)
{
    blockDumps.clear();
    AddBuffer(dump, true);
}

void BlockRecord::AddModifier(juce::uint16 parameterId, const juce::MemoryBlock& dump)
{
    modifiers.push_back({ 0, parameterId, dump });
}

// Leaves modified as it was, so a caller that wants the new data saved sets the flag itself.
// Without the self check, clearing modifiers would empty the very list the loop reads.
void BlockRecord::AssignData(const BlockRecord* source)
{
    if (source == nullptr || source == this)
        return;
    blockDumps = source->blockDumps;
    modifiers.clear();
    for (const auto& m : source->modifiers)
        AddModifier(m.parameterId, m.dump);
}
}
