/*
 * Stacks tone rows under a pinned header and ends them with a footer, most of which is painted
 * rather than built from components. The public state fields decide the footer, and Layout() turns
 * them into row bounds, the retry button's visibility and the list's height; code that sets a
 * field directly has to call Layout() afterwards. Layout(), FooterText() and paint() rank the
 * states alike, an error before loading and loading before the end, and have to stay in step. A
 * timer runs during loading to animate the placeholder rows.
 */
#include "t3kview/ToneList.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"
#include "t3kview/SearchTexts.h"
#include "t3kview/ToneColumns.h"

namespace t3kview
{
namespace
{
const juce::Colour kHeaderFill { 0xFF222222 };
const juce::Colour kHeaderLine { 0xFF333333 };
const juce::Colour kEndText { 0xFF6F6F6F };
// With 48 ticks to a pulse, one pulse lasts 48 x 33 ms, about 1.6 seconds.
constexpr int kPulseMs = 33;
constexpr float kHeaderCorner = 10.0f;
// One pulse takes 48 ticks.
constexpr float kPulseStep = juce::MathConstants<float>::twoPi / 48.0f;
}

// The column titles over the list; clicks pass through to the rows under it.
class ToneList::Header : public juce::Component
{
public:
    Header() { setInterceptsMouseClicks(false, false); }

    bool stuck = false;

