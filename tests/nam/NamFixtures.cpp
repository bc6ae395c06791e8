/*
 * Builds ".nam" documents from small trees of nodes, together with the result code and hash that
 * the reader should give for each. Weights stay JSON tokens until ToJson writes them, so a test
 * can swap one for a string, a null or a huge number. ContentStream walks the same tree without
 * going through JSON, which makes its hash an independent check on the reader. The output depends
 * on no clock or random source, so a row built twice is identical.
 */
#include "NamFixtures.h"
#include <juce_cryptography/juce_cryptography.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace namtest
{
namespace
{
juce::String Join(const std::vector<juce::String>& items)
{
    juce::StringArray array;
    for (const auto& item : items)
        array.add(item);
    return array.joinIntoString(",");
}

// GCC 12 at -O3 takes the insertion into the vector it has just grown for a write past its end.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
void Append(std::vector<uint8_t>& out, const void* bytes, size_t size)
{
    // Copies the bytes as they lie in memory, so counts and floats enter the stream in the
    // machine's own byte order.
    const auto* p = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), p, p + size);
}
#pragma GCC diagnostic pop

// Writes a leaf as an 8-byte count and then 4 bytes per weight; a leaf of 1871 weights takes 8 +
// 7484 = 7492 bytes. Sequential parts follow in document order, and submodels by rising max_value.
// Names, metadata and the max_value itself stay out, so changing them alters the hash only if the
// order changes.
void AppendContent(const NamNode& node, std::vector<uint8_t>& out)
{
    if (node.kind == NamNode::Leaf)
    {
        const int64_t count = static_cast<int64_t>(node.weights.size());
        Append(out, &count, sizeof(count));
        for (const auto& token : node.weights)
        {
            float value = static_cast<float>(std::strtod(token.toRawUTF8(), nullptr));
            // The test is also true for -0.0, and the assignment then replaces it with +0.0, so
            // both zeros add the same four bytes.
            if (value == 0.0f)
                value = 0.0f;
            Append(out, &value, sizeof(value));
        }
        return;
    }
    if (node.kind == NamNode::Sequential)
    {
        for (const auto& part : node.parts)
            AppendContent(part, out);
        return;
    }
    auto ordered = node.submodels;
    // The sort must be stable, because submodels with equal max_value keep their document order;
    // an unstable one could swap them and change the hash.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first.getDoubleValue() < b.first.getDoubleValue(); });
    for (const auto& submodel : ordered)
        AppendContent(submodel.second, out);
}

// Keeps the document beside its text, so that a test can later work out the expected hash from the
// nodes.
FixtureRow Row(const char* file, const NamDocument& document, juce::uint32 code, HashKind hash)
{
    return { file, document.ToJson(), code, hash, document };
}
}

// Returns the members without the outer braces, so that NamDocument::ToJson can add its own after
// them. Leaving out the architecture drops the whole key instead of writing an empty one. The
// architecture and metadata fields take effect on leaves only; the other two kinds write a fixed
// name.
juce::String NamNode::Members(bool withArchitecture) const
{
    const auto head = withArchitecture ? "\"architecture\": \""
                                             + (kind == Container    ? juce::String("SlimmableContainer")
                                                : kind == Sequential ? juce::String("Sequential")
                                                                     : architecture)
                                             + "\", "
                                       : juce::String();
    std::vector<juce::String> items;
    if (kind == Leaf)
        return head + "\"config\": {\"layers\": 2}, \"weights\": [" + Join(weights) + "]"
               + (metadata.isEmpty() ? juce::String() : ", \"metadata\": {" + metadata + "}");
    if (kind == Sequential)
    {
        for (const auto& part : parts)
            items.push_back(part.ToJson());
        return head + "\"config\": {\"models\": [" + Join(items) + "]}";
    }
    for (const auto& submodel : submodels)
        items.push_back("{\"max_value\": " + submodel.first + ", \"model\": " + submodel.second.ToJson() + "}");
    return head + "\"config\": {\"submodels\": [" + Join(items) + "]}";
}

juce::String NamNode::ToJson() const
{
    return "{" + Members(true) + "}";
}

