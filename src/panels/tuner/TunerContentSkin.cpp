#include "controls/LabelBuilder.h"
#include "app/GuardedXml.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "panels/tuner/TunerContent.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace panels::tuner
{
namespace
{
const juce::Point<int> kSkinOrigin { TunerContent::kPanelX, TunerContent::kPanelY };
constexpr int kTitleHeight = 46;

// "x,y" moved into the panel; an empty attribute leaves the point as it was.
void ReadArrowPoint(const juce::XmlElement& widget, const char* name, juce::Point<float>& point)
{
    const auto text = widget.getStringAttribute(name);
    if (text.isEmpty())
        return;
    const auto corner = juce::Rectangle<int>::fromString(text).getPosition() + kSkinOrigin;
    point = corner.toFloat();
}

void ReadArrow(const juce::XmlElement& widget, TunerArrow& arrow)
{
    ReadArrowPoint(widget, "pt1", arrow.points[0]);
    ReadArrowPoint(widget, "pt2", arrow.points[1]);
    ReadArrowPoint(widget, "pt3", arrow.points[2]);
    arrow.on = skin::GetSkinColour(widget.getStringAttribute("colorOn"));
    arrow.off = skin::GetSkinColour(widget.getStringAttribute("colorOff"));
}
}

std::unique_ptr<LUMLabelComponent> TunerContent::MakeLabel(const skin::SkinManager* skin,
                                                           const juce::XmlElement* widget)
{
    controls::LabelProps props;
    controls::ReadLabelProps(skin, widget, props);
    auto label = controls::CreateLabel(props);
    label->setTopLeftPosition(label->getPosition() + kSkinOrigin);
    label->setInterceptsMouseClicks(false, false);
    label->setComponentID("tuner." + widget->getStringAttribute("name"));
    addAndMakeVisible(*label);
    return label;
}

// The "TunerDialog" section; its positions are relative to the panel's corner. A widget named twice
// replaces the first.
void TunerContent::ReadSkin(const skin::SkinManager* skin)
{
    const auto* section = skin != nullptr ? skin->FindSection("TunerDialog") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "btnClose")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(skin, widget, props);
            m_closeButton = CreateDrawableButton(props);
            m_closeButton->setTopLeftPosition(kPanelX + widget->getIntAttribute("positionX"),
                                              kPanelY + widget->getIntAttribute("positionY"));
            m_closeButton->addListener(this);
            m_closeButton->setWantsKeyboardFocus(false);
            m_closeButton->setAlwaysOnTop(true);
            m_closeButton->setComponentID("tuner.btnClose");
            addAndMakeVisible(*m_closeButton);
        }
        else if (name == "btnSettings")
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(skin, widget, props);
            auto button = CreatePaintedButton(props);
            if (button == nullptr)
                continue;
            if (m_settingsButton != nullptr)
                m_settingsButton->removeListener(this);
            m_settingsButton = std::move(button);
            m_settingsButton->setTopLeftPosition(m_settingsButton->getPosition() + kSkinOrigin);
            m_settingsButton->addListener(this);
            m_settingsButton->setWantsKeyboardFocus(false);
            m_settingsButton->setComponentID("tuner.btnSettings");
            addAndMakeVisible(*m_settingsButton);
        }
        else if (name == "labelTitle")
        {
            m_titleLabel = MakeLabel(skin, widget);
            m_titleLabel->setBounds(m_panelBounds.withHeight(kTitleHeight));
        }
        else if (name == "fieldTuner")
        {
            controls::ReadPanelProps(widget, m_field);
            m_field.bounds = m_field.bounds.toNearestInt().translated(kPanelX, kPanelY).toFloat();
        }
        else if (name == "tunerMarkers")
        {
            m_markColour = skin::GetSkinColour(widget->getStringAttribute("centColor"));
            m_markWidth = static_cast<float>(widget->getStringAttribute("centWidth").getDoubleValue());
            m_indicatorColour = skin::GetSkinColour(widget->getStringAttribute("indicatorColor"));
            m_indicatorWidth = static_cast<float>(widget->getStringAttribute("idicatorWidth").getDoubleValue());
        }
        else if (name == "arrowFlat")
            ReadArrow(*widget, m_flatArrow);
        else if (name == "arrowSharp")
            ReadArrow(*widget, m_sharpArrow);
        else if (name == "labelNote")
            m_noteLabel = MakeLabel(skin, widget);
        else if (name == "labelString")
            m_stringLabel = MakeLabel(skin, widget);
        else if (name == "labelFNot")
            m_frequencyLabel = MakeLabel(skin, widget);
        else if (name == "labelCentValue")
            m_centsLabel = MakeLabel(skin, widget);
        else if (name == "labelUseOffsets")
            m_offsetsLabel = MakeLabel(skin, widget);
    }
}
}
