#pragma once

class LUMEffectParam;

namespace blockeditor
{
class NamModelEditor;

// The block editor's NAM model controls: a model chosen on a page's model drop-down is sent to the device, and
// the NAM Player's model control follows the device's NAM list when it was read again. Message thread only.
class EditorNamModels
{
public:
    explicit EditorNamModels(NamModelEditor& editor);

    // A file dropped on a page's model drop-down was confirmed and packed: its model goes to the device.
    void ModelChosen(LUMEffectParam& dropDown);
    // After the device's NAM list was read again: the NAM Player's model control shows its slot's new name.
    void RefreshPlayerModel();

private:
    NamModelEditor& m_editor;
};
}
