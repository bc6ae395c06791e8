#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutSelection.h"
#include "effects/layouts/LayoutStartup.h"
#include "app/Utf8Text.h"

#include <cstddef>
#include <cstdint>

// Any bytes as a layout file, through the program's text door: the loader reads what it can, and every layout it
// keeps can be walked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = app::TextFromUtf8(data, size);
    effects::KvEffectLayoutManager manager;
    app::ScriptedUiPrompts prompts;
    effects::LoadEffectLayouts(manager, { { "__block_layout.xml", text } }, prompts);
    for (int blockType = 0; blockType <= 61; ++blockType)
    {
        const auto* variant = effects::ChooseVariant(manager.FindEffectLayout(blockType), { 24, 5 }, 1);
        if (variant == nullptr)
            continue;
        for (int slot = 0; slot < effects::kPageSlotCount; ++slot)
            effects::ChoosePage(*variant, slot, { 24, 5 }, [](std::uint16_t id) { return static_cast<int>(id); });
        manager.FindControlName(blockType, variant->name, 1, true, 24, 5);
    }
    return 0;
}
