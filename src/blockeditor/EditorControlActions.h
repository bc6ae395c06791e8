#pragma once
#include "comm/engine/ParamSetRequest.h"

class LUMEffectParam;

namespace blockeditor
{
enum class PseudoAction;

// What a device-specific editor does for the controls that stand for its own actions rather than a parameter, and
// for the replies that reshape its page. An attachment reaches it only for such a control or reply; a parameter's
// value goes to the device and back without it. Message thread only.
class EditorControlActions
{
public:
    // The editor's answer to one of its own actions; false when it has none.
    virtual bool HandleEditorAction(LUMEffectParam*, PseudoAction) { return false; }
    virtual void HandleActionButton(LUMEffectParam*) {}
    virtual void ControlHookA(LUMEffectParam*) {}
    virtual void ControlHookC(LUMEffectParam*) {}
    // A control's context request (right click).
    virtual void ShowControlMenu(LUMEffectParam*) {}
    // A reported value the edited block's page reacts to (PageReactsTo), shown on control (null when no control
    // shows it).
    virtual void ReactToValue(LUMEffectParam*, const comm::ParamValueEntry&) {}

protected:
    ~EditorControlActions() = default;
};
}
