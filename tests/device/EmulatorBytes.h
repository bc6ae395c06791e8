#pragma once
#include "emulator/DumpWriter.h"
#include <juce_core/juce_core.h>

// The emulator's bytes as a memory block, as the editor's file and dump code takes them.
inline juce::MemoryBlock Block(const emulator::Bytes& bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}