juce::String NamDocument::ToJson() const
{
    // An empty metadata text still writes "metadata": {}, which is a different case for the reader
    // than no key at all. That is why hasMetadata is separate, while an empty hash text simply
    // omits its key.
    auto json = "{" + root.Members(hasArchitecture) + ", \"version\": \"0.5.4\"";
    if (hasMetadata)
        json += ", \"metadata\": {" + metadata + "}";
    if (weightsHash.isNotEmpty())
        json += ", \"weights_hash\": \"" + weightsHash + "\"";
    return json + "}";
}

std::vector<juce::String> Weights(size_t count, int seed)
{
    std::vector<juce::String> tokens;
    tokens.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        char text[32];
        // Nine significant digits are enough to bring a float back exactly. Values stay within
        // -0.25 and 0.25, and because each depends only on index and seed, a shorter list equals
        // the start of a longer one with the same seed.
        std::snprintf(text, sizeof(text), "%.9g", 0.25 * std::sin(0.37 * static_cast<double>(i) + seed));
        tokens.emplace_back(text);
    }
    return tokens;
}

NamNode LeafNode(size_t count, int seed)
{
    NamNode node;
    node.weights = Weights(count, seed);
    return node;
}

NamDocument StandardA2()
{
    NamDocument document;
    document.root.kind = NamNode::Container;
    document.root.submodels = { { "0.5", LeafNode(1871, 1) }, { "1.0", LeafNode(12146, 2) } };
    return document;
}

std::vector<uint8_t> ContentStream(const NamNode& root)
{
    std::vector<uint8_t> out;
    // The name has 14 characters; the fifteenth byte is the literal's terminating zero, which
    // belongs to the stream.
    Append(out, "nam-content-v1", 15);
    AppendContent(root, out);
    return out;
}

std::array<uint8_t, 32> ContentHash(const NamNode& root)
{
    const auto stream = ContentStream(root);
    const auto digest = juce::SHA256(stream.data(), stream.size()).getRawData();
    std::array<uint8_t, 32> hash {};
    std::memcpy(hash.data(), digest.getData(), hash.size());
    return hash;
}

