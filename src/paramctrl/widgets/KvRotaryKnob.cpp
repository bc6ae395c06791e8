/*
 * Draws a skinned knob with a value arc and builds such knobs from a skin record. The factory
 * copies the record's artwork, geometry and colours into the knob, then attaches its readout, its
 * caption and, on request, a mix button. After that the rotation range fixes the two ends of the
 * arc, and each new angle moves the end of the value arc. Painting reads these stored angles and
 * works none of them out, so the range has to be set before an angle that relies on it.
 */
#include "paramctrl/widgets/KvRotaryKnob.h"

#include "controls/buttons/LUMDrawableButton.h"

namespace paramctrl
{
namespace
{
// Angles are radians clockwise from twelve o'clock, as juce::Path takes them. Butt caps stop the
// stroke exactly at both angles, so a short value arc is not lengthened by its line width.
void StrokeArc(juce::Graphics& g, juce::Point<float> centre, float radius, float from, float to, float width,
               juce::Colour colour)
{
    juce::Path arc;
    arc.addCentredArc(centre.x, centre.y, radius, radius, 0.0f, from, to, true);
    g.setColour(colour);
    g.strokePath(arc, juce::PathStrokeType(width, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
}

KnobIndicatorProps FieldStyle(const ValueFieldProps& field)
{
    KnobIndicatorProps style;
    style.bounds = field.fieldRect;
    style.backgroundImage = field.fieldImage;
    style.backgroundColour = field.fieldColor;
    style.font = field.fieldFont;
    style.fontHeight = field.fieldFontSize;
    style.textColour = field.fieldFontColor;
    style.justification = field.fieldTextJustify;
    style.minHorizontalScale = field.fieldMinHorzScaling;
    style.textRect = field.fieldTextRect;
    return style;
}

// The smallest font a knob's caption shrinks to, a pixel below the font of its value.
constexpr float kSmallestCaptionHeight = 10.0f;

std::unique_ptr<LUMLabelComponent> NameLabel(const KindLabelProps& props, juce::Rectangle<int> knobBounds)
{
    auto label = std::make_unique<LUMLabelComponent>();
    label->setName("Label");
    label->SetNormalTextColour(props.labelFontColor);
    label->setFont(props.labelFont.withHeight(props.labelFontSize));
    label->setJustificationType(juce::Justification(props.labelTextJustify));
    auto area = props.labelTextRect;
    // A zero width or height in the record stands for the knob's own size: a 0 x 14 text rectangle
    // on a knob 60 pixels wide gives a 60 x 14 label.
    if (area.getWidth() == 0)
        area.setWidth(knobBounds.getWidth());
    if (area.getHeight() == 0)
        area.setHeight(knobBounds.getHeight());
    label->setBounds(area);
    // A long parameter name is squeezed as far as the other captions, then drawn at a smaller font down to the
    // size of the knob's value, so that it shows whole on its one line above the knob.
    label->setMinimumHorizontalScale(0.7f);
    label->setBorderSize(juce::BorderSize<int>(0));
    label->ShrinkToFit(kSmallestCaptionHeight);
    return label;
}
}

void KvRotaryKnob::SetRotationRange(float degrees)
{
    LUMRotaryKnob::SetRotationRange(degrees);
    // The start mirrors the end, which keeps the arc symmetrical about twelve o'clock. The origin
    // is stored as an angle and not recomputed here, so it needs SetArcOrigin again if it is to
    // follow the new ends.
    arcEndAngle = ArcEndForSweep(degrees);
    arcStartAngle = -arcEndAngle;
}

void KvRotaryKnob::SetAngle(float radians)
{
    LUMRotaryKnob::SetAngle(radians);
    // This uses the arc's ends as they are now, so an angle set before a range change yields an
    // end that fits the old range.
    valueArcEndAngle = ValueArcEnd(radians, arcStartAngle, arcEndAngle);
}

void KvRotaryKnob::SetArcOrigin(float radians)
{
    arcOriginAngle = radians;
    repaint();
}

void KvRotaryKnob::SetArcOpacity(float opacity)
{
    arcOpacity = opacity;
    repaint();
}

void KvRotaryKnob::paint(juce::Graphics& g)
{
    if (face.backgroundImage.isValid())
        g.drawImage(face.backgroundImage, face.backgroundRect, juce::RectanglePlacement::stretchToFit);
    const auto opacity = getAlpha();
    if (face.bodyDrawable != nullptr)
        face.bodyDrawable->drawWithin(g, face.bodyRect, juce::RectanglePlacement::stretchToFit, opacity);
    if (face.pointerDrawable != nullptr)
    {
        const auto own = face.pointerDrawable->getDrawableBounds();
        // An empty drawable has no size to scale from, and the divisions below would be by zero.
        if (own.getWidth() > 0.0f && own.getHeight() > 0.0f)
        {
            // The pointer turns about its own centre in its own coordinates, and is then scaled
            // and moved onto pointerRect. With own x 10 and width 20, and a target x 5 and width
            // 40, the scale is 2 and the shift 5 - 10 * 2 = -15, so the left edge goes 10, 20, 5.
            // Turning after the move would swing it about the wrong point.
            const auto turn =
                juce::AffineTransform::rotation(angle, own.getCentreX(), own.getCentreY())
                    .scaled(face.pointerRect.getWidth() / own.getWidth(),
                            face.pointerRect.getHeight() / own.getHeight())
                    .translated(face.pointerRect.getX() - own.getX() * face.pointerRect.getWidth() / own.getWidth(),
                                face.pointerRect.getY() - own.getY() * face.pointerRect.getHeight() / own.getHeight());
            face.pointerDrawable->draw(g, opacity, turn);
        }
    }
    if (arcBounds.getWidth() > 0.0f && arcBounds.getHeight() > 0.0f)
    {
        const auto centre = arcBounds.getCentre();
        const auto radius = ArcRadius(arcBounds, arcWidth);
        StrokeArc(g, centre, radius, arcStartAngle, arcEndAngle, arcWidth, arcTrackColor);
        // At the origin the value arc has no length, so just the track shows. Otherwise it is
        // stroked over the track, on either side of the origin.
        if (arcOriginAngle != valueArcEndAngle)
            StrokeArc(g, centre, radius, arcOriginAngle, valueArcEndAngle, arcWidth,
                      arcValueColor.withAlpha(ArcAlphaByte(arcOpacity)));
    }
    if (modifierAssignable)
        controls::PaintOnOffStyle(g, modifierStyle, modifierEnabled != 0);
}

std::unique_ptr<KvRotaryKnob> CreateRotaryKnobCtrl(const KnobKindProps& kind, const juce::String& parameterName,
                                                   bool withGlobalMix, juce::uint16 secondaryParameterId)
{
    if (!kind.loaded)
        return nullptr;
    auto knob = std::make_unique<KvRotaryKnob>();
    knob->setBounds(kind.bounds);
    // The knob owns copies of the drawables, so one record can serve several knobs.
    if (kind.knobBase != nullptr)
        knob->face.bodyDrawable = kind.knobBase->createCopy();
    knob->face.bodyRect = kind.knobBaseRect;
    if (kind.knobTop != nullptr)
        knob->face.pointerDrawable = kind.knobTop->createCopy();
    knob->face.pointerRect = kind.knobTopRect;
    knob->AttachReadout(FieldStyle(kind.field));
    knob->modifierStyle = kind.modifier;
    knob->arcBounds = kind.arcBounds;
    knob->arcValueColor = kind.arcValueColor;
    knob->arcTrackColor = kind.arcTrackColor;
    knob->SetArcOpacity(kind.arcScale);
    knob->arcWidth = kind.arcWidth;
    knob->arcDirection = kind.arcDirection;
    // The direction is resolved to an angle once, from the arc ends the knob has at this moment.
    knob->SetArcOrigin(ArcOriginForDirection(kind.arcDirection, knob->GetArcStart(), knob->GetArcEnd()));
    knob->face.backgroundImage = kind.background;
    knob->face.backgroundRect = kind.backgroundRect;
    knob->SetCaptionLabel(NameLabel(kind.label, kind.bounds));
    knob->SetParamName(parameterName);
    knob->setWantsKeyboardFocus(true);
    if (withGlobalMix)
    {
        auto button = std::make_unique<LUMDrawableButton>("Global Mix", juce::DrawableButton::ImageStretched);
        const auto* up = kind.globalMixUp;
        const auto* down = kind.globalMixDown;
        // In JUCE's order of normal, over, down and disabled, the button shows the up image while
        // off except when pressed, and the down image in all four states while on.
        button->setImages(up, up, down, up, down, down, down, down);
        button->setBounds(kind.globalMixPlacement);
        button->setClickingTogglesState(true);
        button->setColour(juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
        button->setAlwaysOnTop(true);
        knob->SetSwitchButton(std::move(button));
        knob->secondaryParamId = secondaryParameterId;
    }
    return knob;
}
}
