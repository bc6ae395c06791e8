/*
 * Answers lookups of blocks and their parameters, keyed by block type and parameter id. Effect ids
 * are first mapped to a block type, so effects of one type share a description. The built-in
 * catalogue is parsed on first use of either static accessor, and both read the same holder, so
 * the error belongs to that very parse.
 */
#include "emulator/EffectCatalogue.h"
#include "emulator/BlockTypes.h"
#include "emulator/CatalogueParser.h"
#include "emulator/EmbeddedCatalogue.h"

namespace emulator
{
float CatalogueParam::DefaultNormalized() const
{
    // An empty range would divide by zero. Otherwise a default of 70 in 20 to 220 gives 0.25.
    if (maximum <= minimum)
        return 0.0f;
    return static_cast<float>((defaultValue - minimum) / (maximum - minimum));
}

int CatalogueBlock::ParameterCount() const
{
    // Ids may have gaps: 0, 3 and 9 give 10, not 3.
    return params.empty() ? 0 : params.rbegin()->first + 1;
}

const CatalogueParam* CatalogueBlock::Find(int paramId) const
{
    const auto found = params.find(paramId);
    return found == params.end() ? nullptr : &found->second;
}

const CatalogueBlock* EffectCatalogue::FindBlockType(int blockType) const
{
    const auto found = m_blocks.find(blockType);
    return found == m_blocks.end() ? nullptr : &found->second;
}

const CatalogueBlock* EffectCatalogue::FindBlockOfEffect(int effectId) const
{
    return FindBlockType(BlockTypeOfEffect(effectId));
}

const CatalogueParam* EffectCatalogue::FindParam(int effectId, int paramId) const
{
    const auto* block = FindBlockOfEffect(effectId);
    return block == nullptr ? nullptr : block->Find(paramId);
}

bool EffectCatalogue::AddBlock(CatalogueBlock block)
{
    const int type = block.blockType;
    // An existing entry is kept unchanged when the type is a duplicate.
    return m_blocks.emplace(type, std::move(block)).second;
}

namespace
{
struct BuiltInHolder
{
    EffectCatalogue catalogue;
    juce::String error;

    BuiltInHolder()
    {
        ParseCatalogueBytes(embedded::kCatalogueText, static_cast<size_t>(embedded::kCatalogueSize), catalogue, error);
    }
};

const BuiltInHolder& Holder()
{
    static const BuiltInHolder holder;
    return holder;
}
}

const EffectCatalogue& EffectCatalogue::BuiltIn()
{
    return Holder().catalogue;
}

const juce::String& EffectCatalogue::BuiltInError()
{
    return Holder().error;
}
}
