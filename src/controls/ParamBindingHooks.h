#pragma once

// What a parameter widget does when its binding's state changes: the code that changes the state calls the
// matching hook afterwards, on the message thread.
class ParamBindingHooks
{
public:
    virtual void OnModifierEnabledChanged() = 0;
    virtual void OnUnitChanged() = 0;
    virtual void OnRangeChanged() = 0;
    virtual void OnModifierAssignableChanged() = 0;
    virtual void OnEditableChanged() = 0;
    virtual void OnWheelOptionsChanged() = 0;
    virtual void OnChoiceChanged() = 0;
    // The parameter's name changed: a widget that shows it in a label updates the label.
    virtual void UpdateNameLabel() = 0;

protected:
    ~ParamBindingHooks() = default;
};
