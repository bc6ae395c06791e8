/*
 * Draws a button from five stored records of shapes, images and a label, plus one master label.
 * Setters turn a state number and a mouse-over flag into a record through RecordFor, while
 * painting asks SelectStateRecord to pick one from the live button and toggle state. That pick is
 * made separately for shapes, images and label, so one paint can mix content from different
 * records. Painting also writes the shown text back as the component's name and title.
 */
#include "controls/buttons/RectTextButton.h"
#include "controls/ColourAlpha.h"
#include "controls/buttons/ComponentAlpha.h"

RectTextButton::RectTextButton(const juce::String& name) : juce::Button(name) {}

// Over has a single record, so mouseOver makes no difference there. An unknown state gives null,
// which callers must handle.
RectButtonState* RectTextButton::RecordFor(int state, bool mouseOver)
{
    switch (state)
    {
        case Normal: return &m_records[(size_t) (mouseOver ? Record::NormalMouseOver : Record::Normal)];
        case Over: return &m_records[(size_t) Record::Over];
        case Down: return &m_records[(size_t) (mouseOver ? Record::DownMouseOver : Record::Down)];
        default: return nullptr;
    }
}

// Shapes pile up in call order, which is also their paint order, so a later shape covers an
// earlier one.
void RectTextButton::AddShape(int state, const RectButtonShape& shape)
{
    if (auto* record = RecordFor(state, shape.mouseOver))
        record->shapes.add(shape);
}

void RectTextButton::AddImage(int state, const juce::Drawable* drawable, const juce::Rectangle<float>& area,
                              bool mouseOver, float opacity)
{
    auto* record = RecordFor(state, mouseOver);
    if (drawable == nullptr || record == nullptr)
        return;
    // The record owns a copy, so the caller's drawable need not outlive this call.
    record->images.push_back({ drawable->createCopy(), area, opacity });
    repaint();
}

bool RectTextButton::SetStateLabel(int state, bool mouseOver, const RectButtonLabel& label)
{
    auto* record = RecordFor(state, mouseOver);
    if (record == nullptr)
        return false;
    record->label = label;
    repaint();
    return true;
}

void RectTextButton::SetStateLabelText(int state, const juce::String& labelText)
{
    // Reaches the plain record only; the mouse-over variants of Normal and Down keep their text.
    auto* record = RecordFor(state, false);
    if (record == nullptr || record->label.text == labelText)
        return;
    record->label.text = labelText;
    repaint();
}

void RectTextButton::SetText(const juce::String& labelText)
{
    setButtonText(labelText);
    // Covers all five records, mouse-over variants included, but not the master label, whose text
    // still wins in ShownText.
    for (auto& record : m_records)
        if (record.label.text != labelText)
        {
            record.label.text = labelText;
            repaint();
        }
}

void RectTextButton::GetStateLabel(int state, RectButtonLabel& out) const
{
    // For an unknown state, out keeps what the caller put in it. The const_cast only serves to
    // reuse RecordFor; nothing is modified.
    if (auto* record = const_cast<RectTextButton*>(this)->RecordFor(state, false))
        out = record->label;
}

void RectTextButton::SetMasterLabel(const RectButtonLabel& label)
{
    m_master = label;
    repaint();
}

void RectTextButton::SetMasterLabelText(const juce::String& labelText)
{
    if (m_master.text == labelText)
        return;
    m_master.text = labelText;
    repaint();
}

void RectTextButton::ClearImages(int state)
{
    // Normal and Down have two records each, Over has one. Testing the state first is what allows
    // RecordFor's result to be used without a null check.
    if (state == Normal || state == Down)
    {
        RecordFor(state, false)->images.clear();
        RecordFor(state, true)->images.clear();
    }
    else if (state == Over)
        RecordFor(state, false)->images.clear();
    repaint();
}

bool RectTextButton::HasContent(Record r, Content kind) const
{
    const auto& record = GetRecord(r);
    switch (kind)
    {
        case Content::Shapes: return !record.shapes.isEmpty();
        case Content::Label: return record.label.text.isNotEmpty();
        case Content::Images: return !record.images.empty();
    }
    return false;
}

// A button that can't toggle maps its state straight to Normal, Over or Down. A toggleable one
// rests on Normal or Down by its toggle state; when hovered or pressed it tries the matching
// mouse-over variant, then Over, then falls back to the resting record, taking the first that has
// this kind of content. Toggled on and hovered, with a label only in Over and shapes only in Down,
// it shows Over's label on Down's shapes.
RectTextButton::Record RectTextButton::SelectStateRecord(Content kind) const
{
    const auto state = getState();
    if (!isToggleable())
        return state == buttonNormal ? Record::Normal : state == buttonOver ? Record::Over : Record::Down;
    const bool on = getToggleState();
    const auto rest = on ? Record::Down : Record::Normal;
    if (state == buttonNormal)
        return rest;
    const auto variant = on ? Record::DownMouseOver : Record::NormalMouseOver;
    if (HasContent(variant, kind))
        return variant;
    if (HasContent(Record::Over, kind))
        return Record::Over;
    return rest;
}

void RectTextButton::enablementChanged()
{
    controls::ApplyComponentAlpha(*this, isEnabled() ? enabledAlpha : disabledAlpha);
    juce::Button::enablementChanged();
    // PaintLabel halves the label's alpha while the button is disabled, so the label has to be
    // drawn again.
    repaint();
}

