#pragma once
#include <juce_core/juce_core.h>

class LUMEffectParam;

namespace blockeditor
{
class ModifierShortcutsEditor;
class ModifierDialog;
class ParamActions;

// The block editor's ways into the modifier dialog: a control's "edit modifier" request and a press on the
// Controllers block's "Modifier" page, which opens the modifier its source row points at. A press on the
// global block's scale rows goes to the parameter actions instead. Message thread only.
class ModifierShortcuts
{
public:
    ModifierShortcuts(ModifierShortcutsEditor& editor, ParamActions& actions);

    // The main window's modifier dialog; null turns the shortcuts off.
    void SetDialog(ModifierDialog* dialog) { m_dialog = dialog; }
    void ControlPressed(LUMEffectParam* control);
    void EditControlModifier(LUMEffectParam* control);
    void OpenModifierDialog(juce::uint16 effectId, juce::uint16 paramId, juce::String text);

private:
    ModifierShortcutsEditor& m_editor;
    ParamActions& m_actions;
    ModifierDialog* m_dialog = nullptr;
};
}
