/*
 * Applies the user's control settings to each control in m_paramControls, passing over null
 * entries.
 */
#include "blockeditor/EffectEditorContent.h"
#include "paramctrl/factory/UserControlSettings.h"

namespace blockeditor
{
void EffectEditorContent::ApplyControlSettings()
{
    for (auto* control : m_paramControls)
        if (control != nullptr)
            paramctrl::ApplyUserControlSettings(*control, m_services.settings);
}
}
