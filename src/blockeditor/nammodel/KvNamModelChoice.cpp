/*
 * Registers the editor as listener of each NAM model drop-down it is told was created, and hands a
 * chosen model to SendChosenNamModel.
 */
#include "app/UiPrompts.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "device/NexoDeviceManager.h"

namespace blockeditor
{
void KvEffectEditorContent::ControlCreated(LUMEffectParam* control)
{
    if (auto* dropDown = dynamic_cast<paramctrl::NamModelDropdown*>(control))
        dropDown->addListener(this);
}

void KvEffectEditorContent::NamModelChosen(paramctrl::NamModelDropdown* dropDown)
{
    // The system prompts stand in when no prompt service is set, because SendChosenNamModel needs
    // a reference.
    if (dropDown != nullptr && m_services.device != nullptr)
        SendChosenNamModel(*dropDown, *m_services.device,
                           m_services.prompts != nullptr ? *m_services.prompts : app::UiPrompts::System());
}
}
