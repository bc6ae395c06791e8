#pragma once
#include <vector>

namespace emulator
{
constexpr int kBlockTypeCount = 61;
constexpr int kShuntBlockType = 6;
constexpr int kFirstShuntId = 1024;
constexpr int kLastShuntId = 1087;
constexpr int kEffectIdCount = 210;

// The block type of an effect id; 0 for ids that name no block.
int BlockTypeOfEffect(int effectId);

// The lowest effect id of a block type, or -1 when the type has no effect ids.
int FirstEffectOfType(int blockType);

// Every effect id of a block type, ascending.
std::vector<int> EffectIdsOfType(int blockType);

// The 0-based instance of the effect id among its block type's ids (Amp 2 is instance 1); 0 for ids that name
// no block.
int InstanceOfEffect(int effectId);

// How many blocks of the type one preset may hold.
int MaxInstancesOfType(int blockType);

// How many channels (A, B, ...) a block of the type has.
int ChannelCountOfType(int blockType);

// Whether the effect id may sit in a grid cell.
bool IsGridBlock(int effectId);
}