std::vector<FixtureRow> EdgeCaseRows()
{
    std::vector<FixtureRow> rows;
    // These two texts come from no document, so their rows are filled in by hand and keep the
    // default, unused one.
    rows.push_back({ "not_json.nam", "{ \"architecture\": \"SlimmableContainer\", ", 1 });
    rows.push_back({ "empty.nam", "", 1 });

    // A root that names another architecture gives code 2, while the next document, which names
    // none, gives code 1.
    auto leaf = StandardA2();
    leaf.root = LeafNode(12146, 3);
    rows.push_back(Row("leaf_architecture.nam", leaf, 2, HashKind::Zero));

    auto noArchitecture = StandardA2();
    noArchitecture.hasArchitecture = false;
    rows.push_back(Row("no_architecture.nam", noArchitecture, 1, HashKind::Zero));

    auto noGain = StandardA2();
    noGain.metadata = "\"name\": \"No Gain\", \"loudness\": -20";
    rows.push_back(Row("missing_gain.nam", noGain, 1, HashKind::Zero));
    auto nullGain = StandardA2();
    nullGain.metadata = "\"name\": \"Null Gain\", \"loudness\": -20, \"gain\": null";
    rows.push_back(Row("null_gain.nam", nullGain, 1, HashKind::Zero));

    // Levels and amp values reach the device as single-precision words: an infinity or a number beyond a float
    // is refused like a weight would be.
    const std::pair<const char*, const char*> badLevels[] = {
        { "infinite_levels.nam", "\"name\": \"Loud\", \"gain\": 1e308, \"loudness\": -1e308" },
        { "huge_gain.nam", "\"name\": \"Loud\", \"gain\": 1e39, \"loudness\": -18" },
        { "huge_output_level.nam",
          "\"name\": \"Loud\", \"gain\": 0.5, \"loudness\": -18, \"output_level_dbu\": -4e38" },
        { "huge_amp_value.nam", "\"name\": \"Loud\", \"gain\": 0.5, \"loudness\": -18, \"sens\": 1e300" },
    };
    for (const auto& [file, metadata] : badLevels)
    {
        auto bad = StandardA2();
        bad.metadata = metadata;
        rows.push_back(Row(file, bad, 3, HashKind::Zero));
    }
    auto largestFloat = StandardA2();
    largestFloat.metadata = "\"name\": \"Loud\", \"gain\": 3.4e38, \"loudness\": -3.4e38";
    rows.push_back(Row("largest_float_levels.nam", largestFloat, 0, HashKind::Computed));

    // One weight short of the 1871 that the small model needs.
    auto tooFew = StandardA2();
    tooFew.root.submodels[0].second = LeafNode(1870, 1);
    rows.push_back(Row("too_few_weights.nam", tooFew, 1, HashKind::Zero));

    rows.push_back(Row("standard.nam", StandardA2(), 0, HashKind::Computed));

    // The 29 weights beyond 1871 do no harm, but the hash covers all 1900.
    auto enough = StandardA2();
    enough.root.submodels[0].second = LeafNode(1900, 1);
    rows.push_back(Row("enough_weights.nam", enough, 0, HashKind::Computed));

    // Equal max_value entries are accepted, but the document gets no computed hash.
    auto threeEqual = StandardA2();
    threeEqual.root.submodels = { { "0.5", LeafNode(12146, 4) },
                                  { "0.25", LeafNode(1871, 5) },
                                  { "0.25", LeafNode(1871, 6) } };
    rows.push_back(Row("equal_max_three.nam", threeEqual, 0, HashKind::Zero));

    auto twoEqual = StandardA2();
    twoEqual.root.submodels = { { "1.0", LeafNode(12146, 7) }, { "1.0", LeafNode(12146, 8) } };
    rows.push_back(Row("equal_max_two.nam", twoEqual, 0, HashKind::Zero));

    // By max_value the order is 0.5, 0.75, 0.9, 1.0, so the plain leaves with seeds 12 and 13 come
    // first and last. The nested nodes between them matter to the hash, where the inner container
    // writes its 40-weight leaf before the large one.
    auto nested = StandardA2();
    NamNode inner;
    inner.kind = NamNode::Container;
    inner.submodels = { { "2", LeafNode(12146, 9) }, { "1", LeafNode(40, 10) } };
    NamNode sequence;
    sequence.kind = NamNode::Sequential;
    sequence.parts = { LeafNode(16, 11), inner };
    nested.root.submodels = {
        { "0.75", sequence }, { "0.5", LeafNode(1871, 12) }, { "0.9", inner }, { "1.0", LeafNode(12146, 13) }
    };
    rows.push_back(Row("nested_containers.nam", nested, 0, HashKind::Computed));

    // Bad elements in a copied weight: the reader takes their numeric reading, the structure check fails.
    const std::pair<const char*, const char*> badElements[] = { { "bad_string.nam", "\"0.5\"" },
                                                                { "bad_bool.nam", "true" },
                                                                { "bad_null.nam", "null" } };
    for (const auto& [file, token] : badElements)
    {
        auto bad = StandardA2();
        bad.root.submodels[0].second.weights[10] = token;
        rows.push_back(Row(file, bad, 0, HashKind::Zero));
    }
    auto hugeCopied = StandardA2();
    hugeCopied.root.submodels[0].second.weights[10] = "1e39";
    rows.push_back(Row("huge_copied_weight.nam", hugeCopied, 1, HashKind::Zero));
    // Index 1890 lies past the 1871 weights the small model takes, so the reading succeeds, yet
    // the number still costs the document its hash.
    auto hugeUncopied = StandardA2();
    hugeUncopied.root.submodels[0].second = LeafNode(1900, 1);
    hugeUncopied.root.submodels[0].second.weights[1890] = "1e39";
    rows.push_back(Row("huge_uncopied_weight.nam", hugeUncopied, 0, HashKind::Zero));

    auto negativeZero = StandardA2();
    negativeZero.root.submodels[1].second.weights[3] = "-0.0";
    rows.push_back(Row("negative_zero.nam", negativeZero, 0, HashKind::Computed));

    auto given = StandardA2();
    given.weightsHash = "sha256:00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff";
    rows.push_back(Row("given_hash.nam", given, 0, HashKind::Given));
    // One digit is missing, leaving 63, so the reader falls back to the computed hash instead of
    // refusing the file.
    auto shortHash = StandardA2();
    shortHash.weightsHash = "sha256:0112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    rows.push_back(Row("short_hash.nam", shortHash, 0, HashKind::Computed));
    return rows;
}

void WriteFixtures(const juce::File& folder)
{
    for (const auto& row : EdgeCaseRows())
        folder.getChildFile(row.fileName).replaceWithText(row.text);
}
}
