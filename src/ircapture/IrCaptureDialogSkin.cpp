/*
 * Builds the wizard's widgets from its skin section and wires them to the dialog's methods.
 * ReadSkin walks the section once and picks a branch by widget name; the branch reads the
 * properties, creates the component, lets AddWidget place it and then stores it in the member that
 * owns it. Skin positions count from the body's corner, so they are shifted by kBodyX and kBodyY,
 * except for the title and Exit labels, which sit in the title bar. Widgets that depend on a
 * device value or on a running capture start hidden.
 */
#include "controls/LabelBuilder.h"
#include "app/GuardedXml.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/PaintedButtonBuilder.h"
#include "controls/readout/EditFieldProps.h"
#include "ircapture/IrCaptureDialog.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace ircapture
{
namespace
{
constexpr int kTitleHeight = 28;
// The IR NAME help text states this limit in words, so change both together.
constexpr int kNameLength = 31;
const char* const kProgressText = "IR Capture in progress...";
const juce::Point<int> kBodyCorner { IrCaptureDialog::kBodyX, IrCaptureDialog::kBodyY };

// "circle1" to "circle3", "fieldSetup" ... in the order of the steps; -1 for other names.
int StepOf(const juce::String& name, const juce::StringArray& names)
{
    // The match is exact and case-sensitive. The result indexes the member arrays directly, so the
    // order of each name list must match its array.
    return names.indexOf(name);
}
}

// Set the bounds before calling this with offset on, as it shifts the position the widget has at
// that moment: 10, 20 becomes 11, 47. The dialog gains a child but no ownership, so the caller
// must still store the widget.
void IrCaptureDialog::AddWidget(juce::Component& widget, bool offset, bool visible)
{
    if (offset)
        widget.setTopLeftPosition(widget.getPosition() + kBodyCorner);
    if (visible)
        addAndMakeVisible(widget);
    else
        addChildComponent(widget);
}

// The "IrCaptureDialog" section; a skin without it builds no widgets.
void IrCaptureDialog::ReadSkin()
{
    const auto* skin = m_links.skin;
    const auto* section = skin != nullptr ? skin->FindSection("IrCaptureDialog") : nullptr;
    if (section == nullptr)
        return;
    const juce::StringArray fields { "fieldSetup", "fieldCapture", "fieldSave" };
    const juce::StringArray circles { "circle1", "circle2", "circle3" };
    const juce::StringArray graphs { "graphFreq", "graphTime", "graphTimeLumen" };
    const juce::StringArray methodImages { "imageMethod0", "imageMethod1" };
    // New children go in front of earlier ones, so the order in the skin is also the stacking
    // order.
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        // Each widget is known by its skin name ("ircapture.btnCapture", "ircapture.editName").
        const auto known = [&name](juce::Component& component) { component.setComponentID("ircapture." + name); };
        if (const int step = StepOf(name, fields); step >= 0)
        {
            auto& field = m_fields[static_cast<size_t>(step)];
            controls::ReadPanelProps(widget, field);
            // Fields and circles are plain data rather than child components, so AddWidget never
            // sees them and the shift to the body is made here.
            field.bounds.translate(static_cast<float>(kBodyX), static_cast<float>(kBodyY));
        }
        else if (const int circle = StepOf(name, circles); circle >= 0)
        {
            auto& [colour, bounds] = m_circles[static_cast<size_t>(circle)];
            colour = skin::GetSkinColour(widget->getStringAttribute("color"));
            bounds = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"))
                         .toFloat()
                         .translated(static_cast<float>(kBodyX), static_cast<float>(kBodyY));
        }
        else if (const int graph = StepOf(name, graphs); graph >= 0)
        {
            paramctrl::GraphKindProps props;
            paramctrl::ReadGraphProps(skin, widget, props);
            auto& control = m_graphs[static_cast<size_t>(graph)];
            control = paramctrl::CreateGraphCtrl(props);
            // The array entry stays null then, which is why ShowValue tests each graph before
            // switching it.
            if (control == nullptr)
                continue;
            // The frequency graph draws curve 0, both time graphs curve 1.
            control->channels[graph == 0 ? 0u : 1u].enabled = true;
            control->setInterceptsMouseClicks(false, false);
            known(*control);
            // The full-resolution time graph starts hidden; ShowValue swaps it with the normal one
            // when the IR type arrives.
            AddWidget(*control, true, graph != 2);
        }
        else if (const int topic = HelpTopicOfButton(name); topic >= 0)
        {
            // This branch must come before the general "btn" one, as the help buttons' names begin
            // with "btn" too.
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(skin, widget, props);
            auto button = CreateDrawableButton(props);
            button->rightClickEnabled = false;
            button->setWantsKeyboardFocus(false);
            button->onClick = [this, topic] { ShowHelp(static_cast<HelpTopic>(topic)); };
            known(*button);
            AddWidget(*button, true);
            // Moving the pointer leaves the component where it is, so the child added above stays
            // valid. A second widget of the same name would replace and destroy the first.
            m_helpButtons[static_cast<size_t>(topic)] = std::move(button);
        }
        else if (const int method = StepOf(name, methodImages); method >= 0)
        {
            // The wiring diagrams wait for the capture method's value.
            controls::LabelProps props;
            controls::ReadLabelProps(skin, widget, props);
            auto label = controls::CreateLabel(props);
            if (label == nullptr)
                continue;
            label->setInterceptsMouseClicks(false, false);
            known(*label);
            AddWidget(*label, true, false);
            m_methodImages[method] = std::move(label);
        }
        else if (name.startsWith("btn"))
        {
            auto button = controls::BuildPaintedButtonFromWidget(skin, widget);
            if (button == nullptr)
                continue;
            button->setWantsKeyboardFocus(true);
            known(*button);
            AddWidget(*button, true);
            // The button is a child already, but only these four names give it an owner. One with
            // another name is destroyed at the end of the branch and so leaves the dialog again.
            if (name == "btnTest")
            {
                button->onClick = [this] { StartTestOrCapture(false); };
                m_test = std::move(button);
            }
            else if (name == "btnCapture")
            {
                button->onClick = [this] { StartTestOrCapture(true); };
                m_capture = std::move(button);
            }
            else if (name == "btnSave")
            {
                button->onClick = [this] { ShowSaveSlotPicker(); };
                m_save = std::move(button);
            }
            else if (name == "btnExport")
            {
                button->onClick = [this] { ExportCapture(); };
                m_export = std::move(button);
            }
        }
        else if (name == "editName")
        {
            controls::EditFieldProps props;
            controls::ReadEditFieldProps(skin, widget, props);
            m_name = controls::CreateReadout(props);
            if (m_name == nullptr)
                continue;
            controls::ReadTextEditorColours(*m_name, widget);
            // Typing is limited here to 31 printable ASCII characters.
            m_name->SetInputRestrictions(kNameLength, controls::PrintableAscii());
            m_name->BindListener(this);
            known(*m_name);
            AddWidget(*m_name, true);
        }
        else if (name == "progressBar")
        {
            m_progress = std::make_unique<LUMProgressBar>();
            m_progress->progressValue = 1.0;
            // The bounds must be set before AddWidget, which adds the body's offset to them.
            m_progress->setBounds(juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds")));
            m_progress->setColour(juce::ProgressBar::foregroundColourId,
                                  skin::GetSkinColour(widget->getStringAttribute("foregroundColor")));
            m_progress->setColour(juce::ProgressBar::backgroundColourId,
                                  skin::GetSkinColour(widget->getStringAttribute("backgroundColor")));
            m_progress->SetText(kProgressText);
            known(*m_progress);
            AddWidget(*m_progress, true, false);
        }
        else if (name.startsWith("label"))
        {
            controls::LabelProps props;
            controls::ReadLabelProps(skin, widget, props);
            auto label = controls::CreateLabel(props);
            if (label == nullptr)
                continue;
            label->setInterceptsMouseClicks(false, false);
            known(*label);
            if (name == "labelTitle")
            {
                // The title spans the full width whatever bounds the skin gives it, in the
                // dialog's own coordinates and hence without the offset.
                label->setBounds(0, 0, kWidth, kTitleHeight);
                AddWidget(*label, false);
            }
            else if (name == "labelExit")
            {
                // Only the width comes from the skin, and the label is set flush right: one 60
                // wide starts at 1220.
                label->setBounds(kWidth - label->getWidth(), 0, label->getWidth(), kTitleHeight);
                // Labels were made transparent to the mouse above; Exit must take clicks again to
                // notify the dialog.
                label->setInterceptsMouseClicks(true, false);
                label->notifyOnClick = true;
                label->BindListener(this);
                AddWidget(*label, false);
                m_exit = std::move(label);
                // The label has been moved into m_exit, so going on would put a null pointer into
                // m_labels.
                continue;
            }
            else
                AddWidget(*label, true);
            m_labels.push_back(std::move(label));
        }
    }
}
}
