/*
 * Prepares the layout manager at start-up from the program's name tables and layout files. The
 * tables must be filled before the first document is parsed, because pages and controls resolve
 * their effect and layout names through them.
 */
#include "effects/layouts/LayoutStartup.h"
#include "app/StartupNameTables.h"

namespace effects
{
const char* const kLayoutFileNames[5] = { "__block_layout.xml", "__amp_layout.xml", "__amp_layout_v24p00.xml",
                                          "__amp_layout_v24p05.xml", "__amp_layout_v28p09.xml" };

void LoadEffectLayouts(EffectLayoutManager& manager, const LayoutArchive& archive, app::UiPrompts& prompts)
{
    // Each table ends with a row holding the marker id, which is not added itself.
    for (const auto* row = app::BlockTypeNameTable; row->id != app::kIdTextEndMarker; ++row)
        manager.AddBlockTypeName(row->text, static_cast<int>(row->id));
    for (const auto* row = app::EffectIdNameTable; row->id != app::kIdTextEndMarker; ++row)
        manager.AddEffectIdName(row->text, static_cast<int>(row->id));
    for (const auto* row = app::NamedLayoutTable; row->id != app::kIdTextEndMarker; ++row)
        manager.RegisterLayoutName(row->text, static_cast<int>(row->id));
    // A null document, whether missing or refused, just moves on to the next name.
    for (const auto* fileName : kLayoutFileNames)
        if (auto document = ValidateLayoutXmlHeader(archive, fileName, prompts))
            manager.ParseLayoutDocument(*document);
}
}
