/*
 * Decides whether something hides the editor; the first visible dialog in CoverDialog order
 * settles the answer, and later ones are not examined.
 */
#include "blockeditor/requests/EditorCover.h"

namespace blockeditor::requests
{
bool IsEditorCovered(const EditorCoverState& state)
{
    if (state.quickBuildVisible || state.fcSwitchEditorVisible || state.sceneManagerVisible)
        return true;
    // A picker open for parameter 12 thus answers false even while the tuner is visible too.
    for (size_t i = 0; i < state.dialogVisible.size(); ++i)
        if (state.dialogVisible[i])
            return !(i == static_cast<size_t>(CoverDialog::Picker) && state.pickerParamId != 0xFFFF);
    return false;
}
}
