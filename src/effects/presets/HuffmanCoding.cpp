/*
 * Packs bytes with a Huffman code and unpacks them again. The stream starts with the tree in
 * pre-order, 0 for an inner node and 1 plus eight bits for a leaf, followed directly by the symbol
 * codes. The encoder counts bytes, builds the tree, then writes tree and codes in one pass; the
 * decoder reads the tree first and walks it bit by bit. The stream holds no length, so the decoder
 * must be told how many bytes to produce.
 */
#include "effects/presets/HuffmanCoding.h"
#include <vector>

namespace effects::presets
{
namespace
{
struct Code
{
    // Right-aligned path from the root; the first step is the highest of the `length` bits.
    uint64_t bits = 0;
    int length = 0;
};

using CodeTable = std::array<Code, 256>;
// The path is held in a uint64_t, so a longer code would lose its first steps.
constexpr int kMaxCodeLength = 64;
}

int HuffmanTree::NewNode()
{
    if (m_count >= kMaxNodes)
        return -1;
    m_nodes[static_cast<size_t>(m_count)] = Node {};
    return m_count++;
}

int HuffmanTree::ReadNode(BitReader& reader)
{
    const int index = NewNode();
    uint32_t flag = 0;
    if (index < 0 || !reader.ReadBit(flag))
        return -1;
    if (flag != 0)
    {
        uint32_t symbol = 0;
        if (!reader.ReadBits(8, symbol))
            return -1;
        m_nodes[static_cast<size_t>(index)].value = static_cast<int32_t>(symbol);
    }
    return index;
}

bool HuffmanTree::Read(BitReader& reader)
{
    m_count = 0;
    m_root = ReadNode(reader);
    if (m_root < 0)
        return false;

    // Inner nodes still waiting for a child; the tree is read without recursion.
    std::vector<int> open;
    // A negative value marks an inner node. If the root is a leaf, nothing is waiting and the tree
    // is already complete.
    if (m_nodes[static_cast<size_t>(m_root)].value < 0)
        open.push_back(m_root);
    while (!open.empty())
    {
        const int child = ReadNode(reader);
        if (child < 0)
            return false;
        Node& parent = m_nodes[static_cast<size_t>(open.back())];
        if (parent.left < 0)
        {
            parent.left = static_cast<int16_t>(child);
        }
        else
        {
            parent.right = static_cast<int16_t>(child);
            // The parent leaves the stack before its right child is pushed, so the child's own
            // subtree is read next and the top is then the nearest ancestor still lacking a right
            // child.
            open.pop_back();
        }
        if (m_nodes[static_cast<size_t>(child)].value < 0)
            open.push_back(child);
    }
    return true;
}

bool HuffmanTree::Build(const std::array<uint64_t, 256>& counts)
{
    m_count = 0;
    m_root = -1;
    for (size_t symbol = 0; symbol < counts.size(); ++symbol)
    {
        if (counts[symbol] == 0)
            continue;
        const int leaf = NewNode();
        m_nodes[static_cast<size_t>(leaf)].value = static_cast<int32_t>(symbol);
        m_nodes[static_cast<size_t>(leaf)].weight = counts[symbol];
    }
    const int leaves = m_count;
    if (leaves == 0)
        return false;

    // Merging n leaves takes n - 1 rounds, at most 255. A single leaf skips the loop and becomes
    // the root itself.
    for (int made = 1; made < leaves; ++made)
    {
        // The later of two equal weights becomes the lightest.
        int lightest = -1, second = -1;
        for (int i = 0; i < m_count; ++i)
        {
            const uint64_t w = m_nodes[static_cast<size_t>(i)].weight;
            // Weight 0 marks a node that already has a parent; leaves start above 0 because unused
            // symbols were left out.
            if (w == 0)
                continue;
            // The <= decides ties and so the bits written: with A and B both counted once, B
            // becomes the left child with code 0 and A the right with code 1. Using < would change
            // the output.
            if (lightest < 0 || w <= m_nodes[static_cast<size_t>(lightest)].weight)
            {
                second = lightest;
                lightest = i;
            }
            else if (second < 0 || w <= m_nodes[static_cast<size_t>(second)].weight)
            {
                second = i;
            }
        }
        const int inner = NewNode();
        Node& node = m_nodes[static_cast<size_t>(inner)];
        node.left = static_cast<int16_t>(lightest);
        node.right = static_cast<int16_t>(second);
        node.weight = m_nodes[static_cast<size_t>(lightest)].weight + m_nodes[static_cast<size_t>(second)].weight;
        m_nodes[static_cast<size_t>(lightest)].weight = 0;
        m_nodes[static_cast<size_t>(second)].weight = 0;
    }
    m_root = m_count - 1;
    return true;
}

bool HuffmanTree::DecodeSymbol(BitReader& reader, uint8_t& symbol) const
{
    jassert(m_root >= 0); // a tree read or built
    int index = m_root;
    // When the root is a leaf the loop does not run, so the symbol is returned without consuming a
    // bit.
    while (m_nodes[static_cast<size_t>(index)].value < 0)
    {
        uint32_t bit = 0;
        if (!reader.ReadBit(bit))
            return false;
        const Node& node = m_nodes[static_cast<size_t>(index)];
        index = bit != 0 ? node.right : node.left;
    }
    symbol = static_cast<uint8_t>(m_nodes[static_cast<size_t>(index)].value);
    return true;
}

bool HuffmanDecode(const uint8_t* stream, size_t streamSize, uint8_t* out, size_t count)
{
    BitReader reader(stream, streamSize);
    HuffmanTree tree;
    if (!tree.Read(reader))
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!tree.DecodeSymbol(reader, out[i]))
            return false;
    return true;
}

