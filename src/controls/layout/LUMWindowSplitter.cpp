/*
 * Moves a splitter bar along one axis of windowBounds and paints it. SetPosition places it from a
 * fraction, while mouse drags move it freely and then clamp it; both work from the bar's own size,
 * which has to be set first. The dragging flag links mouseDown, mouseDrag and mouseUp, and
 * mouseOver drives the cursor and the dot's highlight.
 */
#include "controls/layout/LUMWindowSplitter.h"
#include "controls/WidgetSkinReader.h"

juce::Point<int> LUMWindowSplitter::PositionForFraction(double f) const
{
    const auto& w = windowBounds;
    if (vertical)
        return { w.getX() + juce::roundToInt(f * (w.getWidth() - getWidth())), w.getY() };
    return { w.getX(), w.getY() + juce::roundToInt(f * (w.getHeight() - getHeight())) };
}

juce::Point<int> LUMWindowSplitter::ClampToTravel(juce::Point<int> p) const
{
    const auto& w = windowBounds;
    // The inner jmax keeps the limits in order when the bar is wider than the window; the bar then
    // rests at the left edge.
    if (vertical)
        return { juce::jlimit(w.getX(), juce::jmax(w.getX(), w.getRight() - getWidth()), p.x), w.getY() };
    return { w.getX(), juce::jlimit(w.getY(), juce::jmax(w.getY(), w.getBottom() - getHeight()), p.y) };
}

void LUMWindowSplitter::SetPosition(bool notify, double fraction)
{
    if (fraction > 1.0 || fraction < 0.0)
        fraction = defaultPosition;
    setTopLeftPosition(PositionForFraction(fraction));
    if (notify)
        PostChangeOf(Settled);
}

void LUMWindowSplitter::mouseEnter(const juce::MouseEvent&)
{
    mouseOver = true;
    // Makes JUCE ask getMouseCursor again, whose answer depends on the flag just set.
    updateMouseCursor();
    repaint();
}

void LUMWindowSplitter::mouseExit(const juce::MouseEvent&)
{
    mouseOver = false;
    updateMouseCursor();
    repaint();
}

void LUMWindowSplitter::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    // A double click returns to the default position without starting a drag, so the mouseUp that
    // follows posts nothing more.
    if (e.getNumberOfClicks() >= 2)
    {
        SetPosition(true, defaultPosition);
        return;
    }
    if (!dragging)
    {
        m_dragger.startDraggingComponent(this, e);
        dragging = true;
    }
}

void LUMWindowSplitter::mouseDrag(const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    m_dragger.dragComponent(this, e, nullptr);
    // The dragger has no constrainer and moves the bar on both axes; this puts it back on its
    // track before listeners hear of the move.
    setTopLeftPosition(ClampToTravel(getPosition()));
    PostChangeOf(Moved);
}

void LUMWindowSplitter::mouseUp(const juce::MouseEvent&)
{
    updateMouseCursor();
    // A plain click started a drag too, so it posts Settled even though the bar has not moved.
    if (!dragging)
        return;
    dragging = false;
    repaint();
    PostChangeOf(Settled);
}

juce::MouseCursor LUMWindowSplitter::getMouseCursor()
{
    if (mouseOver && isEnabled() && resizeCursor)
        return vertical ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::UpDownResizeCursor;
    // When the resize cursor does not apply, the parent's cursor shows through.
    return getParentComponent() != nullptr ? getParentComponent()->getMouseCursor() : juce::MouseCursor();
}

void LUMWindowSplitter::paint(juce::Graphics& g)
{
    const int W = getWidth(), H = getHeight();
    g.fillAll(backgroundColour);
    g.setColour(stripeColour);
    // A stripe as wide as the bar or wider is not drawn. For a bar of 9 and a stripe of 5 it
    // starts at 4 - 2 = 2.
    if (vertical && stripeWidth < W)
        g.fillRect(W / 2 - stripeWidth / 2, 0, stripeWidth, H);
    else if (!vertical && stripeWidth < H)
        g.fillRect(0, H / 2 - stripeWidth / 2, W, stripeWidth);
    // A highlight colour of zero turns the effect off. Dragging keeps the dot lit when the pointer
    // leaves the bar.
    const bool lit = dotOverColour.getARGB() != 0 && (mouseOver || dragging);
    g.setColour(lit ? dotOverColour : dotColour);
    const juce::Rectangle<float> dot((float) juce::jmax(0, W / 2 - dotWidth / 2),
                                     (float) juce::jmax(0, H / 2 - dotHeight / 2), (float) dotWidth, (float) dotHeight);
    g.fillRoundedRectangle(dot, (float) juce::jmin(dotWidth, dotHeight) * 0.5f);
}

namespace controls
{
std::unique_ptr<LUMWindowSplitter> BuildWindowSplitterFromWidget(const juce::XmlElement* widget)
{
    if (widget == nullptr)
        return nullptr;
    const WidgetSkinReader in(nullptr, widget);
    auto splitter = std::make_unique<LUMWindowSplitter>();
    in.Rect("windowBounds", splitter->windowBounds);
    // Starts at the window's top-left corner; defaultPosition is read below but not applied, so
    // placing the bar there takes a SetPosition call.
    splitter->setBounds(splitter->windowBounds.getX(), splitter->windowBounds.getY(), in.Int("width"),
                        in.Int("height"));
    splitter->vertical = in.Bool("vertical");
    splitter->stripeWidth = in.Int("centerStripeWidth");
    splitter->dotWidth = in.Int("centerDotWidth");
    splitter->dotHeight = in.Int("centerDotHeight");
    // Clamped because SetPosition falls back to this value and does not check it again.
    splitter->defaultPosition = juce::jlimit(0.0, 1.0, in.Decimal("defaultPosition"));
    const std::pair<const char*, juce::Colour*> colours[] = { { "clrBackground", &splitter->backgroundColour },
                                                              { "clrCenterStripe", &splitter->stripeColour },
                                                              { "clrCenterDot", &splitter->dotColour },
                                                              { "clrCenterDotOver", &splitter->dotOverColour } };
    for (const auto& [key, target] : colours)
        if (!in.Colour(key, *target))
            *target = juce::Colour();
    splitter->repaint();
    return splitter;
}
}
