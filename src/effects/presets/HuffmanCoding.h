#pragma once
#include "effects/presets/BitStream.h"
#include <juce_core/juce_core.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace effects::presets
{
// A code tree over byte values, held in a fixed pool: a tree over 256 symbols has at most 511 nodes.
class HuffmanTree
{
public:
    static constexpr int kMaxNodes = 511;

    struct Node
    {
        int16_t left = -1;
        int16_t right = -1;
        int32_t value = -1; // symbol of a leaf, -1 for an inner node
        uint64_t weight = 0; // used while building
    };

    // Reads a tree in pre-order (0 bit: inner node, left then right subtree; 1 bit: leaf and 8 symbol
    // bits). False when the stream ends or the tree needs more nodes than the pool holds.
    bool Read(BitReader& reader);

    // Builds the code tree for the byte counts; false when every count is 0.
    bool Build(const std::array<uint64_t, 256>& counts);

    // Decodes one symbol; a lone leaf yields its symbol without reading a bit.
    bool DecodeSymbol(BitReader& reader, uint8_t& symbol) const;

    int Root() const { return m_root; }
    const Node& At(int index) const
    {
        jassert(static_cast<size_t>(index) < m_nodes.size());
        return m_nodes[static_cast<size_t>(index)];
    }

private:
    int NewNode();
    int ReadNode(BitReader& reader);

    std::array<Node, kMaxNodes> m_nodes {};
    int m_count = 0;
    int m_root = -1;
};

// Decodes `count` symbols from a coded stream (tree, then codes). False for a malformed stream.
bool HuffmanDecode(const uint8_t* stream, size_t streamSize, uint8_t* out, size_t count);

// Codes a body as its tree followed by the codes of its bytes. Returns the coded length in bytes (0 for an
// empty body), or nothing when the coded stream does not fit the capacity.
std::optional<size_t> HuffmanEncode(const uint8_t* body, size_t size, uint8_t* out, size_t capacity);
}
