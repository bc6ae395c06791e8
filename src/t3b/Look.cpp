/*
 * Supplies the page's font, its line glyphs and its link opener as free functions. A glyph starts
 * as a path in a fixed 24 x 24 box, which DrawIcon stretches onto the caller's area and then
 * strokes or fills. The fonts come from two typefaces shared by all callers, with JUCE's default
 * face standing in for one that could not be read. Apart from those two faces nothing is kept
 * between calls.
 */
#include "t3b/Look.h"
#include "skin/SkinArchive.h"

namespace t3b
{
namespace
{
// Read once, on first use, and kept for the life of the process.
juce::Typeface::Ptr BrowserFace(bool bold)
{
    // The first call reads both weights, whichever one was asked for. A read that gives null is
    // kept as null too, so UiFont then uses its fallback until the program ends.
    static const juce::Typeface::Ptr regular = skin::ReadEditorSkinTypeface("Fonts/LiberationSans-Regular.ttf");
    static const juce::Typeface::Ptr boldFace = skin::ReadEditorSkinTypeface("Fonts/LiberationSans-Bold.ttf");
    return bold ? boldFace : regular;
}

// Each glyph is drawn in a 24 x 24 box and scaled into the area.
juce::Path GlyphOf(Icon icon)
{
    juce::Path p;
    switch (icon)
    {
        // The first of the five points is straight up: it reaches y = 12.5 - 10.5 = 2, and the
        // lower two end near y = 21.
        case Icon::Star: p.addStar({ 12.0f, 12.5f }, 5, 4.5f, 10.5f, 0.0f); break;
        case Icon::Share:
            p.addEllipse(15.0f, 2.0f, 6.0f, 6.0f);
            p.addEllipse(3.0f, 9.0f, 6.0f, 6.0f);
            p.addEllipse(15.0f, 16.0f, 6.0f, 6.0f);
            // The line ends lie just inside the circles, about 2.9 from a centre with radius 3, so
            // no gap shows between line and circle.
            p.startNewSubPath(8.5f, 10.5f);
            p.lineTo(15.5f, 6.5f);
            p.startNewSubPath(8.5f, 13.5f);
            p.lineTo(15.5f, 17.5f);
            break;
        case Icon::ExternalLink:
            p.addRectangle(3.0f, 6.0f, 15.0f, 15.0f);
            p.startNewSubPath(11.0f, 13.0f);
            p.lineTo(21.0f, 3.0f);
            p.startNewSubPath(14.0f, 3.0f);
            p.lineTo(21.0f, 3.0f);
            p.lineTo(21.0f, 10.0f);
            break;
        case Icon::Link:
            p.addRoundedRectangle(2.0f, 8.0f, 12.0f, 8.0f, 4.0f);
            p.addRoundedRectangle(10.0f, 8.0f, 12.0f, 8.0f, 4.0f);
            break;
        case Icon::Video:
            p.addRoundedRectangle(2.0f, 5.0f, 20.0f, 14.0f, 3.0f);
            p.addTriangle(10.0f, 9.0f, 10.0f, 15.0f, 15.0f, 12.0f);
            break;
        case Icon::Download:
            p.startNewSubPath(12.0f, 3.0f);
            p.lineTo(12.0f, 15.0f);
            p.startNewSubPath(7.0f, 10.0f);
            p.lineTo(12.0f, 15.0f);
            p.lineTo(17.0f, 10.0f);
            p.startNewSubPath(4.0f, 20.0f);
            p.lineTo(20.0f, 20.0f);
            break;
        case Icon::Gauge:
            // Arc angles are radians clockwise from the top. From -2.2 to 2.2 is about 126 degrees
            // to either side, which leaves the gauge open at the bottom.
            p.addCentredArc(12.0f, 14.0f, 9.0f, 9.0f, 0.0f, -2.2f, 2.2f, true);
            p.startNewSubPath(12.0f, 14.0f);
            p.lineTo(16.0f, 9.0f);
            break;
        case Icon::Refresh:
            // Runs clockwise from about 29 to 315 degrees; the gap at the top leaves room for the
            // arrowhead drawn next.
            p.addCentredArc(12.0f, 12.0f, 8.0f, 8.0f, 0.0f, 0.5f, 5.5f, true);
            p.startNewSubPath(16.0f, 3.0f);
            p.lineTo(16.5f, 7.5f);
            p.lineTo(12.0f, 8.0f);
            break;
        case Icon::Waveform:
            p.startNewSubPath(2.0f, 12.0f);
            // Gives peaks at x = 4, 12 and 20 and troughs at x = 8 and 16, between flat ends on
            // the middle line y = 12.
            for (int i = 0; i < 5; ++i)
            {
                p.lineTo(4.0f + i * 4.0f, i % 2 == 0 ? 5.0f : 19.0f);
            }
            p.lineTo(22.0f, 12.0f);
            break;
        case Icon::Chip:
            p.addRoundedRectangle(6.0f, 6.0f, 12.0f, 12.0f, 2.0f);
            // Each pass adds one pin to each of the four sides, eight in all.
            for (float o : { 9.0f, 15.0f })
            {
                p.startNewSubPath(o, 2.0f);
                p.lineTo(o, 6.0f);
                p.startNewSubPath(o, 18.0f);
                p.lineTo(o, 22.0f);
                p.startNewSubPath(2.0f, o);
                p.lineTo(6.0f, o);
                p.startNewSubPath(18.0f, o);
                p.lineTo(22.0f, o);
            }
            break;
        case Icon::Headphones:
            // A half circle over the top. It ends at x = 4 and x = 20 on y = 13, inside the top
            // edges of the two ear pads.
            p.addCentredArc(12.0f, 13.0f, 8.0f, 8.0f, 0.0f, -1.5708f, 1.5708f, true);
            p.addRoundedRectangle(3.0f, 13.0f, 4.0f, 7.0f, 1.5f);
            p.addRoundedRectangle(17.0f, 13.0f, 4.0f, 7.0f, 1.5f);
            break;
        case Icon::ChevronRight:
            p.startNewSubPath(9.0f, 5.0f);
            p.lineTo(16.0f, 12.0f);
            p.lineTo(9.0f, 19.0f);
            break;
        case Icon::Close:
            p.startNewSubPath(18.0f, 6.0f);
            p.lineTo(6.0f, 18.0f);
            p.startNewSubPath(6.0f, 6.0f);
            p.lineTo(18.0f, 18.0f);
            break;
        case Icon::ArrowLeft:
            p.startNewSubPath(19.0f, 12.0f);
            p.lineTo(5.0f, 12.0f);
            p.startNewSubPath(11.0f, 6.0f);
            p.lineTo(5.0f, 12.0f);
            p.lineTo(11.0f, 18.0f);
            break;
        case Icon::None: break;
    }
    return p;
}
}

juce::Font UiFont(int style, float height)
{
    const bool bold = (style & juce::Font::bold) != 0;
    const auto face = BrowserFace(bold);
    const auto font = face != nullptr ? juce::Font(face).withHeight(height)
                                      : juce::Font(height, bold ? juce::Font::bold : juce::Font::plain);
    // This replaces the height set above, which only served to build the font; the size that
    // counts is in points.
    return font.withPointHeight(height);
}

void DrawIcon(juce::Graphics& g, Icon icon, juce::Rectangle<float> area, juce::Colour colour, bool filled)
{
    auto path = GlyphOf(icon);
    // Icon::None has no path and draws nothing.
    if (path.isEmpty())
        return;
    // Width and height scale separately, so an area that is not square distorts the glyph.
    path.applyTransform(juce::AffineTransform::scale(area.getWidth() / 24.0f, area.getHeight() / 24.0f)
                            .translated(area.getX(), area.getY()));
    g.setColour(colour);
    // The stroke is applied after the scaling, so its thickness is the same in every direction. It
    // follows the width: 24 pixels give a line of 2, and 12 or fewer give the minimum of 1.
    if (filled)
        g.fillPath(path);
    else
        g.strokePath(path, juce::PathStrokeType(juce::jmax(1.0f, area.getWidth() / 12.0f), juce::PathStrokeType::curved,
                                                juce::PathStrokeType::rounded));
}

void OpenLink(app::Launcher* launcher, const juce::String& url)
{
    // The trimmed copy is both the text tested and the text opened, so the two cannot differ.
    const auto trimmed = url.trim();
    if (launcher != nullptr && app::IsLaunchableUrl(trimmed))
        launcher->OpenUrl(trimmed);
}
}
