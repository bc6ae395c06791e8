#include "ManagerOverRig.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/EffectCatalogue.h"
#include "managerjobs/AmpChannelSettings.h"

namespace managerrig
{
effects::EffectLayoutManager& CompiledLayouts(app::UiPrompts& prompts)
{
    static effects::KvEffectLayoutManager layouts;
    static const bool loaded = [&prompts] {
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        return true;
    }();
    (void) loaded;
    return layouts;
}

bool FindAmpSettings(const effects::EffectLayoutManager& layouts, effects::FirmwareVersion firmware, int& hidden,
                     std::vector<int>& shownKnobs)
{
    constexpr int kAmp1 = 58;
    const auto captured = managerjobs::AmpSettingsToCapture(layouts, kAmp1, 0, firmware);
    shownKnobs.clear();
    for (const auto& setting : captured)
        if (setting.kind == managerjobs::AmpValueKind::Float && setting.effectId == kAmp1)
            shownKnobs.push_back(static_cast<int>(setting.parameterId));
    hidden = -1;
    for (int id = 1; id < 1024 && hidden < 0; ++id)
        if (emulator::EffectCatalogue::BuiltIn().FindParam(kAmp1, id) != nullptr
            && std::none_of(captured.begin(), captured.end(),
                            [id](const managerjobs::AmpSetting& a) { return static_cast<int>(a.parameterId) == id; }))
            hidden = id;
    return hidden > 0 && shownKnobs.size() >= 2;
}
}
