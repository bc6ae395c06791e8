#include "app/UiPrompts.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "panelkit/modifier/ModifierEditing.h"
#include "setlists/tools/SequencerDialog.h"
#include "setlists/tools/SequencerSteps.h"

namespace setlists
{
namespace
{
constexpr int kEditModifierItem = -1;
}

void SequencerDialog::EditModifier(LUMEffectParam& control)
{
    const auto& editModifier = m_sequencerLinks.editModifier;
    if (!editModifier || control.paramId == kUnbound)
        return;
    const auto text = control.paramName.replaceCharacter('\n', ' ').replaceCharacter('\r', ' ');
    editModifier(sequencer::kEffectId, control.paramId, panelkit::EditModifierTitle(sequencer::kEffectId, text));
}

// The performance-control commands run through the command manager when chosen and put the step into the chosen
// slot; "Edit Modifier..." opens the modifier dialog.
void SequencerDialog::ShowContextMenu(LUMEffectParam& control)
{
    if (m_sequencerLinks.offerToPerform)
        m_sequencerLinks.offerToPerform(control);
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_sequencerLinks.performMenu, m_sequencerLinks.commandManager, {});
    juce::PopupMenu::Item edit("Edit Modifier...");
    edit.itemID = kEditModifierItem;
    edit.isEnabled = control.modifierAssignable != 0;
    menu.addItem(edit);
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    if (prompts.ShowMenu(menu, dynamic_cast<juce::Component*>(&control)) == kEditModifierItem)
        EditModifier(control);
}
}
