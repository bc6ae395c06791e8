#pragma once
#include "paramctrl/nam/NamModelDropdown.h"

namespace blockeditor
{
class EffectEditorContent;

// The block editor's NAM model controls: a model chosen on a page's model drop-down is sent to the device, and
// the NAM Player's model control follows the device's NAM list when it was read again. Message thread only.
class EditorNamModels : public paramctrl::NamModelDropdown::Listener
{
public:
    explicit EditorNamModels(EffectEditorContent& editor);

    // A control of the page was built: a model drop-down among them sends the models chosen on it.
    void Watch(LUMEffectParam* control);
    void NamModelChosen(paramctrl::NamModelDropdown* dropDown) override;
    // After the device's NAM list was read again: the NAM Player's model control shows its slot's new name.
    void RefreshPlayerModel();

private:
    EffectEditorContent& m_editor;
};
}