void RectTextButton::PaintShape(juce::Graphics& g, const RectButtonShape& s) const
{
    if (s.colour.getARGB() == 0)
        return;
    g.setColour(controls::WithAlphaAt(s.colour, s.opacity));
    const auto& r = s.bounds;
    switch (s.type)
    {
        case RectButtonShape::RectFill: s.radius != 0.0f ? g.fillRoundedRectangle(r, s.radius) : g.fillRect(r); break;
        case RectButtonShape::RectLine:
            s.radius != 0.0f ? g.drawRoundedRectangle(r, s.radius, s.lineThickness) : g.drawRect(r, s.lineThickness);
            break;
        case RectButtonShape::RectPath:
        {
            juce::Path path;
            // Only the flagged corners are rounded, by cornerWidth and cornerHeight; the radius
            // field plays no part in this type.
            path.addRoundedRectangle(r.getX(), r.getY(), r.getWidth(), r.getHeight(), s.cornerWidth, s.cornerHeight,
                                     s.cornerTopLeft, s.cornerTopRight, s.cornerBottomLeft, s.cornerBottomRight);
            g.fillPath(path);
            break;
        }
        case RectButtonShape::EllipseFill: g.fillEllipse(r); break;
        case RectButtonShape::EllipseLine: g.drawEllipse(r, s.lineThickness); break;
        case RectButtonShape::DownArrow:
        {
            juce::Path arrow;
            arrow.addTriangle(r.getX(), r.getY(), r.getRight(), r.getY(), r.getCentreX(), r.getBottom());
            g.fillPath(arrow);
            break;
        }
        default: break;
    }
}

bool RectTextButton::PaintLabel(juce::Graphics& g, const RectButtonLabel& label) const
{
    if (label.text.isEmpty())
        return false;
    const float factor = isEnabled() ? 1.0f : 0.5f;
    const auto edges = label.bounds;
    const auto left = juce::roundToInt(edges.getX()), top = juce::roundToInt(edges.getY());
    // Rounds the edges and derives the size from them, so labels that share an edge still meet.
    // With x 10.4 and width 20.4, the edges become 10 and 31 and the width 21, where rounding the
    // width alone would give 20.
    const juce::Rectangle<int> rounded(left, top, juce::roundToInt(edges.getRight()) - left,
                                       juce::roundToInt(edges.getBottom()) - top);
    const juce::Rectangle<int> area(rounded.getX() + 5, rounded.getY() + 1, rounded.getWidth() - 10,
                                    rounded.getHeight() - 2);
    const auto font = label.font.withHeight(label.fontHeight);
    // The cast drops a partial line: a height of 28 with a font height of 12 gives 2 lines. At
    // least one line is allowed even in a very low area.
    const int lines = juce::jmax(1, (int) ((float) area.getHeight() / font.getHeight()));
    const auto colour = controls::WithAlphaMultiplied(label.colour, factor);
    const auto draw = [&](juce::Graphics& target) {
        target.setColour(colour);
        target.setFont(font);
        target.drawFittedText(label.text, area, juce::Justification(label.justification), lines, 0.0f);
    };
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // A shadow that rounds to less than one physical pixel is skipped and the label is drawn
    // directly: radius 1 at scale 0.4 rounds to 0.
    if (label.useDropShadow && juce::roundToInt((float) label.shadowRadius * scale) >= 1)
    {
        const juce::DropShadow shadow(label.shadowColour, label.shadowRadius, label.shadowOffset);
        // The shadow is made from an image's alpha, so the text first goes into a transparent
        // layer. The shadow is drawn before that layer to lie beneath the text; jmax avoids an
        // empty image.
        juce::Image layer(juce::Image::ARGB, juce::jmax(1, getWidth()), juce::jmax(1, getHeight()), true);
        {
            juce::Graphics lg(layer);
            draw(lg);
        }
        shadow.drawForImage(g, layer);
        g.drawImageAt(layer, 0, 0);
        return true;
    }
    draw(g);
    return true;
}

juce::String RectTextButton::ShownText() const
{
    if (m_master.text.isNotEmpty())
        return m_master.text;
    return GetRecord(SelectStateRecord(Content::Label)).label.text;
}

void RectTextButton::paintButton(juce::Graphics& g, bool, bool)
{
    for (const auto& shape : GetRecord(SelectStateRecord(Content::Shapes)).shapes)
        PaintShape(g, shape);
    for (const auto& image : GetRecord(SelectStateRecord(Content::Images)).images)
        image.drawable->drawWithin(g, image.area, juce::RectanglePlacement::stretchToFit, image.opacity);
    const auto& label = GetRecord(SelectStateRecord(Content::Label)).label;
    juce::String shownText;
    if (PaintLabel(g, label))
        shownText = label.text;
    // Painted after the state's label, so it lies on top and its text takes precedence, in line
    // with ShownText.
    if (PaintLabel(g, m_master))
        shownText = m_master.text;
    // Without any painted text the name and title stay as they were, so a button made only of
    // images keeps the ones it was given.
    if (shownText.isNotEmpty())
    {
        setName(shownText);
        setTitle(shownText);
    }
}
