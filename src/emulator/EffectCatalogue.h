#pragma once
#include <juce_core/juce_core.h>
#include <map>
#include <vector>

namespace emulator
{
// How a parameter behaves; the numbers are the kind bits the device reports in a definition.
enum class ParamKind
{
    Knob = 0,
    List = 1,
    Switch = 2,
    Toggle = 13,
    // A whole number from min to max with no value texts; a value-and-text reply carries it as that number.
    Number = 14
};

struct CatalogueParam
{
    int id = 0;
    juce::String name; // upper-case identifier the layout files refer to
    juce::String label; // what the editor shows
    ParamKind kind = ParamKind::Knob;
    double minimum = 0.0; // display range of a knob; first and last index of a choice
    double maximum = 1.0;
    double defaultValue = 0.0;
    juce::String unit;
    int decimals = 0;
    juce::StringArray values; // choices of lists and switches
    // False for a numbered list (catalogue key count): its definition reports no value strings, since the
    // editor names those values from lists it reads otherwise (the cab numbers from the cab name lists).
    bool describesValues = true;
    bool takesModifier = true; // a knob of a grid block can take a modifier unless the catalogue says no

    bool HasChoices() const { return kind == ParamKind::List || kind == ParamKind::Switch; }
    float DefaultNormalized() const;
};

struct CatalogueBlock
{
    int blockType = 0;
    juce::String name;
    juce::String shortName; // reported in the block's state; may be empty
    std::map<int, CatalogueParam> params; // by parameter id

    // One past the highest parameter id: the count the device reports for the block.
    int ParameterCount() const;
    const CatalogueParam* Find(int paramId) const;
};

// The effects and parameters the emulated device describes, by block type.
class EffectCatalogue
{
public:
    const CatalogueBlock* FindBlockType(int blockType) const;
    const CatalogueBlock* FindBlockOfEffect(int effectId) const;
    const CatalogueParam* FindParam(int effectId, int paramId) const;
    int BlockCount() const { return static_cast<int>(m_blocks.size()); }

    // False when the block type is already present.
    bool AddBlock(CatalogueBlock block);

    // The catalogue compiled into the program; parsed once. Empty (with the reason in error) only if the
    // compiled-in file is broken, which the test suite rules out.
    static const EffectCatalogue& BuiltIn();
    static const juce::String& BuiltInError();

private:
    std::map<int, CatalogueBlock> m_blocks;
};
}