namespace
{
// Writes the tree below `index` in pre-order and records each leaf's path (0 = left) as its code.
bool HuffmanWriteCodes(const HuffmanTree& tree, int index, CodeTable& codes, BitWriter& writer, uint64_t code,
                       int depth)
{
    const auto& node = tree.At(index);
    if (node.value >= 0)
    {
        codes[static_cast<size_t>(node.value)] = { code, depth };
        return writer.WriteBit(1) && writer.WriteBits(static_cast<uint64_t>(node.value), 8);
    }
    // A leaf may sit at depth 64, but an inner node there would need 65-bit codes for its
    // children.
    if (depth >= kMaxCodeLength)
        return false;
    return writer.WriteBit(0) && HuffmanWriteCodes(tree, node.left, codes, writer, code * 2, depth + 1)
           && HuffmanWriteCodes(tree, node.right, codes, writer, code * 2 + 1, depth + 1);
}
}

std::optional<size_t> HuffmanEncode(const uint8_t* body, size_t size, uint8_t* out, size_t capacity)
{
    // Without symbols there is no tree and no root to look at, so empty input ends here with
    // nothing written.
    if (size == 0)
        return size_t { 0 };

    std::array<uint64_t, 256> counts {};
    for (size_t i = 0; i < size; ++i)
        ++counts[body[i]];

    HuffmanTree tree;
    tree.Build(counts);
    // A lone leaf at depth 0 would get an empty code, so it starts at depth 1 and gets the one-bit
    // code 0. Three equal bytes take 9 bits of tree and 3 of codes, 12 bits or 2 bytes.
    const bool loneLeaf = tree.At(tree.Root()).value >= 0;

    CodeTable codes {};
    BitWriter writer(out, capacity);
    if (!HuffmanWriteCodes(tree, tree.Root(), codes, writer, 0, loneLeaf ? 1 : 0))
        return std::nullopt;
    for (size_t i = 0; i < size; ++i)
    {
        const Code& code = codes[body[i]];
        if (!writer.WriteBits(code.bits, code.length))
            return std::nullopt;
    }
    return writer.BytesTouched();
}
}
