#pragma once
#include "controls/menus/MenuItemDef.h"
#include "panels/overlay/FcOverlayDialog.h"
#include "panelkit/modifier/ModifierEditing.h"

namespace effects
{
class EffectPage;
}
namespace paramctrl
{
class PageLayout;
}

namespace setlists
{
// What the sequencer dialog works with beyond the overlay dialogs' links.
struct SequencerLinks : panels::FcDialogLinks
{
    panelkit::ModifierEditorOpener editModifier; // "Edit Modifier..." does nothing without it
    const controls::MenuItemDef* performMenu = nullptr; // the context menu's performance-control submenus
    juce::ApplicationCommandManager* commandManager = nullptr;
    // Hands the step whose context menu opens to the performance-slot commands that menu offers.
    std::function<void(LUMEffectParam&)> offerToPerform;
};

// The controllers block's step sequencer in a large dialog over the main window: 32 step sliders, the
// sequencer's settings, Set All with its value and a Grid Highlight that marks every n-th step. Every change is
// an undoable step of the dialog's own history; quick changes of one parameter join one step, which a pause of
// 100 ms, a mouse release or another parameter ends. A press outside the panel does not close it. Message thread
// only.
class SequencerDialog : public panels::FcOverlayDialog
{
public:
    explicit SequencerDialog(const SequencerLinks& links);

    // The panel of a 1204 x 475 dialog at the top of the content's centre, its controls below the title strip.
    static panels::DialogFrame Frame();

    // Shows the dialog with one control per entry of the controllers block's "Sequencer" page that the firmware
    // shows, placed on the page layout's grid.
    void Open(const effects::EffectPage& page, const paramctrl::PageLayout* layout);
    // One connected heartbeat: the frame's value refresh, and at the modifier interval (0: never) the modifier
    // state of every control whose parameter can take one.
    void Visit(juce::uint32 nowMs, juce::uint32 valueIntervalMs, juce::uint32 modifierIntervalMs);

    juce::UndoManager& GetUndoManager() { return m_undo; }
    // The Grid Highlight in force: 0 marks no step.
    int GetGridHighlight() const { return m_gridHighlight; }

    void mouseDown(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    // The steps go to the device; Set All, its value and the Grid Highlight are the dialog's own.
    void ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail) override;

protected:
    void ReadDueValues(juce::uint32 nowMs) override;

private:
    // A value reply: the effect model keeps it on the block's channel, and the Stages value dims the steps past it.
    void ShowStepValue(const comm::ParamValueEntry& entry);
    // Whether a control's parameter has a modifier.
    void ShowModifierState(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 state);
    void ReadModifierStates(juce::uint32 nowMs);
    void SendChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value);
    // Sends the typed Set All value to all 32 steps; nothing before a value was typed.
    void SetAll();
    void StoreSetAllValue(float typed);
    void SetGridHighlight(int every);
    void DimStepsFrom(int stages);
    LUMEffectParam* FindStep(int step) const;
    int CurrentChannel() const;
    void EditModifier(LUMEffectParam& control);
    void ShowContextMenu(LUMEffectParam& control);

    SequencerLinks m_sequencerLinks;
    juce::UndoManager m_undo;
    juce::uint32 m_lastModifierPollMs = 0;
    int m_gridHighlight = 0;
};
}
