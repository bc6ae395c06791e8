#pragma once
#include <cstdint>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

class LUMEffectParam;

namespace blockeditor
{
class PerformAssignEditor;
class PageTabStrip;

// The block editor's side of the performance controls: which page control a performance slot takes, and the
// drag of a page control over the performance panel while the page's controls do not take the mouse.
// Message thread only.
class PerformAssign
{
public:
    PerformAssign(PerformAssignEditor& editor, const PageTabStrip& tabs) : m_editor(editor), m_tabs(tabs) {}

    // Writes the record of one of the page's controls into a performance slot: the control bound to effectId
    // and paramId, or with -1 for both the control whose context menu offered the slots (while it lives and no
    // page control was used since), else the control last used; nothing for a control a slot cannot show.
    void AssignToSlot(std::uint32_t slot, bool global, int effectId, int paramId);
    // A control outside the page (a sequencer step) whose context menu offers the performance slots.
    void SetMenuControl(LUMEffectParam& control);
    // While the performance panel shows, dragging a page control over it starts through startDrag, which
    // answers whether the drag began.
    void SetDrag(std::function<bool(juce::Component&)> startDrag) { m_startDrag = std::move(startDrag); }
    // Whether the page's controls take the mouse themselves; while they do not, a drag on one is a drag to
    // the performance panel.
    void SetPageInteraction(bool allowed);

    // The editor tells which page control was used last (null when the page goes), and its mouse's drags and
    // releases.
    void ControlUsed(LUMEffectParam* control);
    void MouseDrag(const juce::MouseEvent& e);
    void MouseUp() { m_dragStarted = false; }

private:
    LUMEffectParam* ControlAt(juce::Point<int> position) const;

    PerformAssignEditor& m_editor;
    const PageTabStrip& m_tabs;
    LUMEffectParam* m_usedControl = nullptr;
    // The control whose menu offered the slots, and its component, which tells whether it still lives.
    juce::Component::SafePointer<juce::Component> m_menuControl;
    LUMEffectParam* m_menuParam = nullptr;
    std::function<bool(juce::Component&)> m_startDrag;
    bool m_pageInteraction = true;
    bool m_dragStarted = false;
};
}
