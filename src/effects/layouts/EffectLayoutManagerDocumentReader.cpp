/*
 * Reads a layout document into the manager: editor layouts with their variants, pages and controls
 * first, then the modifier assignments. Names are resolved to numbers through the block type table
 * and ParamNameToId, so the block type names must be added before a document is parsed; entries
 * with unknown names are skipped. Several documents can add to the same layout, since it is looked
 * up by block type before a new one is created.
 */
#include "effects/layouts/EffectLayoutManager.h"
#include "effects/layouts/LayoutText.h"
#include "effects/layouts/LayoutXml.h"

namespace effects
{
void EffectLayoutManager::ParseLayoutDocument(const juce::XmlElement& root)
{
    if (const auto* layouts = FirstChildTagged(root, "EffectLayouts"))
    {
        ForEachChildTagged(*layouts, "EditorControls", [this](const juce::XmlElement& controls) {
            const auto name = controls.getStringAttribute("name");
            const int blockType = FindNameId(m_blockTypeNames, name);
            if (blockType < 0)
                return;
            auto& layout = LayoutForBlockType(blockType, name);
            // The block's Level/Mix column is written once, for all its pages.
            const auto* blockMixer = FirstChildTagged(controls, "Mixer");
            ForEachChildTagged(controls, "EffectVariants", [&](const juce::XmlElement& variants) {
                ForEachChildTagged(variants, "EffectVariant", [&](const juce::XmlElement& element) {
                    MergeVariant(layout, ParseVariant(blockType, element, blockMixer));
                });
            });
            for (const auto& token : SplitTokens(controls.getStringAttribute("parameters"), ",; "))
            {
                // Unknown names give -1 and are dropped before the cast, which would turn -1 into
                // 65535, the value of kNoParameter.
                const int id = ParamNameToId(blockType, token.trim());
                if (id != -1)
                    layout.selectorParameterIds.push_back(static_cast<std::uint16_t>(id));
            }
        });
    }
    if (const auto* modifiers = FirstChildTagged(root, "ModifierAssignment"))
        ParseModifierAssignments(*modifiers);
}

std::unique_ptr<EffectVariant> EffectLayoutManager::ParseVariant(int blockType, const juce::XmlElement& element,
                                                                 const juce::XmlElement* blockMixer) const
{
    auto variant = std::make_unique<EffectVariant>();
    variant->name = element.getStringAttribute("name");
    // Blank tokens are ignored and a repeated number is stored once.
    for (const auto& token : SplitTokens(element.getStringAttribute("value"), ","))
        if (token.trim().isNotEmpty())
            variant->values.addIfNotAlreadyThere(ReadLenientInt(token.trim()));
    variant->ReadRange(element.getStringAttribute("version_gtet"), element.getStringAttribute("version_lt"));
    ParseControls(blockType, 0, element, variant->controls);
    // Counts only the pages kept: if the second of three gives null, the third gets ordinal 1.
    int ordinal = 0;
    ForEachChildTagged(element, "Page", [&](const juce::XmlElement& pageElement) {
        if (auto page = ParsePage(blockType, &pageElement, ordinal, blockMixer))
        {
            variant->pages.push_back(std::move(page));
            ++ordinal;
        }
    });
    return variant;
}

void EffectLayoutManager::MergeVariant(EffectLayout& layout, std::unique_ptr<EffectVariant> variant)
{
    // The first variant of a name wins, whatever the case of later ones. An empty name finds the
    // first variant, so an unnamed one is stored only in a layout that has none yet.
    if (!layout.variants.empty() && FindVariant(&layout, variant->name) != nullptr)
        return;
    layout.variants.push_back(std::move(variant));
}

void EffectLayoutManager::ParseModifierAssignments(const juce::XmlElement& element)
{
    ForEachChildTagged(element, "EffectParameter", [this](const juce::XmlElement& parameter) {
        const int blockType = FindNameId(m_blockTypeNames, parameter.getStringAttribute("id"));
        if (blockType < 0)
            return;
        const int id = ParamNameToId(blockType, parameter.getStringAttribute("name"));
        if (id == -1)
            return;
        const auto parameterId = static_cast<std::uint16_t>(id);
        // Keeps each pair of block type and parameter to one entry, also across documents.
        if (!IsModifierAssigned(blockType, parameterId))
            m_modifierAssignments.push_back({ blockType, parameterId, true });
    });
}

void EffectLayoutManager::ParseControls(int blockType, int rowIndex, const juce::XmlElement& parent,
                                        EditorControlList& controls) const
{
    int column = 0;
    int offsetCarry = 0;
    ForEachChildTagged(parent, "EditorControl", [&](const juce::XmlElement& element) {
        auto control = CreateEditorControl(blockType, element);
        if (control == nullptr)
            return;
        if (control->row == -1)
            control->row = rowIndex;
        // Only controls without a column of their own advance the count: columns none, 5, none
        // become 0, 5, 1. Rejected elements take no column either.
        if (control->column == -1)
            control->column = column++;
        // An offset carries on to later controls until another replaces it, and an explicit 0 ends
        // it: none, 10, none, 0, none give 0, 10, 10, 0, 0.
        if (control->hasOffsetX)
        {
            offsetCarry = control->offsetX;
        }
        else if (offsetCarry != 0)
        {
            control->hasOffsetX = true;
            control->offsetX = offsetCarry;
        }
        controls.push_back(std::move(control));
    });
}
}
