/*
 * Moves the editor between layouts and keeps it in step with EZ mode. Outside EZ mode a choice
 * takes effect here, after a question for the Master Layout. In EZ mode a choice is only a request
 * to the device, and the editor moves when m_ez shows the controller's selections, which
 * RefreshEzMode hands to FollowEzSelections. A choice that is refused or still unconfirmed ends in
 * RefreshLayoutWidgets, so that the widgets match m_mirror again.
 */
#include "app/LanguageManager.h"
#include "app/NexoGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "footctrl/editor/FcSwitchEditor.h"

namespace footctrl
{
namespace
{
constexpr juce::uint32 kMasterLayoutWarning = 123;
// The last of the nine layouts: index 8, shown as 9.
constexpr int kMasterLayout = fcparam::kLayoutCount - 1;
}

void FcSwitchEditor::ChangeLayout(int layout)
{
    // Numbers out of range are pulled to the nearest layout: 12 becomes 8 and -1 becomes 0.
    const int target = juce::jlimit(0, fcparam::kLayoutCount - 1, layout);
    if (IsEzMode())
    {
        m_conversation.SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(fcparam::EzLayout),
                                      comm::CommandIds::kSetValue, static_cast<float>(target) },
                                    false, nullptr);
        RefreshLayoutWidgets();
        return;
    }
    ChooseLayout(target);
    // Comes after ChooseLayout, because only then is it settled which layout the editor shows.
    PushShowEdits();
}

// Outside EZ mode: the Master Layout asks first (unless the settings say not to).
void FcSwitchEditor::ChooseLayout(int target)
{
    const bool ask = m_links.settings == nullptr || m_links.settings->m_promptFcMlm;
    // Asks only on the way into the Master Layout, not when it already shows. Without prompts the
    // layout changes unasked.
    if (target == kMasterLayout && target != m_mirror.GetLayout() && ask && m_links.prompts != nullptr
        && !m_links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", Translate(kMasterLayoutWarning),
                                         "OK", "Cancel", this))
    {
        RefreshLayoutWidgets();
        return;
    }
    if (target != m_mirror.GetLayout())
        SelectLayout(target);
    else
        RefreshLayoutWidgets();
}

void FcSwitchEditor::SendLayoutName(const juce::String& name)
{
    const auto text = name.trim().substring(0, fcparam::kLayoutNameLength);
    const int layout = m_mirror.GetLayout();
    // The loop runs one step past the text to write the closing 0: "Solo" takes five writes, four
    // letters and a 0. A name of full length has no room for the 0 and gets none.
    for (int c = 0; c < fcparam::kLayoutNameLength && c <= text.length(); ++c)
    {
        const auto code = c < text.length() ? static_cast<float>(text[c] & 0x7F) : 0.0f;
        m_conversation.SetParameter({ fcparam::kFootControllerEffect,
                                      static_cast<juce::uint16>(fcparam::LayoutName(layout, c)),
                                      comm::CommandIds::kSetValue, code },
                                    false, nullptr);
    }
}

void FcSwitchEditor::ToggleEzMode()
{
    // Sends the opposite of the state last mirrored. The button and the switches change in
    // RefreshEzMode, from m_ez.
    m_conversation.SetParameter({ fcparam::kFootControllerEffect, static_cast<juce::uint16>(fcparam::EzMode),
                                  comm::CommandIds::kSetValue, IsEzMode() ? 0.0f : 1.0f },
                                false, nullptr);
}

// In EZ mode the switches blink and follow the selections made on the controller; the player's switch and
// layout buttons then only ask the device.
void FcSwitchEditor::RefreshEzMode()
{
    const bool ez = IsEzMode();
    // Must precede Display(), so that selections from an earlier EZ session are gone before the
    // display is made up.
    if (!ez)
        m_ez.ForgetSelections();
    const auto display = m_ez.Display();
    m_layout.ShowEzMode(ez, display.label);
    if (auto* button = GetWidgetButton("btnEZMode"))
        button->setToggleState(ez, juce::dontSendNotification);
    for (auto& footSwitch : m_switches)
        if (footSwitch != nullptr)
        {
            footSwitch->setEnabled(!ez);
            footSwitch->SetBlinking(ez);
        }
    RefreshViewButtons();
    if (ez)
        FollowEzSelections(display);
}

// The controller's arrangement applies only when it changes: applied on every report it would read the whole
// layout again and clear the rows twice a second.
void FcSwitchEditor::FollowEzSelections(const EzDisplay& display)
{
    // First of the three, because SetShowAs puts the view back to the first one; the view is
    // compared last, against what the two steps before it left.
    if (display.showAs.has_value() && *display.showAs != m_showAs)
        SetShowAs(*display.showAs);
    if (display.layout.has_value() && *display.layout != m_mirror.GetLayout())
        SelectLayout(*display.layout);
    if (display.view.has_value() && *display.view != m_view)
        SelectView(*display.view);
    if (!display.selectedSwitch.has_value())
        return;
    if (*display.selectedSwitch == EzDisplay::kNoSwitch)
    {
        for (auto& footSwitch : m_switches)
            if (footSwitch != nullptr)
                footSwitch->setToggleState(false, juce::dontSendNotification);
    }
    else if (*display.selectedSwitch != m_currentSwitch)
    {
        // Notifies, unlike the silent toggles elsewhere: m_currentSwitch is not set here, so the
        // switch's listeners have to hear of the selection.
        if (auto* widget = GetSwitch(*display.selectedSwitch))
            widget->setToggleState(true, juce::sendNotificationSync);
    }
}

juce::String FcSwitchEditor::Translate(juce::uint32 textId) const
{
    juce::String text;
    if (m_links.language != nullptr)
        m_links.language->Translate(textId, text);
    return text;
}

void FcSwitchEditor::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A wheel move that the layout number does not use goes to the base class, which passes it on
    // to the parent.
    if (!m_layout.StepTypedLayout(e, wheel))
        juce::Component::mouseWheelMove(e, wheel);
}
}
