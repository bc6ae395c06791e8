/*
 * Handles which switches the editor shows and keeps that in step with the controllers. Show As and
 * the view decide the arrangement, and ArrangeSwitches applies it to the widgets and reselects the
 * current one. With Show Edits, layout and view changes are pushed out to the followed
 * controllers, and their replies come back through FollowShowEdits. In EZ mode Show Edits is idle,
 * and a view button sends a value instead of changing the view here.
 */
#include "app/TraceLine.h"
#include "app/NexoGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/ParamChangeCode.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"
#include "footctrl/editor/FcSwitchEditor.h"

namespace footctrl
{
namespace
{
// View 0 gives "btnView1".
juce::String ViewButtonName(int view)
{
    return "btnView" + juce::String(view + 1);
}

juce::String ShowEditsButtonName(int controller)
{
    return "btnShowEdits" + juce::String(controller + 1);
}
}

void FcSwitchEditor::SetShowAs(ShowAs mode)
{
    // The mode is stored first because the calls below read m_showAs. The view goes back to 0,
    // since the old one may not exist in the new mode.
    m_showAs = mode;
    if (m_links.settings != nullptr)
        m_links.settings->m_fcDevice = SwitchCountOf(mode);
    if (m_showAsList != nullptr)
        m_showAsList->SetSelectedId(static_cast<std::uint32_t>(mode), false);
    RefreshViewButtons();
    SelectView(0);
    SelectLayout(m_mirror.GetLayout());
    ArrangeSwitches();
}

void FcSwitchEditor::SelectView(int view)
{
    const int shown = juce::jlimit(0, kViewCount - 1, view);
    // Only a real change asks for a full refresh. The buttons and the arrangement are redone
    // regardless, which SetShowAs relies on when the view is already 0.
    if (shown != m_view)
        m_refreshAll = true;
    m_view = shown;
    for (int v = 0; v < kViewCount; ++v)
        if (auto* button = GetWidgetButton(ViewButtonName(v)))
            button->setToggleState(v == m_view, juce::dontSendNotification);
    ArrangeSwitches();
}

void FcSwitchEditor::RefreshViewButtons()
{
    // EZ mode locks Show As and the Show Edits buttons, while the view buttons still follow
    // ViewEnabled.
    const bool ez = IsEzMode();
    for (int v = 0; v < kViewCount; ++v)
        if (auto* button = GetWidgetButton(ViewButtonName(v)))
            button->setEnabled(ViewEnabled(m_showAs, v));
    for (int n = 0; n < ShowEditsFollow::kControllerCount; ++n)
        if (auto* button = GetWidgetButton(ShowEditsButtonName(n)))
            button->setEnabled(!ez);
    if (m_showAsList != nullptr)
        m_showAsList->setEnabled(!ez);
}

void FcSwitchEditor::ViewButtonClicked(int view)
{
    // In EZ mode the view is requested through a parameter and m_view is left alone.
    if (IsEzMode())
        SendValue(fcparam::EzView, juce::jlimit(0, kViewCount - 1, view), false);
    else
        SelectView(view);
    PushShowEdits();
}

// Each widget shows its switch of the arrangement; the widget that was on selects the switch it now shows.
void FcSwitchEditor::ArrangeSwitches()
{
    // The namespace is spelled out because the plain name would find this member function instead
    // of the free one that computes the arrangement.
    const auto arrangement = footctrl::ArrangeSwitches(m_showAs, m_view, m_rows.GetControllerNumbering().value);
    FootswitchCtrl* selected = nullptr;
    for (size_t w = 0; w < m_switches.size(); ++w)
        if (auto* widget = m_switches[w].get())
        {
            widget->SetIndex(arrangement.switchOf[w]);
            widget->setVisible(arrangement.visible[w]);
            if (selected == nullptr && widget->getToggleState())
                selected = widget;
        }
    // Selection waits until the loop has given every widget its new index. If several were on, the
    // first one wins.
    if (selected != nullptr)
        SelectSwitch(selected->GetIndex());
    RefreshSwitchWidgets();
}

FootswitchCtrl* FcSwitchEditor::GetWidget(int widget) const
{
    return juce::isPositiveAndBelow(widget, fcparam::kSwitchCount) ? m_switches[static_cast<size_t>(widget)].get()
                                                                   : nullptr;
}

void FcSwitchEditor::OnShowAsChosen(ParamChangeCode code)
{
    const int chosen = m_showAsList->GetChosenId();
    // Choosing the mode already shown is ignored, so it does not reset the view.
    if (code == ParamChangeCode::ValueChanged && chosen >= 0 && chosen <= static_cast<int>(ShowAs::Twelve)
        && chosen != static_cast<int>(m_showAs))
        SetShowAs(static_cast<ShowAs>(chosen));
}

void FcSwitchEditor::ToggleShowEdits()
{
    std::array<bool, ShowEditsFollow::kControllerCount> followed {};
    for (int n = 0; n < ShowEditsFollow::kControllerCount; ++n)
        if (auto* button = GetWidgetButton(ShowEditsButtonName(n)))
            followed[static_cast<size_t>(n)] = button->getToggleState();
    // A view base of 0 stands for a device that is absent or does not report the constant; the
    // followed controllers are bound either way.
    juce::uint16 viewBase = 0;
    if (m_links.device == nullptr || !m_links.device->Features().GetConstantFw1204(viewBase))
        viewBase = 0;
    m_showEdits.Bind(followed, viewBase);
    // Pushed at once, so a newly followed controller gets the editor's layout and view without
    // waiting for the next change.
    PushShowEdits();
}

void FcSwitchEditor::PushShowEdits()
{
    if (IsEzMode())
        return;
    for (const auto& send : m_showEdits.Push(m_mirror.GetLayout(), m_view))
        SendValue(send.parameterId, send.value, false);
}

// A followed controller that moved on its own takes the editor with it; the echoes of the editor's own sends do not.
void FcSwitchEditor::FollowShowEdits(int parameterId, int value)
{
    if (IsEzMode())
        return;
    // The parameter's distance from the first layout parameter is the controller: an offset of 2
    // is traced as "FC3". Other parameters fall outside the range and skip the trace, but still
    // reach OnReply.
    const int controller = parameterId - ShowEditsFollow::kFirstLayoutParameter;
    if (m_showEdits.IsActive() && controller >= 0 && controller < ShowEditsFollow::kControllerCount)
        app::AnnounceTrace("FC", "FC" + juce::String(controller + 1) + " reports layout " + juce::String(value));
    const auto follow = m_showEdits.OnReply(parameterId, value);
    // A layout equal to the current one is left alone, so it is not selected again. A view index
    // needs no clamp here because SelectView does it.
    if (follow.what == ShowEditsFollow::Follow::What::Layout && follow.index != m_mirror.GetLayout())
        SelectLayout(juce::jlimit(0, fcparam::kLayoutCount - 1, follow.index));
    else if (follow.what == ShowEditsFollow::Follow::What::View)
        SelectView(follow.index);
}

// Returns null for an unknown name, and also when the skin gave no such button.
juce::Button* FcSwitchEditor::GetHelpButton(const juce::String& name) const
{
    return name == "btnShowAsHelp"      ? m_showAsHelp
           : name == "btnShowEditsHelp" ? m_layout.GetShowEditsHelpButton()
                                        : nullptr;
}

void FcSwitchEditor::ShowHelp(juce::uint32 textId)
{
    const auto text = Translate(textId);
    // A text id with no translation opens no message box.
    if (text.isNotEmpty())
        Prompts().ShowMessage(app::UiPrompts::Icon::Info, "Corvane", text, this);
}
}
