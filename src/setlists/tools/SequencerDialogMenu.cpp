/*
 * Carries out the two requests ParamActed passes on for a control: the modifier dialog and the
 * context menu. The menu's own edit item leads to the same EditModifier as a direct request.
 */
#include "app/UiPrompts.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "setlists/tools/SequencerDialog.h"
#include "setlists/tools/SequencerSteps.h"

namespace setlists
{
namespace
{
// Must not be 0, which PopupMenu reserves for a menu closed without a choice.
constexpr int kEditModifierItem = -1;
}

void SequencerDialog::EditModifier(LUMEffectParam& control)
{
    auto* dialog = m_sequencerLinks.modifierDialog;
    if (dialog == nullptr || control.paramId == kUnbound)
        return;
    // A parameter name may hold line breaks, but the title needs a single line: "A\nB" becomes "A
    // B".
    const auto text = control.paramName.replaceCharacter('\n', ' ').replaceCharacter('\r', ' ');
    dialog->Show(m_conversation.GetCodec().model, sequencer::kEffectId, control.paramId,
                 blockeditor::EditModifierTitle(sequencer::kEffectId, text));
}

// The performance-control commands run through the command manager when chosen and put the step into the chosen
// slot; "Edit Modifier..." opens the modifier dialog.
void SequencerDialog::ShowContextMenu(LUMEffectParam& control)
{
    // The step is handed over before the menu is built, so the commands on offer already refer to
    // it.
    if (m_sequencerLinks.offerToPerform)
        m_sequencerLinks.offerToPerform(control);
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_sequencerLinks.performMenu, m_sequencerLinks.commandManager, {});
    juce::PopupMenu::Item edit("Edit Modifier...");
    edit.itemID = kEditModifierItem;
    edit.isEnabled = control.modifierAssignable != 0;
    menu.addItem(edit);
    // The prompts link is a precondition of opening the menu.
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    if (prompts.ShowMenu(menu, dynamic_cast<juce::Component*>(&control)) == kEditModifierItem)
        EditModifier(control);
}
}
