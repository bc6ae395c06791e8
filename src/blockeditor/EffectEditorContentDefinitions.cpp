#include "blockeditor/EffectEditorContent.h"
#include "effects/EffectManager.h"

namespace blockeditor
{
// Controls built before the device's definitions arrived lack what the definitions say (range, whether the
// parameter takes a modifier): the page is built again once they are read.
void EffectEditorContent::RebuildPageForDefinitions()
{
    if (m_services.effects == nullptr || m_effectId == 0)
        return;
    bool stale = false;
    for (auto* control : m_paramControls)
    {
        const auto id = control->effectId != 0 ? control->effectId : m_effectId;
        const auto definition = m_services.effects->FindParamDef(id, control->paramId);
        if (definition == nullptr)
            continue;
        const auto info = definition->GetInfo();
        const float scale = info.third == 0.0f ? 1.0f : info.third;
        stale = stale || control->modifierAssignable != ((info.valueWord & 1) != 0 ? 1 : 0)
                || control->displayMax != info.maximum * scale;
    }
    if (!stale)
        return;
    ResetBuiltPage();
    UpdatePageTabs();
    RequestPageValues();
}
}
