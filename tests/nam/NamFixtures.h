#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <vector>

namespace namtest
{
// One model object of a ".nam" document; weights are kept as JSON tokens so any element can be written.
struct NamNode
{
    enum Kind
    {
        Leaf,
        Container,
        Sequential
    };
    Kind kind = Leaf;
    juce::String architecture = "WaveNet";
    std::vector<juce::String> weights;
    std::vector<std::pair<juce::String, NamNode>> submodels; // "max_value" token, model
    std::vector<NamNode> parts;
    juce::String metadata; // a leaf's own "metadata" members, written when not empty
    juce::String Members(bool withArchitecture) const;
    juce::String ToJson() const;
};

struct NamDocument
{
    NamNode root;
    bool hasArchitecture = true;
    bool hasMetadata = true; // older A2 containers have no top-level "metadata"
    juce::String metadata = "\"name\": \"Fixture Amp\", \"loudness\": -18.5, \"gain\": 0.6";
    juce::String weightsHash; // written when not empty
    juce::String ToJson() const;
};

std::vector<juce::String> Weights(size_t count, int seed);
NamNode LeafNode(size_t count, int seed);
// The A2 form: a small (max_value 0.5, 1871 weights) and a large (1.0, 12146 weights) submodel.
NamDocument StandardA2();

// The content stream of a document, built here from the fixture, not by the reader.
std::vector<uint8_t> ContentStream(const NamNode& root);
std::array<uint8_t, 32> ContentHash(const NamNode& root);

enum class HashKind
{
    Zero,
    Given,
    Computed
};

// One row of the reader's edge-case table.
struct FixtureRow
{
    const char* fileName;
    juce::String text;
    juce::uint32 code;
    HashKind hash = HashKind::Zero;
    NamDocument document {};
};

std::vector<FixtureRow> EdgeCaseRows();
// Writes every row as a file into folder.
void WriteFixtures(const juce::File& folder);
}
