/*
 * Turns a page control into the record of a performance slot and starts drags of page controls.
 * ControlUsed and SetMenuControl remember candidates, from which AssignToSlot picks one unless the
 * caller names a parameter; it then checks the choice and hands a finished record to the editor.
 * For drags, SetPageInteraction(false) lets the mouse through the controls to the editor, whose
 * events MouseDrag matches back to a control; MouseUp allows the next drag.
 */
#include "blockeditor/PerformAssign.h"
#include "blockeditor/PageControls.h"
#include "blockeditor/PageTabStrip.h"
#include "blockeditor/PerformAssignEditor.h"
#include "comm/engine/ParamSetRequest.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace
{
constexpr int kCaptionCharacters = 15;
constexpr juce::uint16 kMultiplierExcludedParam = 46;

juce::String PerformCaption(juce::String text)
{
    // Each line-break character becomes one space, so a caption stays on a single line.
    return text.replaceCharacters("\r\n", "  ").substring(0, kCaptionCharacters);
}
}

void PerformAssign::ControlUsed(LUMEffectParam* control)
{
    // A used control withdraws the menu's offer, while null clears only the used control and
    // leaves the offer standing.
    m_usedControl = control;
    if (control != nullptr)
        m_menuControl = nullptr;
}

void PerformAssign::SetPageInteraction(bool allowed)
{
    m_pageInteraction = allowed;
    // Controls of the tab strip are skipped, so their mouse handling stays as it was while the
    // rest of the page lets clicks through.
    for (auto* control : m_editor.GetParamControls())
        if (auto* component = control->AsComponent(); component != nullptr && !m_tabs.Contains(control))
            component->setInterceptsMouseClicks(allowed, allowed);
}

LUMEffectParam* PerformAssign::ControlAt(juce::Point<int> position) const
{
    for (auto* control : m_editor.GetParamControls())
    {
        auto* component = control->AsComponent();
        if (component != nullptr && component->isVisible() && component->getBounds().contains(position)
            && PageControls::KindOf(control) != 0)
            return control;
    }
    return nullptr;
}

void PerformAssign::MouseDrag(const juce::MouseEvent& e)
{
    if (m_pageInteraction || m_dragStarted || !m_startDrag || e.eventComponent != &m_editor.EditorComponent()
        || !e.mouseWasDraggedSinceMouseDown() || !m_editor.EditorComponent().isEnabled())
        return;
    // The press position counts, not the current one, as the pointer may have left the control by
    // now.
    auto* control = ControlAt(e.getMouseDownPosition());
    auto* component = control != nullptr ? control->AsComponent() : nullptr;
    if (component == nullptr || !component->isEnabled())
        return;
    // If startDrag answers false the flag stays clear, so the next mouse move tries again.
    m_dragStarted = m_startDrag(*component);
}

void PerformAssign::SetMenuControl(LUMEffectParam& control)
{
    m_menuControl = control.AsComponent();
    // This plain pointer does not notice deletion; it may be used only while m_menuControl is
    // non-null.
    m_menuParam = &control;
}

void PerformAssign::AssignToSlot(std::uint32_t slot, bool global, int effectId, int paramId)
{
    if (!m_editor.EditorComponent().isShowing())
        return;
    auto* offered = m_menuControl != nullptr ? m_menuParam : nullptr;
    LUMEffectParam* control = offered != nullptr ? offered : m_usedControl;
    if (effectId != -1 && paramId != -1)
    {
        // A named parameter replaces the remembered candidates entirely: if no matching control
        // has a non-zero kind, nothing is written.
        control = nullptr;
        juce::Array<LUMEffectParam*> found;
        m_editor.FindParameterControls(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId), found);
        for (auto* candidate : found)
            if (PageControls::KindOf(candidate) != 0)
            {
                control = candidate;
                break;
            }
    }
    if (control == nullptr || PageControls::KindOf(control) == 0)
        return;

    // An effect id of 0 on the control means the block being edited.
    const auto target = control->effectId != 0 ? control->effectId : m_editor.GetEffectId();
    const int blockType =
        target >= effects::kFirstShuntId ? kestrel::kBlockTypeShunt : effects::EffectIdToBlockType(target);
    const auto* info = effects::FindBlockTypeInfo(blockType);
    // Shunts and unknown block types get a count of 0, so the range check below turns them away.
    // With a count of 40, id 39 passes and 40 does not.
    const int parameterCount = target >= effects::kFirstShuntId || info == nullptr ? 0 : info->paramCount;
    if ((control->paramId == kMultiplierExcludedParam && blockType == kestrel::kBlockTypeTenTapDelay)
        || control->paramId >= parameterCount)
        return;

    juce::String name = control->displayName.isNotEmpty() ? control->displayName : control->paramName;
    juce::String blockLabel;
    effects::GetEffectName(target, blockLabel);
    comm::PerformCtrlRecord record;
    record.slot = slot;
    record.global = global;
    record.mainWord = PageControls::KindOf(control);
    record.wordA = target;
    record.wordB = control->paramId;
    record.textA = PerformCaption(blockLabel);
    record.textB = PerformCaption(name);
    m_editor.WriteControlRecord(record);
}
}