    void paint(juce::Graphics& g) override
    {
        juce::Path band;
        // At rest the radius matches kPanelCorner, so the band follows the panel's outline. Once
        // pinned it lies between the panel's straight sides, where round corners would let the
        // rows show through.
        const float corner = stuck ? 0.0f : kHeaderCorner;
        band.addRoundedRectangle(0.0f, 0.0f, (float) getWidth(), (float) getHeight(), corner, corner, true, true, false,
                                 false);
        g.setColour(kHeaderFill);
        g.fillPath(band);
        g.setColour(kHeaderLine);
        g.fillRect(0, getHeight() - 1, getWidth(), 1);
        g.setColour(t3b::colours::textSecondary);
        g.setFont(t3b::UiFont(t3b::Bold, 14.0f));
        for (const auto& column : ToneColumns())
            g.drawText(column.title, column.textX, 0, column.textWidth, getHeight(),
                       column.rightAligned ? juce::Justification::centredRight : juce::Justification::centredLeft,
                       true);
    }
};

ToneList::ToneList() : m_header(std::make_unique<Header>())
{
    addAndMakeVisible(*m_header);
    m_retry.onClick = [this] {
        if (onRetry)
            onRetry();
    };
    addChildComponent(m_retry);
    // The width set here is the one Layout() keeps; the height is that of a list with no rows and
    // no footer.
    setSize(1264, kHeaderHeight);
}

// Defined here, where Header is a complete type, as the unique_ptr needs it to delete the header.
ToneList::~ToneList() = default;

juce::Component& ToneList::GetHeader()
{
    return *m_header;
}

bool ToneList::HeaderStuck() const
{
    return m_header->stuck;
}

void ToneList::PinHeader(int viewTop)
{
    m_viewTop = viewTop;
    PlaceHeader();
}

void ToneList::PlaceHeader()
{
    // The header follows the viewport's top but stays inside the list: in a list 400 high, a view
    // top of 120 gives 120, and one of 380 is held at 360. A negative view top gives 0.
    const int top = m_viewTop < 0 ? 0 : juce::jmin(m_viewTop, juce::jmax(getHeight(), kHeaderHeight) - kHeaderHeight);
    m_header->setBounds(0, top, getWidth(), kHeaderHeight);
    if (m_header->stuck != (top > 0))
    {
        m_header->stuck = top > 0;
        // The corners change with the stuck state even where the bounds' size doesn't, so the
        // repaint is asked for.
        m_header->repaint();
    }
    // Rows added later would otherwise lie over the header.
    m_header->toFront(false);
}

void ToneList::resized()
{
    // The rows get their bounds in Layout(), which changes the size itself and so comes through
    // here.
    PlaceHeader();
}

void ToneList::Clear()
{
    // This destroys the rows, so pointers from RowAt() and references passed to onOpenTone or
    // onArtHover end here. The image loader and the pinned position are kept.
    m_rows.clear();
    loading = false;
    endOfResults = false;
    errorText.clear();
    message.clear();
    stopTimer();
    Layout();
}

void ToneList::SetImageLoader(ui::ImageLoader* loader)
{
    // Kept for the rows of later batches as well as handed to the present ones.
    m_imageLoader = loader;
    for (auto& row : m_rows)
        row->SetImageLoader(loader);
}

void ToneList::AddTones(const juce::Array<t3k::Tone>& tones)
{
    for (const auto& tone : tones)
    {
        auto row = std::make_unique<ToneRow>(tone);
        row->SetImageLoader(m_imageLoader);
        // The callbacks need a pointer that survives the move into m_rows. The row itself doesn't
        // move when the vector grows, and it owns the callbacks, so the pointer is good for as
        // long as they exist.
        auto* shown = row.get();
        // The number continues over the batches: with 25 rows present, the next one ends in
        // ".row.25". The list's own ID has to be set before tones are added.
        row->setComponentID(getComponentID() + ".row." + juce::String(static_cast<int>(m_rows.size())));
        row->GetArt().setComponentID(row->getComponentID() + ".art");
        row->GetVerifiedMark().setComponentID(row->getComponentID() + ".verified");
        row->onOpen = [this, shown] {
            if (onOpenTone)
                onOpenTone(shown->GetTone());
        };
        row->onArtHover = [this, shown](bool overArt) {
            if (onArtHover)
                onArtHover(*shown, overArt);
        };
        addAndMakeVisible(*row);
        m_rows.push_back(std::move(row));
    }
    Layout();
}

void ToneList::SetLoading(bool on)
{
    loading = on;
    if (on)
    {
        errorText.clear();
        startTimer(kPulseMs);
    }
    else
        stopTimer();
    Layout();
}

void ToneList::SetMessage(const juce::String& text)
{
    message = text;
    Layout();
}

juce::String ToneList::FooterText() const
{
    // A message stands in for the rows, so it needs an empty list; it then also wins over "End of
    // results".
    if (m_rows.empty() && message.isNotEmpty() && !loading && errorText.isEmpty())
        return message;
    if (errorText.isNotEmpty())
        return errorText;
    if (loading)
        return {};
    if (endOfResults)
        return "End of results";
    return {};
}

void ToneList::Layout()
{
    const bool failed = errorText.isNotEmpty();
    // A message isn't counted here, because it gets a footer just when there are no rows.
    const bool footerFollows = failed || loading || endOfResults;
    int y = kHeaderHeight;
    for (auto& row : m_rows)
    {
        row->setBounds(0, y, getWidth(), kRowHeight);
        // With a footer below, the last row keeps its divider and square corners.
        row->isLast = row == m_rows.back() && !footerFollows;
        row->repaint();
        y += kRowHeight;
    }
    m_retry.setVisible(failed);
    if (failed)
    {
        const int width = m_retry.GetIdealWidth();
        // The error text takes y + 8 to y + 36 in paint() and the button y + 40 to y + 76, both
        // within the 96-pixel footer.
        m_retry.setBounds((getWidth() - width) / 2, y + 40, width, 36);
    }
    int footer = 0;
    if (failed)
        footer = kErrorFooterHeight;
    else if (loading)
        footer = kPlaceholderRows * kRowHeight;
    else if (endOfResults || (m_rows.empty() && message.isNotEmpty()))
        footer = kEndFooterHeight;
    setSize(getWidth(), y + footer);
    // An unchanged size doesn't trigger resized(), yet new rows may now cover the header.
    PlaceHeader();
    repaint();
}

void ToneList::timerCallback()
{
    m_pulsePhase += kPulseStep;
    // Wrapping keeps the phase small, so that float precision doesn't wear off during a long load.
    if (m_pulsePhase > juce::MathConstants<float>::twoPi)
        m_pulsePhase -= juce::MathConstants<float>::twoPi;
    const int top = kHeaderHeight + kRowHeight * RowCount();
    // The repaint is confined to the placeholder rows, sparing the tone rows above 30 redraws a
    // second.
    const int height = juce::jmin(getHeight(), top + kPlaceholderRows * kRowHeight) - top;
    if (getWidth() > 0 && height > 0)
        repaint(0, top, getWidth(), height);
}

juce::Colour ToneList::PlaceholderColour() const
{
    // The sine is mapped from -1..1 to 0..1 and then to 0.55..1, so the bars dim to 55 % of their
    // alpha and don't vanish; at phase 0 the factor is 0.775.
    const float factor = 0.55f + 0.45f * (0.5f + 0.5f * std::sin(m_pulsePhase));
    const auto fill = t3b::colours::skeletonFill;
    return fill.withAlpha((juce::uint8) juce::jmin(255, (int) std::nearbyint(fill.getAlpha() * factor)));
}

void ToneList::PaintPlaceholders(juce::Graphics& g, int top) const
{
    g.setColour(PlaceholderColour());
    for (int k = 0; k < kPlaceholderRows; ++k)
    {
        const float centre = (float) (top + kRowHeight * k) + kRowHeight / 2.0f;
        for (const auto& bar : PlaceholderBars())
            g.fillRoundedRectangle(bar.x, centre + bar.y, bar.width, bar.height, bar.corner);
    }
}

void ToneList::paint(juce::Graphics& g)
{
    // The rounded list panel; the header and the rows are drawn over it.
    g.setColour(t3b::colours::panelFill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), kPanelCorner);

    // The same sum as y after the rows in Layout(), so the painted footer meets the space reserved
    // there.
    const int top = kHeaderHeight + kRowHeight * RowCount();
    if (errorText.isEmpty() && loading)
    {
        PaintPlaceholders(g, top);
        return;
    }
    const auto footer = FooterText();
    if (footer.isEmpty())
        return;
    // The footer isn't empty at this point, so being equal to errorText means that there is an
    // error.
    const bool failed = footer == errorText;
    g.setColour(failed ? t3b::colours::textSecondary : footer == message ? t3b::colours::textSecondary : kEndText);
    g.setFont(t3b::UiFont(t3b::Plain, failed ? 15.0f : footer == message ? 16.0f : 13.0f));
    g.drawText(footer, 0, failed ? top + 8 : top, getWidth(), failed ? 28 : kEndFooterHeight,
               juce::Justification::centred, true);
}

void ToneList::paintOverChildren(juce::Graphics& g)
{
    g.setColour(t3b::colours::panelBorder);
    // The half-pixel inset puts the one-pixel line on whole pixels and inside the bounds; jmax
    // keeps the size from going negative in an empty list.
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(0.0f, (float) getWidth() - 1.0f),
                           juce::jmax(0.0f, (float) getHeight() - 1.0f), kPanelCorner, 1.0f);
}
}
