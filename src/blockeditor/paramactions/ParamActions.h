#pragma once
#include "blockeditor/paramactions/TapLearner.h"

class LUMEffectParam;

namespace blockeditor
{
class ParamActionsEditor;

// The block editor's actions behind special parameters: the device name, tap learning, scene and foot-controller
// "set all" rows, the MIDI block's test rows and the global scale's "set all". Each sends its parameter-set
// records through the editor. Message thread only.
class ParamActions
{
public:
    explicit ParamActions(ParamActionsEditor& editor);

    // Sends the name typed into a read-out, character by character, reads it back and commits it.
    void SendDeviceName(LUMEffectParam* control);
    // One tap (or a reset) of the tap-learned delay times.
    void TapLearn(bool reset);
    void SetSceneValuesAll(int paramId);
    void SetPresetFcModesAll(int paramId);
    void SendMidiBlockTest(LUMEffectParam* control);
    void HandleGlobalScaleParam(juce::uint16 paramId);

private:
    ParamActionsEditor& m_editor;
    TapLearner m_tapLearner;
};
}
