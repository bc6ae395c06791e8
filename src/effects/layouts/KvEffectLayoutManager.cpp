/*
 * Creates the Kestrel's editor controls from layout elements and answers the name and id lookups
 * that the base class leaves to it. CreateEditorControl hands an element to a ControlReader, which
 * fills a KvEditorControl attribute by attribute and calls back into the manager to resolve names.
 * The reader carries the block type in force, and an effect name may change it midway, so the
 * order of reading matters. A control is judged after it has been read in full, and dropped if it
 * lacks a usable kind or parameter.
 */
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/EffectTypes.h"
#include "effects/ParamNameTables.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/LayoutText.h"

namespace effects
{
namespace
{
// Reads a control's attributes in their fixed order: "effectName" changes the block type for every later name.
class ControlReader
{
public:
    // Keeps references to the manager and the element, so the reader must not outlive them. The
    // block type is a copy, which Read may change.
    ControlReader(const KvEffectLayoutManager& manager, int blockType, const juce::XmlElement& element)
        : m_manager(manager), m_blockType(blockType), m_element(element)
    {
    }

    juce::String Text(const char* attribute) const { return m_element.getStringAttribute(attribute); }

    // The parameter id of the attribute's name in the block type in force, or false.
    bool ParamId(const char* attribute, std::uint16_t& id) const
    {
        const auto name = Text(attribute);
        // On failure id is not written, so the field passed in keeps its default.
        if (name.isEmpty())
            return false;
        const int found = m_manager.ParamNameToId(m_blockType, name);
        if (found == -1)
            return false;
        id = static_cast<std::uint16_t>(found);
        return true;
    }

    // Missing or empty text leaves the default in place, whereas "0" overwrites it.
    void Int(const char* attribute, int& out) const
    {
        const auto text = Text(attribute);
        if (text.isNotEmpty())
            out = ReadLenientInt(text);
    }

    // Unlike Int, this writes in every case: a missing attribute sets the flag to false, whatever
    // its default was.
    void Flag(const char* attribute, bool& out) const { out = ReadFlag(Text(attribute)); }

