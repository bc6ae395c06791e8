/*
 * Builds an EffectPage from one page element and a ControlTable from one table element. ParsePage
 * settles the block type first, because parameter names are looked up within a block type, and
 * then passes that type to the readers of images, fields, controls and tables. A name lookup that
 * answers -1 leaves the matching field at its default instead of failing the parse. The results
 * are new objects, handed to the caller through unique_ptr.
 */
#include "effects/layouts/EffectLayoutManager.h"
#include "effects/layouts/LayoutText.h"
#include "effects/layouts/LayoutXml.h"

namespace effects
{
namespace
{
// Rows of a Parameters or Mixer section, numbered from 0, then its tables.
template <typename ParseRow, typename ParseTable>
void ReadSection(const juce::XmlElement& section, ParseRow&& parseRow, ParseTable&& parseTable)
{
    // Numbering restarts in each section and counts Row children alone, so a Table standing
    // between two rows uses up no number. All rows are handled before the first table, whatever
    // their order in the document.
    int rowIndex = 0;
    ForEachChildTagged(section, "Row", [&](const juce::XmlElement& row) { parseRow(rowIndex++, row); });
    ForEachChildTagged(section, "Table", [&](const juce::XmlElement& table) { parseTable(table); });
}
}

// Returns the block type in which later names must be looked up: that of the named effect, or the
// incoming one when the name is empty or unknown. In those two cases effectId is not written, so
// the caller's default stays.
int EffectLayoutManager::ApplyEffectName(const juce::String& effectName, int blockType, std::uint16_t& effectId) const
{
    if (effectName.isEmpty())
        return blockType;
    const int id = FindNameId(m_effectIdNames, effectName);
    if (id == -1)
        return blockType;
    effectId = static_cast<std::uint16_t>(id);
    return EffectIdToBlockType(static_cast<std::uint32_t>(id));
}

// Without a resolved parameter name nothing is written: hasControllingParameter stays false and
// the value lists stay as they were.
void EffectLayoutManager::ReadControllingParameter(int blockType, const juce::XmlElement& element,
                                                   ControllingParameter& out) const
{
    const auto name = element.getStringAttribute("controllingParamName");
    if (name.isEmpty())
        return;
    const int id = ParamNameToId(blockType, name);
    if (id == -1)
        return;
    out.hasControllingParameter = true;
    out.controllingParameterId = static_cast<std::uint16_t>(id);
    // "3, 5,9" adds 3, 5 and 9. The tokens are trimmed here, while the text values below keep
    // their blanks.
    for (const auto& token : SplitTokens(element.getStringAttribute("controllingParamValue"), ","))
        out.controllingValues.add(static_cast<std::uint16_t>(ReadLenientInt(token.trim())));
    out.controllingTextValues.addArray(SplitTokens(element.getStringAttribute("controllingParamStrValue"), ","));
}

// Null comes back for a null element alone. The ordinal serves as page number when the element
// gives none, and blockMixer may be null.
std::unique_ptr<EffectPage> EffectLayoutManager::ParsePage(int blockType, const juce::XmlElement* element, int ordinal,
                                                           const juce::XmlElement* blockMixer) const
{
    if (element == nullptr)
        return nullptr;
    auto page = std::make_unique<EffectPage>();
    page->name = element->getStringAttribute("name");
    const auto pageNum = element->getStringAttribute("pageNum");
    page->pageNumber = pageNum.isNotEmpty() ? ReadLenientInt(pageNum) : ordinal;
    page->typeFilter = element->getStringAttribute("typeContains");
    // Overwrites the local block type, so the parameterName lookup below and the readers of the
    // page's children work with the named effect's type. Moving this line down would resolve their
    // names in the wrong block type.
    blockType = ApplyEffectName(element->getStringAttribute("effectName"), blockType, page->effectId);
    const int controlling = ParamNameToId(blockType, element->getStringAttribute("parameterName"));
    if (controlling != -1)
        page->controllingParameterId = static_cast<std::uint16_t>(controlling);
    // Both comma and blank separate: "1, 2,2" splits into "1", "", "2" and "2", and is stored as 1
    // and 2.
    AppendUniqueValues(element->getStringAttribute("value"), ", ", page->values);

    const int layout = FindNameId(m_layoutNames, element->getStringAttribute("layout"));
    // An unknown layout name still yields a page, with its name, number, type filter and values,
    // but with no images, fields, controls or tables.
    if (layout == -1)
        return page;
    page->layout = layout;

    ForEachChildTagged(*element, "Image", [&](const juce::XmlElement& imageElement) {
        // The reference is to the object behind the unique_ptr, so it stays valid when the vector
        // grows.
        page->images.push_back(std::make_unique<EditorImage>());
        auto& image = *page->images.back();
        image.image = imageElement.getStringAttribute("image");
        image.placement = PageRect<float>::Parse(imageElement.getStringAttribute("placement"));
        ReadControllingParameter(blockType, imageElement, image);
    });
    ForEachChildTagged(*element, "Field", [&](const juce::XmlElement& fieldElement) {
        page->fields.push_back(std::make_unique<EditorField>());
        auto& field = *page->fields.back();
        field.placement = PageRect<float>::Parse(fieldElement.getStringAttribute("placement"));
        // Takes hexadecimal digits; the skin's colour names are not looked up here.
        field.strokeColour = ReadHexDigits(fieldElement.getStringAttribute("strokeColor"));
        field.strokeWidth = static_cast<float>(fieldElement.getDoubleAttribute("strokeWidth"));
        field.radius = static_cast<float>(fieldElement.getDoubleAttribute("radius"));
        ReadControllingParameter(blockType, fieldElement, field);
    });

    // Controls directly under the page count as row 0; those in sections get the number of their
    // Row.
    ParseControls(blockType, 0, *element, page->controls);
    // Tables of the Parameters and Mixer sections share one list, the Parameters ones first.
    const auto addTable = [&](const juce::XmlElement& table) {
        if (auto parsed = ParseControlTable(blockType, &table))
            page->tables.push_back(std::move(parsed));
    };
    ForEachChildTagged(*element, "Parameters", [&](const juce::XmlElement& section) {
        ReadSection(
            section,
            [&](int row, const juce::XmlElement& rowElement) {
                ParseControls(blockType, row, rowElement, page->parameterControls);
            },
            addTable);
    });
    // A page's own "Mixer", an empty one included, stands in for the block's: a page whose content fills the
    // column's place, or whose layout has none, says so with an empty one.
    const auto* ownMixer = FirstChildTagged(*element, "Mixer");
    // The block's mixer is parsed again for each page that uses it, with that page's block type,
    // so every page owns its own mixer controls.
    if (const auto* mixer = ownMixer != nullptr ? ownMixer : blockMixer)
        ReadSection(
            *mixer,
            [&](int row, const juce::XmlElement& rowElement) {
                ParseControls(blockType, row, rowElement, page->mixerControls);
            },
            addTable);

    if (element->hasAttribute("graphIndex"))
        page->graphIndex = static_cast<std::uint8_t>(ReadLenientInt(element->getStringAttribute("graphIndex")));
    page->ReadRange(element->getStringAttribute("version_gtet"), element->getStringAttribute("version_lt"));
    const auto showLibrary = element->getStringAttribute("show_block_library");
    // ReadFlag answers false for empty text, so without this test a page lacking the attribute
    // would lose its default of true.
    if (showLibrary.isNotEmpty())
        page->showBlockLibrary = ReadFlag(showLibrary);
    return page;
}

// Gives each control of the table an exact position, computed from the table's origin and row
// spacing unless the control brought its own.
std::unique_ptr<ControlTable> EffectLayoutManager::ParseControlTable(int blockType,
                                                                     const juce::XmlElement* element) const
{
    if (element == nullptr)
        return nullptr;
    auto table = std::make_unique<ControlTable>();
    const int spacing = ReadLenientInt(element->getStringAttribute("vSpacing"));
    const auto origin = PageRect<int>::Parse(element->getStringAttribute("position"));
    blockType = ApplyEffectName(element->getStringAttribute("effectName"), blockType, table->effectId);
    const auto parameterName = element->getStringAttribute("parameterName");
    if (parameterName.isNotEmpty())
    {
        const int id = ParamNameToId(blockType, parameterName);
        if (id != -1)
            table->controllingParameterId = static_cast<std::uint16_t>(id);
    }
    AppendUniqueValues(element->getStringAttribute("value"), ", ", table->values);

    int nextRow = 0;
    ForEachChildTagged(*element, "EditorControl", [&](const juce::XmlElement& controlElement) {
        auto control = CreateEditorControl(blockType, controlElement);
        // A refused control leaves before the row counter moves, so it causes no gap in the
        // column.
        if (control == nullptr)
            return;
        // A position given by the control itself is kept as it is; the table's origin is not added
        // to it.
        if (!control->hasExactPosition)
        {
            // A row of -1 means none was set. Explicit rows do not move the counter: rows -1, 5,
            // -1 become 0, 5, 1.
            if (control->row == -1)
                control->row = nextRow++;
            control->column = 0;
            control->hasExactPosition = true;
            control->exactX = origin.x + (control->hasOffsetX ? control->offsetX : 0);
            // With spacing 40, origin y 10, row 2 and offset 3, the result is 2 * 40 + 10 + 3 =
            // 93.
            control->exactY = control->row * spacing + origin.y + (control->hasOffsetY ? control->offsetY : 0);
        }
        table->controls.push_back(std::move(control));
    });
    return table;
}
}
