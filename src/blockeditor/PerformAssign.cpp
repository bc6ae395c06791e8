#include "blockeditor/EffectEditorContent.h"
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
    return text.replaceCharacters("\r\n", "  ").substring(0, kCaptionCharacters);
}
}

void EffectEditorContent::SetPerformDrag(std::function<bool(juce::Component&)> startDrag)
{
    m_startPerformDrag = std::move(startDrag);
}

void EffectEditorContent::SetPageInteraction(bool allowed)
{
    m_pageInteraction = allowed;
    for (auto* control : m_paramControls)
        if (auto* component = dynamic_cast<juce::Component*>(control); component != nullptr && !IsPageTab(control))
            component->setInterceptsMouseClicks(allowed, allowed);
}

LUMEffectParam* EffectEditorContent::PerformControlAt(juce::Point<int> position) const
{
    for (auto* control : m_paramControls)
    {
        auto* component = dynamic_cast<juce::Component*>(control);
        if (component != nullptr && component->isVisible() && component->getBounds().contains(position)
            && GetControlKind(control) != 0)
            return control;
    }
    return nullptr;
}

void EffectEditorContent::mouseDrag(const juce::MouseEvent& e)
{
    if (m_pageInteraction || m_performDragStarted || !m_startPerformDrag || e.eventComponent != this
        || !e.mouseWasDraggedSinceMouseDown() || !isEnabled())
        return;
    auto* control = PerformControlAt(e.getMouseDownPosition());
    auto* component = dynamic_cast<juce::Component*>(control);
    if (component == nullptr || !component->isEnabled())
        return;
    m_performDragStarted = m_startPerformDrag(*component);
}

void EffectEditorContent::SetPerformMenuControl(LUMEffectParam& control)
{
    m_performMenuControl = dynamic_cast<juce::Component*>(&control);
}

void EffectEditorContent::AssignToPerformSlot(std::uint32_t slot, bool global, int effectId, int paramId)
{
    if (!isShowing())
        return;
    auto* offered = dynamic_cast<LUMEffectParam*>(m_performMenuControl.getComponent());
    LUMEffectParam* control = offered != nullptr ? offered : m_selectedControl;
    if (effectId != -1 && paramId != -1)
    {
        control = nullptr;
        juce::Array<LUMEffectParam*> found;
        FindParameterControls(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId), found);
        for (auto* candidate : found)
            if (GetControlKind(candidate) != 0)
            {
                control = candidate;
                break;
            }
    }
    if (control == nullptr || GetControlKind(control) == 0)
        return;

    const auto target = EffectIdOf(*control);
    const int blockType = target >= effects::kFirstShuntId ? 6 : effects::EffectIdToBlockType(target);
    const auto* info = effects::FindBlockTypeInfo(blockType);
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
    record.mainWord = GetControlKind(control);
    record.wordA = target;
    record.wordB = control->paramId;
    record.textA = PerformCaption(blockLabel);
    record.textB = PerformCaption(name);
    WriteControlRecord(record);
}
}
