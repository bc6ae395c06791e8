/*
 * Builds a picture with a draggable marker from a skin record and converts between the marker's
 * pixel position and two fractions from 0 to 1. The marker's mouse events arrive here through a
 * listener; a drag stores the fractions in dragX and dragY, moves the marker, then posts the
 * change, so the wire getters already return the new pair. Values received from the device move
 * the marker through the same setters, except during a drag.
 */
#include "paramctrl/widgets/PivotCabControl.h"
#include "skin/SkinWidgets.h"

#include "paramctrl/widgets/PivotTravel.h"
#include "skin/SkinValues.h"

namespace paramctrl
{
PivotCabControl::PivotCabControl(const PivotCabKindProps& record)
    : travelBounds(record.travelBounds), topIsZero(record.topIsZero), imagePlacement(record.imagePlacement)
{
    setBounds(record.bounds);
    // A drawable takes precedence over a bitmap, and the control keeps its own copy of it. With
    // neither, speakerImage stays null and paint draws nothing.
    if (record.speakerDrawable != nullptr)
        speakerImage = record.speakerDrawable->createCopy();
    else if (record.speakerImage.isValid())
    {
        auto picture = std::make_unique<juce::DrawableImage>();
        picture->setImage(record.speakerImage);
        speakerImage = std::move(picture);
    }
    marker = std::make_unique<RectTextButton>(juce::String());
    // The two extra pixels leave one on each side of the ring, room for its outline: a ring of 20
    // sits in a marker of 22.
    marker->setSize(record.diameterRing + 2, record.diameterRing + 2);
    // Without this the marker, a child component, would keep its mouse events to itself. The
    // handlers compare eventComponent with the marker because presses on the picture reach them
    // too.
    marker->addMouseListener(this, true);
    const auto centre = marker->getLocalBounds().toFloat().getCentre();
    RectButtonShape dot;
    dot.type = RectButtonShape::EllipseFill;
    dot.colour = record.color;
    dot.bounds =
        juce::Rectangle<float>((float) record.diameterCenter, (float) record.diameterCenter).withCentre(centre);
    RectButtonShape ring = dot;
    ring.type = RectButtonShape::EllipseLine;
    ring.lineThickness = 1.0f;
    ring.bounds = juce::Rectangle<float>((float) record.diameterRing, (float) record.diameterRing).withCentre(centre);
    for (int state : { RectTextButton::Normal, RectTextButton::Over, RectTextButton::Down })
    {
        marker->AddShape(state, dot);
        marker->AddShape(state, ring);
    }
    addAndMakeVisible(*marker);
    SetHorizontalValue(0.0f);
    SetVerticalValue(0.0f);
}

PivotCabControl::~PivotCabControl()
{
    marker->removeMouseListener(this);
}

void PivotCabControl::SetHorizontalValue(float value)
{
    // A travel starting at x 10 with width 200 puts the value 0.25 at 10 + 50 = 60; the vertical
    // position is kept.
    const int x = travelBounds.getX() + PivotOffset(value, travelBounds.getWidth());
    marker->setCentrePosition(x, marker->getBounds().getCentreY());
}

void PivotCabControl::SetVerticalValue(float value)
{
    const int r = PivotOffset(value, travelBounds.getHeight());
    // For a travel from y 20 with height 100, the value 0.25 gives 45 when the top is zero and 120
    // - 25 = 95 when the bottom is.
    const int y = topIsZero ? travelBounds.getY() + r : travelBounds.getBottom() - r;
    marker->setCentrePosition(marker->getBounds().getCentreX(), y);
}

void PivotCabControl::mouseDown(const juce::MouseEvent& e)
{
    if (e.eventComponent != marker.get())
        return;
    dragging = true;
    if (e.getNumberOfClicks() >= 2)
        PostChangeOf(DoubleClick);
}

void PivotCabControl::mouseDrag(const juce::MouseEvent& e)
{
    if (e.eventComponent != marker.get() || !marker->isEnabled())
        return;
    // Event positions are relative to the marker, which moves during the drag; travelBounds is in
    // this component's coordinates, so the position is converted first.
    const auto at = e.getEventRelativeTo(this).getPosition();
    // A travel without width yields no value, and the last dragX stays in force.
    if (const auto x = PivotDragValue(at.x, travelBounds.getX(), travelBounds.getWidth()))
        dragX = *x;
    SetHorizontalValue(dragX);
    // The fraction is measured from the top, so it is turned round when zero lies at the bottom,
    // matching SetVerticalValue.
    if (const auto t = PivotDragValue(at.y, travelBounds.getY(), travelBounds.getHeight()))
        dragY = topIsZero ? *t : 1.0f - *t;
    SetVerticalValue(dragY);
    PostChangeOf(ValueChanged);
}

void PivotCabControl::mouseUp(const juce::MouseEvent& e)
{
    if (e.eventComponent == marker.get())
        dragging = false;
}

void PivotCabControl::paint(juce::Graphics& g)
{
    if (speakerImage != nullptr)
        speakerImage->drawWithin(g, imagePlacement.toFloat(), juce::RectanglePlacement::stretchToFit, getAlpha());
}

void ReadPivotCabProps(const skin::SkinManager* skin, const juce::XmlElement* widget, PivotCabKindProps& record)
{
    record = PivotCabKindProps();
    if (skin == nullptr || widget == nullptr)
        return;
    record.bounds = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
    for (const auto* child : skin::WidgetsOf(*widget))
    {
        const auto name = child->getStringAttribute("name");
        if (name == "imageSpeaker")
        {
            // The extension, compared with case, selects the loader. Each branch clears the other
            // picture, so the record never holds both.
            const auto image = child->getStringAttribute("image");
            if (image.endsWith(".svg"))
            {
                record.speakerDrawable = skin->GetDrawable(image, false);
                record.speakerImage = {};
            }
            else if (image.endsWith(".png"))
            {
                record.speakerImage = skin->GetImageNamed(image);
                record.speakerDrawable = nullptr;
            }
            record.imagePlacement = juce::Rectangle<int>::fromString(child->getStringAttribute("imagePlacement"));
        }
        else if (name == "mic")
        {
            record.travelBounds = juce::Rectangle<int>::fromString(child->getStringAttribute("travel_bounds"));
            record.color = skin::GetSkinColour(child->getStringAttribute("color"));
            record.diameterRing = child->getIntAttribute("diameter_ring");
            record.diameterCenter = child->getIntAttribute("diameter_center");
            record.topIsZero = child->getBoolAttribute("topIsZero", false);
        }
    }
}

std::unique_ptr<PivotCabControl> CreatePivotCabControl(const PivotCabKindProps& record)
{
    return std::make_unique<PivotCabControl>(record);
}

void PivotCabControl::ShowDeviceValue(const ParamDeviceValue& received)
{
    // Device values are dropped while the user holds the marker; otherwise it would jump away from
    // the pointer.
    if (IsDragging())
        return;
    if (received.paramId == paramId)
        SetHorizontalValue(received.fraction);
    else if (received.paramId == secondaryParamId)
        SetVerticalValue(received.fraction);
}
}