    // Fills c in one pass. Later steps rely on earlier ones: parameter names on the block type,
    // the dynamic id on parameter id and offset, and the final kind test on the kind.
    void Read(KvEditorControl& c)
    {
        c.name = Text("name");
        c.longName = Text("nameLong");
        const auto kindText = Text("type");
        c.kind = FindControlKind(kindText);
        const auto effectName = Text("effectName");
        // An unknown effect name is passed over: the control gets no effect id and the block type
        // stays the one passed in.
        if (effectName.isNotEmpty())
        {
            const int id = EffectLayoutManager::FindNameId(m_manager.EffectIdNames(), effectName);
            if (id != -1)
            {
                c.hasEffectId = true;
                c.effectId = static_cast<std::uint16_t>(id);
                // From here on every parameter name of this control, its locks and graph markers
                // included, is resolved in the effect's block type.
                m_blockType = m_manager.EffectIdToBlockType(static_cast<std::uint32_t>(id));
            }
        }
        c.hasParameterId = ParamId("parameterName", c.parameterId);
        const auto offsetText = Text("parameterOffset");
        // A negative offset is ignored and leaves the default; others are cut to 16 bits.
        if (offsetText.isNotEmpty() && ReadLenientInt(offsetText) >= 0)
            c.parameterOffset = static_cast<std::uint16_t>(ReadLenientInt(offsetText));
        c.hasSecondaryParameter = ParamId("secondaryParameterName", c.secondaryParameterId);
        c.hasModifierParameter = ParamId("modifierName", c.modifierParameterId);
        // Any other text, or none, keeps the default direction.
        const auto direction = Text("knobDirection");
        if (direction.equalsIgnoreCase("reverse"))
            c.knobDirection = -1;
        else if (direction.equalsIgnoreCase("bipolar"))
            c.knobDirection = 1;
        ReadOffset("offsetX", c.hasOffsetX, c.offsetX);
        ReadOffset("offsetY", c.hasOffsetY, c.offsetY);
        // The attributes text, width and height are taken for this kind alone; on other kinds they
        // have no effect.
        if (c.kind == ControlKind::kLabelAttributed)
        {
            c.text = Text("text");
            Int("width", c.width);
            Int("height", c.height);
        }
        const auto exact = Text("positionExact");
        // "120,45" gives exactX 120 and exactY 45. The flag also tells ParseControlTable to leave
        // the control where it is.
        if (exact.isNotEmpty())
        {
            const auto position = ReadIntPair(exact);
            c.hasExactPosition = true;
            c.exactX = position.first;
            c.exactY = position.second;
        }
        c.ReadRange(Text("version_gtet"), Text("version_lt"));
        Int("col", c.column);
        c.hasControllingParameter = ParamId("controllingParamName", c.controllingParameterId);
        // The values mean nothing without their parameter, so they are read only once its name has
        // been resolved.
        if (c.hasControllingParameter)
        {
            for (const auto& token : SplitTokens(Text("controllingParamValue"), ","))
                c.controllingValues.add(static_cast<std::uint16_t>(ReadLenientInt(token.trim())));
            c.controllingTextValues.addArray(SplitTokens(Text("controllingParamStrValue"), ","));
        }
        for (const auto& token : SplitTokens(Text("lock"), ","))
        {
            const int id = m_manager.ParamNameToId(m_blockType, token.trim());
            // Blank entries and names without an id are left out, so the list may be shorter than
            // the attribute.
            if (token.trim().isNotEmpty() && id != -1)
                c.lockParameterIds.add(static_cast<std::uint16_t>(id));
        }
        // A missing attribute yields no tokens, so no index is added.
        for (const auto& token : SplitTokens(Text("graphIndex"), ","))
            c.graphIndexes.add(ReadLenientInt(token.trim()));
        Flag("graphOScope", c.graphOScope);
        Flag("graphConcatenate", c.graphConcatenate);
        // The result can be dropped, because an unresolved name leaves the marker's default id in
        // place.
        ParamId("graphMarkerX", c.graphMarkerX);
        ParamId("graphMarkerY", c.graphMarkerY);
        // A missing decibel limit is read as 0 and replaces the field's default.
        c.minDb = static_cast<float>(m_element.getDoubleAttribute("min_dB"));
        c.maxDb = static_cast<float>(m_element.getDoubleAttribute("max_dB"));
        Flag("useMarker", c.useMarker);
        const auto markerColour = Text("markerColor");
        if (markerColour.isNotEmpty())
            c.markerColour = ReadSkinColour(markerColour);
        Int("sectionLabel_col_count", c.sectionLabelColumnCount);
        Int("sectionLabel_pixel_count", c.sectionLabelPixelCount);
        Int("seperator_height", c.separatorHeight);
        c.disabledText = Text("disabledText");
        Flag("dynamicParamInfo", c.dynamicParamInfo);
        Flag("dynamicParamId", c.hasDynamicParamId);
        // Must follow the reading of parameterId and parameterOffset: id 30 with offset 4 gives
        // 34. The sum is cut to 16 bits.
        if (c.hasDynamicParamId)
            c.dynamicParamId = static_cast<std::uint16_t>(c.parameterId + c.parameterOffset);
        const auto labelColour = Text("ctrl_label_color");
        if (labelColour.isNotEmpty())
        {
            c.hasLabelColour = true;
            c.labelColour = ReadSkinColour(labelColour);
        }
        const auto message = Text("message");
        // The comparison is exact, case included; any other text means no message.
        c.message = message == "MESSAGE_EXECUTE"  ? KvEditorControl::kMessageExecute
                    : message == "MESSAGE_TOGGLE" ? KvEditorControl::kMessageToggle
                                                  : KvEditorControl::kMessageNone;
        m_kindNamed = c.kind != 0;
    }

    // Meaningful after Read; before it the answer is false.
    bool KindNamed() const { return m_kindNamed; }

private:
    // The separate flag lets a given offset of 0 be told from none at all.
    void ReadOffset(const char* attribute, bool& has, int& value) const
    {
        const auto text = Text(attribute);
        if (text.isEmpty())
            return;
        has = true;
        value = ReadLenientInt(text);
    }

    const KvEffectLayoutManager& m_manager;
    int m_blockType;
    const juce::XmlElement& m_element;
    bool m_kindNamed = false;
};
}

int KvEffectLayoutManager::EffectIdToBlockType(std::uint32_t effectId) const
{
    // The qualifier is needed: the bare name would find this member and call itself without end.
    return effects::EffectIdToBlockType(effectId);
}

int KvEffectLayoutManager::ParamNameToId(int blockType, const juce::String& name) const
{
    if (blockType < kestrel::kBlockTypeGlobal || blockType > kestrel::kBlockTypeNamPlayer)
        return kBlockTypeOutOfRange;
    // Qualified for the same reason as above. The raw pointer belongs to name and is valid as long
    // as that string is unchanged.
    return effects::ParamNameToId(blockType, name.toRawUTF8());
}

// Null means the element gives no usable control, and ParseControlTable skips it. A kind that
// needs no parameter passes at once; any other must be a known kind and have a resolved
// parameterName.
std::unique_ptr<EditorControl> KvEffectLayoutManager::CreateEditorControl(int blockType,
                                                                          const juce::XmlElement& element) const
{
    auto control = std::make_unique<KvEditorControl>();
    ControlReader reader(*this, blockType, element);
    reader.Read(*control);
    const bool valid = ControlKindNeedsNoParameter(control->kind) || (reader.KindNamed() && control->hasParameterId);
    if (!valid)
        return nullptr;
    return control;
}
}
