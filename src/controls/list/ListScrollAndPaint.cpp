/*
 * Scrolls the cell area to show a cell or to follow a drag, and paints the background, the
 * empty-list text, the dividers and the group outlines. For a drag, UpdateAutoScroll feeds the
 * pointer position to autoScrollGesture and starts the timer, and AutoScrollTick asks the same
 * gesture for a step and stops the timer when nothing is left to scroll. Geometry comes from
 * CellBounds, so scrolling and painting also work for indices that have no cell component at the
 * moment.
 */
#include "controls/list/CellLook.h"
#include "controls/list/LumScrollableListCtrl.h"

using namespace controls;

void LumScrollableListCtrl::EnsureCellVisible(ScrollableListCell* cell)
{
    if (cell != nullptr)
        EnsureIndexVisible(IndexOf(cell));
}

void LumScrollableListCtrl::EnsureIndexVisible(int index)
{
    if (index < 0 || index >= cells.size())
        return;
    const auto bounds = CellBounds(index);
    const auto x = OffsetToShow(area.getX(), bounds.getX(), bounds.getWidth(), viewport.getViewWidth());
    const auto y = OffsetToShow(area.getY(), bounds.getY(), bounds.getHeight(), viewport.getViewHeight());
    // The area sits at the negative of the view position, hence the minus signs: an x of -120
    // means a view that starts at 120.
    if (x != area.getX() || y != area.getY())
        viewport.setViewPosition(-x, -y);
}

void LumScrollableListCtrl::UpdateAutoScroll(juce::Component* source, const juce::Point<int>& position, bool fast)
{
    if (!autoScroll && !ownDragContainer)
        return;
    // Without a source component the pointer's present place over the viewport is used instead of
    // position.
    const auto p = source != nullptr ? viewport.getLocalPoint(source, position) : viewport.getMouseXYRelative();
    const auto visible = juce::Point<int>(viewport.getViewWidth(), viewport.getViewHeight());
    if (autoScrollGesture.Update(p, juce::Time::getMillisecondCounter(), fast, { cellWidth, cellHeight }, visible,
                                 autoScrollTimer.isTimerRunning()))
        autoScrollTimer.startTimer(30);
}

void LumScrollableListCtrl::AutoScrollTick()
{
    bool keepRunning = false;
    const auto visible = juce::Point<int>(viewport.getViewWidth(), viewport.getViewHeight());
    const auto step = autoScrollGesture.Tick(juce::Time::getMillisecondCounter(), { cellWidth, cellHeight }, visible,
                                             isShowing(), keepRunning);
    // A zero step with keepRunning still set leaves the timer running and the view where it is.
    if (keepRunning && step != juce::Point<int>())
    {
        const auto before = viewport.getViewPosition();
        viewport.setViewPosition(before + step);
        // The viewport limits the position to its content, so an unchanged position means the edge
        // is reached and the timer can stop.
        keepRunning = viewport.getViewPosition() != before;
    }
    if (!keepRunning)
        autoScrollTimer.stopTimer();
}

void LumScrollableListCtrl::paint(juce::Graphics& g)
{
    if (fillBackground)
        g.fillAll(backgroundColour);
    if (cells.isEmpty() && emptyText.isNotEmpty())
        PaintEmptyText(g);
}

void LumScrollableListCtrl::PaintEmptyText(juce::Graphics& g)
{
    if (highlightWords.isEmpty())
    {
        g.setFont(emptyTextFont);
        g.setColour(emptyTextColour);
        g.drawFittedText(emptyText, emptyTextArea, juce::Justification(emptyTextJustification), 100);
        return;
    }
    juce::StringArray words;
    words.addTokens(emptyText, " ", "");
    juce::AttributedString text;
    text.setJustification(juce::Justification(emptyTextJustification));
    text.setWordWrap(juce::AttributedString::byWord);
    for (int i = 0; i < words.size(); ++i)
    {
        // Closing punctuation is dropped for the lookup only: "Files," matches the highlight word
        // "Files" but is drawn with its comma, all in the highlight colour. The match is
        // case-sensitive.
        const auto bare = words[i].trimCharactersAtEnd(".,;:!?");
        text.append(words[i], emptyTextFont, highlightWords.contains(bare) ? highlightColour : emptyTextColour);
        if (i < words.size() - 1)
            text.append(" ", emptyTextFont, emptyTextColour);
    }
    juce::TextLayout layout;
    layout.createLayout(text, (float) emptyTextArea.getWidth());
    layout.draw(g, emptyTextArea.toFloat());
}

void LumScrollableListCtrl::PaintOverCells(juce::Graphics& g)
{
    if (cells.isEmpty())
        return;
    if (dividerColour.getARGB() != 0)
    {
        g.setColour(dividerColour);
        // Starts at 1, so the first column gets no line. With 10 rows per column, c = 2 takes the
        // left edge of cell 20, and a width of 3 starts one pixel before it.
        for (int c = 1; c < columns; ++c)
            g.fillRect(CellBounds(c * rowsPerColumn).getX() - dividerWidth / 2, 0, dividerWidth, area.getHeight());
    }
    if (groupSize < 1)
        return;
    std::vector<juce::Rectangle<int>> bounds;
    std::vector<int> cellColumns;
    for (int i = 0; i < cells.size(); ++i)
    {
        bounds.push_back(CellBounds(i));
        cellColumns.push_back(ColumnOf(i, rowsPerColumn));
    }
    g.setColour(groupOutlineColour);
    // The half pixel and the reduced size keep the one-pixel stroke inside the rectangle: x 10 and
    // width 50 give a path from 10.5 to 59.5, which covers 10 to 60.
    for (const auto& r : GroupOutlineRects(bounds, cellColumns, groupSize))
        g.drawRoundedRectangle((float) r.getX() + 0.5f, (float) r.getY() + 0.5f,
                               (float) juce::jmax(r.getWidth() - 1, 0), (float) juce::jmax(r.getHeight() - 1, 0),
                               groupOutlineCornerSize, 1.0f);
}
