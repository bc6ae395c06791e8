#pragma once
#include "effects/ParamNameSource.h"
#include "effects/layouts/PageElements.h"
#include <atomic>
#include <functional>
#include <mutex>

namespace effects
{
// (name, id) rows of the block-type, effect-id and layout name tables.
struct LayoutNameEntry
{
    juce::String name;
    int id = 0;
};
using LayoutNameTable = std::vector<LayoutNameEntry>;

struct ModifierAssignmentEntry
{
    int blockType = 0;
    std::uint16_t parameterId = 0;
    bool enabled = true;
};

// Owns every editor layout, parsed once from the layout files, and the name tables they refer to.
class EffectLayoutManager : public ParamNameSource
{
public:
    using Load = std::function<void(EffectLayoutManager&)>;

    ~EffectLayoutManager() override = default;

    // Keeps load to fill this manager the first time any thread reads a layout, a name table or a control
    // name, instead of now; a reader on another thread meanwhile waits for it.
    void LoadOnFirstRead(Load load);

    virtual int EffectIdToBlockType(std::uint32_t effectId) const = 0;
    virtual int ParamNameToId(int blockType, const juce::String& name) const = 0;
    // A new control for the element, or null when it is not valid.
    virtual std::unique_ptr<EditorControl> CreateEditorControl(int blockType,
                                                               const juce::XmlElement& element) const = 0;

    void AddBlockTypeName(const juce::String& name, int id);
    void AddEffectIdName(const juce::String& name, int id);
    void RegisterLayoutName(const juce::String& name, int id);

    // First exact-case match; -1 when none.
    static int FindNameId(const LayoutNameTable& table, const juce::String& name);

    const EffectLayout* FindEffectLayout(int blockType) const;
    // Null without variants; the first for an empty name; else the first whose name matches in any case.
    static EffectVariant* FindVariant(const EffectLayout* layout, const juce::String& name);

    // Reads one document that has passed the header check.
    void ParseLayoutDocument(const juce::XmlElement& root);
    void ParseControls(int blockType, int rowIndex, const juce::XmlElement& parent, EditorControlList& controls) const;
    // blockMixer: the block's own "Mixer", its Level/Mix column, which a page without a "Mixer" of its own shows.
    std::unique_ptr<EffectPage> ParsePage(int blockType, const juce::XmlElement* element, int ordinal,
                                          const juce::XmlElement* blockMixer = nullptr) const;
    std::unique_ptr<ControlTable> ParseControlTable(int blockType, const juce::XmlElement* element) const;

    juce::String FindControlName(int blockType, const juce::String& variantText, int paramId, bool longName,
                                 std::uint32_t firmwareMajor, std::uint32_t firmwareMinor) const override;

    const LayoutNameTable& BlockTypeNames() const;
    const LayoutNameTable& EffectIdNames() const;
    const LayoutNameTable& LayoutNames() const;
    const std::vector<std::unique_ptr<EffectLayout>>& Layouts() const;
    const std::vector<ModifierAssignmentEntry>& ModifierAssignments() const;
    bool IsModifierAssigned(int blockType, std::uint16_t parameterId) const;

private:
    // Runs the kept load, once. The load's own reads see what it has read so far, as an eager load's do.
    void EnsureLoaded() const;
    EffectLayout& LayoutForBlockType(int blockType, const juce::String& name);
    std::unique_ptr<EffectVariant> ParseVariant(int blockType, const juce::XmlElement& element,
                                                const juce::XmlElement* blockMixer) const;
    void MergeVariant(EffectLayout& layout, std::unique_ptr<EffectVariant> variant);
    void ParseModifierAssignments(const juce::XmlElement& element);
    // The block type in force after an "effectName"; effectId is set when the name resolves.
    int ApplyEffectName(const juce::String& effectName, int blockType, std::uint16_t& effectId) const;
    void ReadControllingParameter(int blockType, const juce::XmlElement& element, ControllingParameter& out) const;

    LayoutNameTable m_blockTypeNames;
    LayoutNameTable m_effectIdNames;
    LayoutNameTable m_layoutNames;
    std::vector<std::unique_ptr<EffectLayout>> m_layouts;
    std::vector<ModifierAssignmentEntry> m_modifierAssignments;
    // The kept load; pending is set while there is one.
    mutable std::recursive_mutex m_loadLock;
    mutable Load m_load;
    mutable std::atomic<bool> m_loadPending { false };
};
}
