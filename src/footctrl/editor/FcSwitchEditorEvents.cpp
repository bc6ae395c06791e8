/*
 * Turns mouse input, widget changes and device operation statuses into actions of the editor. A
 * right click selects its switch before the menu opens, because the menu acts on the current
 * switch. Changed widgets meet in WidgetChanged and operation ends in OnOperationStatus.
 * SelectSwitch and OnOperationStatus leave the rereading to a later refresh cycle, by setting
 * m_refreshAll and clearing m_lastCycleMs.
 */
#include "controls/buttons/LUMPaintedButton.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "app/OperationStatusCodes.h"
#include "app/TraceLine.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"

namespace footctrl
{
namespace
{
// The ends of the operations that change what the layout shows: everything is read again.
bool ChangesTheLayout(juce::uint32 status)
{
    // The copy ends are left out: a copy changes nothing in the layout, so nothing has to be read
    // again.
    return status == app::kStatusFcClearLayoutEnd || status == app::kStatusFcPasteLayoutEnd
           || status == app::kStatusFcClearSwitchEnd || status == app::kStatusFcPasteSwitchEnd
           || status == app::kStatusFcSwapSwitchEnd;
}

bool IsShownEnabled(const juce::Component& component)
{
    for (const auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}
}

void FcSwitchEditor::SelectSwitch(int sw)
{
    if (sw < 0 || sw >= fcparam::kSwitchCount)
        return;
    // Lights the switch even when the early return below is taken. Without a notification, so that
    // selecting from code does not come back as a click.
    if (auto* footSwitch = GetSwitch(sw))
        footSwitch->setToggleState(true, juce::dontSendNotification);
    // Both must match: m_currentSwitch starts at 0, so switch 0 still has to be bound while the
    // rows hold another switch.
    if (sw == m_currentSwitch && sw == m_rows.GetSwitch())
        return;
    m_currentSwitch = sw;
    m_rows.Bind(m_mirror.GetLayout(), sw);
    ClearFunctionRows();
    // Must come before m_override.Refresh(), so that a dismissal made for the previous switch does
    // not carry over to this one.
    m_override.ForgetDismissal();
    m_swatches.Refresh(m_mirror.GetSwitch(sw).ringColour);
    m_override.Refresh();
    m_refreshAll = true;
    m_lastCycleMs = 0;
}

void FcSwitchEditor::WriteOverride(int value)
{
    m_conversation.SetParameter({ fcparam::kPresetFcEffect,
                                  static_cast<juce::uint16>(fcparam::Override(m_mirror.GetLayout(), m_currentSwitch)),
                                  comm::CommandIds::kSetValue, static_cast<float>(value) },
                                true, nullptr);
}

void FcSwitchEditor::mouseDown(const juce::MouseEvent& e)
{
    auto* footSwitch = dynamic_cast<FootswitchCtrl*>(e.eventComponent);
    if (footSwitch == nullptr || !e.mods.isPopupMenu() || !IsShownEnabled(*this))
        return;
    SelectSwitch(footSwitch->GetIndex());
    // The menu opens once the click has been handled, not inside it, and hangs from the switch: opened under the
    // pointer, its first entry would be highlighted at once and taken by a right click held a moment longer.
    juce::Component::SafePointer<FcSwitchEditor> self(this);
    juce::Component::SafePointer<juce::Component> clicked(footSwitch);
    // Both pointers are weak because the editor or the switch may be deleted before the message is
    // delivered; a deleted switch reaches the menu as null.
    juce::MessageManager::callAsync([self, clicked] {
        if (self != nullptr)
            self->m_menus.ShowSwitchMenu(clicked.getComponent());
    });
}

void FcSwitchEditor::SwitchDropped(FootswitchCtrl* source, FootswitchCtrl* target, DropMode mode)
{
    if (source == nullptr || target == nullptr || m_clipboards == nullptr)
        return;
    m_clipboards->DropSwitch(m_mirror.GetLayout(), source->GetIndex(), target->GetIndex(), mode);
}

void FcSwitchEditor::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (m_links.device != nullptr)
        OnOperationStatus(m_links.device->Operations().CurrentStatus(nullptr, nullptr));
}

void FcSwitchEditor::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    WidgetChanged(widget, ValueChanged);
}

void FcSwitchEditor::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    WidgetChanged(widget, action);
}

void FcSwitchEditor::WidgetChanged(LUMEffectParam& widget, ParamChangeCode code)
{
    if (&widget == m_showAsList)
        OnShowAsChosen(code);
    else if (auto* dropDown = m_widgets.FindDropDown(widget))
        OnRowControlChanged(dropDown, code);
}

void FcSwitchEditor::OnOperationStatus(juce::uint32 status)
{
    if (status >= app::kStatusFcClearLayoutBegin && status <= app::kStatusFcSwapSwitchEnd)
        app::AnnounceTrace("FC", "status " + juce::String(status));
    // The same status ends a copy for the clipboard and a copy for an export. A pending export
    // takes it, and the clipboards are then not told.
    if (status == app::kStatusFcCopyLayoutEnd && m_files != nullptr && m_files->IsExportPending())
        m_files->SaveExportedLayoutsLater();
    else if (m_clipboards != nullptr)
        m_clipboards->OnOperationStatus(status);
    if (m_files != nullptr)
        m_files->OnOperationStatus(status);
    if (ChangesTheLayout(status))
    {
        m_refreshAll = true;
        m_lastCycleMs = 0;
    }
}
}
