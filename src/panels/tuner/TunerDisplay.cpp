/*
 * Draws the tuner's readings while keeping each repaint small. Show updates the labels that the
 * change flags name and passes a new scale position to MoveIndicator, which marks for repainting
 * only the areas that look different. The indicator and both arrows derive from m_scalePosition
 * alone, so they cannot disagree. Geometry is held in the overlay's coordinates, so paint shifts
 * its origin and the repaint areas are shifted back to local ones.
 */
#include "panels/tuner/TunerDisplay.h"
#include "panels/tuner/TunerFrame.h"

namespace panels::tuner
{
namespace
{
// Marks on each side of the centre. With 50 cents at the field's edge, neighbouring marks are 10
// cents apart.
constexpr int kScaleSteps = 5;
constexpr int kScaleEndCents = 50;
constexpr float kCentreMarkOverhang = 4.0f;

// A reading whose widget the skin leaves out has no label, and its text is dropped.
void SetLabelText(juce::Label* label, const juce::String& text)
{
    if (label != nullptr)
        label->setText(text, juce::dontSendNotification);
}

juce::Path Triangle(const TunerArrow& arrow)
{
    juce::Path path;
    path.addTriangle(arrow.points[0], arrow.points[1], arrow.points[2]);
    return path;
}
}

TunerDisplay::TunerDisplay()
{
    setBounds(TunerFrame::SolidBounds());
    setComponentID("tuner.display");
    // Opaque tells JUCE that nothing behind needs painting, so paint must fill the whole area or
    // stale pixels would show through.
    setOpaque(true);
    // Clicks go to the overlay behind, which keeps the keyboard and knows the panel from the dimmed window.
    setInterceptsMouseClicks(false, false);
    ApplyScale(false);
    setVisible(false);
}

void TunerDisplay::Clear()
{
    for (auto* label : { m_noteLabel.get(), m_stringLabel.get(), m_frequencyLabel.get(), m_centsLabel.get() })
        SetLabelText(label, {});
    // This label is shown or hidden rather than emptied, because Show only switches its visibility
    // and never sets its text again.
    if (m_offsetsLabel != nullptr)
        m_offsetsLabel->setVisible(false);
    m_scalePosition = 0;
    repaint();
}

void TunerDisplay::Show(const TunerReadings& readings, const ReadingChanges& changes)
{
    if (changes.note)
        SetLabelText(m_noteLabel.get(), readings.GetNoteText());
    if (changes.frequency)
        SetLabelText(m_frequencyLabel.get(), readings.GetFrequencyText());
    if (changes.cents)
        SetLabelText(m_centsLabel.get(), readings.GetCentsText());
    if (changes.string)
        SetLabelText(m_stringLabel.get(), readings.GetStringText());
    if (changes.offsets && m_offsetsLabel != nullptr)
        m_offsetsLabel->setVisible(readings.AreOffsetsActive());
    if (changes.scaleMoved)
        MoveIndicator(readings.GetScalePosition());
}

// Repaints the bar where it was and where it goes, and an arrow only when it lights or goes dark.
void TunerDisplay::MoveIndicator(int scalePosition)
{
    if (scalePosition == m_scalePosition)
        return;
    const auto litBefore = ArrowLightsAt(m_scalePosition);
    const auto litAfter = ArrowLightsAt(scalePosition);
    // The old area has to be marked before the position changes, or the old bar would stay on the
    // screen.
    repaint(IndicatorArea(m_scalePosition));
    m_scalePosition = scalePosition;
    repaint(IndicatorArea(m_scalePosition));
    if (litBefore.flat != litAfter.flat)
        RepaintInOverlay(Triangle(m_flatArrow).getBounds());
    if (litBefore.sharp != litAfter.sharp)
        RepaintInOverlay(Triangle(m_sharpArrow).getBounds());
}

float TunerDisplay::IndicatorCentreXAt(int scalePosition) const
{
    const auto& field = m_field.bounds;
    const float centre = field.getX() + field.getWidth() / 2.0f;
    // In a field 400 wide starting at x 100, the centre is 300: position 25 gives 300 + 25 * 200 /
    // 50 = 400, and -50 gives the left edge, 100. The position is not limited here, so a value
    // beyond 50 either way lands outside the field.
    return centre + static_cast<float>(scalePosition) * (field.getWidth() / 2.0f) / kScaleEndCents;
}

// The bar at a scale position with its edge's smoothing, in this component's coordinates.
juce::Rectangle<int> TunerDisplay::IndicatorArea(int scalePosition) const
{
    const juce::Rectangle<float> bar(IndicatorCentreXAt(scalePosition) - m_indicatorWidth / 2.0f, m_field.bounds.getY(),
                                     m_indicatorWidth, m_field.bounds.getHeight());
    // Rounded outwards to whole pixels: a bar from 99.5 to 102.5 becomes 98.5 to 103.5 and then 98
    // to 104.
    return (bar.expanded(1.0f).getSmallestIntegerContainer() - getPosition()).getIntersection(getLocalBounds());
}

void TunerDisplay::RepaintInOverlay(juce::Rectangle<float> area)
{
    repaint((area.expanded(1.0f).getSmallestIntegerContainer() - getPosition()).getIntersection(getLocalBounds()));
}

// Every pixel of the bounds: the frame and body behind the readings, the scale with its marks and indicator, and
// the two arrows.
void TunerDisplay::paint(juce::Graphics& g)
{
    // From here on everything is drawn in the overlay's coordinates, the same ones the skin's
    // geometry uses.
    g.setOrigin(-getPosition());
    TunerFrame::Paint(g);
    controls::PaintSkinPanel(g, m_field);

    const auto& field = m_field.bounds;
    const float centre = field.getX() + field.getWidth() / 2.0f;
    // A field 400 wide gives steps of 40. The fifth mark on each side is centred on the field's
    // edge, so half its width lies outside.
    const float step = (field.getWidth() / 2.0f) / kScaleSteps;
    g.setColour(m_markColour);
    for (int k = 1; k <= kScaleSteps; ++k)
        for (const float x : { centre + k * step, centre - k * step })
            g.fillRect(juce::Rectangle<float>(x - m_markWidth / 2.0f, field.getY(), m_markWidth, field.getHeight()));
    // The centre mark stands out by 4 pixels above and below: in a field 30 high it is 38 high.
    g.fillRect(juce::Rectangle<float>(centre - m_markWidth / 2.0f, field.getY() - kCentreMarkOverhang, m_markWidth,
                                      field.getHeight() + 2.0f * kCentreMarkOverhang));

    // Drawn after the marks, so the bar covers any mark it passes over.
    g.setColour(m_indicatorColour);
    g.fillRect(juce::Rectangle<float>(IndicatorCentreX() - m_indicatorWidth / 2.0f, field.getY(), m_indicatorWidth,
                                      field.getHeight()));

    const auto lights = GetArrowLights();
    for (const auto* arrow : { &m_flatArrow, &m_sharpArrow })
    {
        const auto triangle = Triangle(*arrow);
        // An arrow that was never read has all three points at the origin, so its bounds are empty
        // and it is not drawn.
        if (triangle.getBounds().isEmpty())
            continue;
        const bool lit = arrow == &m_flatArrow ? lights.flat : lights.sharp;
        g.setColour(lit ? arrow->on : arrow->off);
        g.fillPath(triangle);
    }
}
}
