/*
 * Turns a text into positioned pieces, one per word, and then draws, reads back or hit-tests those
 * pieces without measuring again. Layout is the only step that changes anything; the other methods
 * work from the lines and options it stored. A piece carries the index of its link, or -1 for
 * plain text, which ties the drawing, the hit test and the list of links together.
 */
#include "t3b/TextBlock.h"

namespace t3b
{
namespace
{
bool StartsLink(const juce::String& word)
{
    return word.startsWithIgnoreCase("https://") || word.startsWithIgnoreCase("http://");
}

// Punctuation that ends a sentence rather than an address.
int TrimmedLinkLength(const juce::String& word)
{
    // The slashes of the scheme are not in this set, so a word that passed StartsLink keeps at
    // least those seven characters.
    int length = word.length();
    while (length > 0 && juce::String(".,;:!?)]'\"").containsChar(word[length - 1]))
        --length;
    return length;
}
}

void TextBlock::Layout(const juce::String& text, const Options& options)
{
    m_text = text;
    m_options = options;
    m_lines.clear();
    m_links.clear();
    m_width = 0.0f;
    if (text.isEmpty())
        return;

    const auto& font = options.font;
    const float space = font.getStringWidthFloat(" ");
    const bool wrap = !options.singleLine && options.maxWidth > 0.0f;
    Line line;
    float x = 0.0f;
    // Also runs for a line without pieces, so an empty paragraph keeps its height.
    const auto endLine = [&] {
        m_width = juce::jmax(m_width, x);
        m_lines.push_back(std::move(line));
        line = {};
        x = 0.0f;
    };
    const auto addPiece = [&](const juce::String& piece, int link) {
        const float w = font.getStringWidthFloat(piece);
        line.pieces.push_back({ piece, x, w, link });
        x += w;
    };

    int index = 0;
    const auto paragraphs = juce::StringArray::fromLines(text);
    for (int p = 0; p < paragraphs.size(); ++p)
    {
        if (p > 0)
        {
            if (options.singleLine)
                x += space;
            else
                endLine();
            // Link ranges index the text itself, so a CR LF break counts two characters.
            index += text[index] == '\r' && text[index + 1] == '\n' ? 2 : 1;
        }
        const auto& paragraph = paragraphs[p];
        int i = 0;
        while (i < paragraph.length())
        {
            if (paragraph[i] == ' ')
            {
                // Blanks at the start of a line take no width; later ones are kept only as a gap
                // between pieces.
                if (!line.pieces.empty())
                    x += space;
                ++i;
                continue;
            }
            int end = i;
            while (end < paragraph.length() && paragraph[end] != ' ')
                ++end;
            const auto word = paragraph.substring(i, end);
            const float w = font.getStringWidthFloat(word);
            // A word that comes first on its line is never moved down, so one wider than maxWidth
            // overflows instead of leaving an empty line. With a limit of 100, a 30 wide word at x
            // = 75 would end at 105 and starts the next line.
            if (wrap && !line.pieces.empty() && x + w > options.maxWidth)
                endLine();
            if (options.detectLinks && StartsLink(word))
            {
                const int length = TrimmedLinkLength(word);
                // The range counts characters of the whole text. A 20-character word that ends in
                // two punctuation marks gives a link of 18, and the marks follow as a plain piece
                // directly against it.
                m_links.push_back({ index + i, index + i + length });
                addPiece(word.substring(0, length), (int) m_links.size() - 1);
                if (length < word.length())
                    addPiece(word.substring(length), -1);
            }
            else
                addPiece(word, -1);
            i = end;
        }
        index += paragraph.length();
    }
    endLine();
}

juce::String TextBlock::LineText(int line) const
{
    juce::String shown;
    float end = 0.0f;
    for (const auto& piece : m_lines[(size_t) line].pieces)
    {
        // Pieces that touch, such as a link and its full stop, are joined without a space; half a
        // pixel allows for rounding. Several blanks read as one.
        if (shown.isNotEmpty() && piece.x > end + 0.5f)
            shown << " ";
        shown << piece.text;
        end = piece.x + piece.width;
    }
    return shown;
}

int TextBlock::LinkAt(juce::Point<float> p) const
{
    // The point is relative to the top left of the block, not to where Draw put it.
    for (size_t l = 0; l < m_lines.size(); ++l)
        for (const auto& piece : m_lines[l].pieces)
            if (piece.link >= 0
                && juce::Rectangle<float>(piece.x, (float) l * m_options.lineHeight, piece.width, m_options.lineHeight)
                       .contains(p))
                return piece.link;
    return -1;
}

void TextBlock::Draw(juce::Graphics& g, juce::Point<float> topLeft, int hoveredLink) const
{
    g.setFont(m_options.font);
    const float limit = m_options.maxWidth > 0.0f ? m_options.maxWidth : 1.0e6f;
    for (size_t l = 0; l < m_lines.size(); ++l)
    {
        const float y = topLeft.y + (float) l * m_options.lineHeight;
        for (const auto& piece : m_lines[l].pieces)
        {
            // Pieces run from left to right, so the rest of the line lies beyond the limit too.
            if (piece.x >= limit)
                break;
            const bool hovered = piece.link >= 0 && piece.link == hoveredLink;
            g.setColour(piece.link < 0 ? m_options.colour : hovered ? m_options.linkHoverColour : m_options.linkColour);
            // The extra pixel keeps rounding from shortening a word that fits. At the limit the
            // area is cut, so a piece 50 wide at x = 80 with a limit of 100 gets 20 and ends in an
            // ellipsis.
            const juce::Rectangle<float> area(topLeft.x + piece.x, y, juce::jmin(piece.width + 1.0f, limit - piece.x),
                                              m_options.lineHeight);
            g.drawText(piece.text, area, juce::Justification::centredLeft, true);
            // The underline sits at the foot of the centred text: a line height of 20 and a font
            // height of 14 put it 17 below the top of the line.
            if (hovered)
                g.fillRect(area.getX(), y + m_options.lineHeight * 0.5f + m_options.font.getHeight() * 0.5f,
                           piece.width, 1.0f);
        }
    }
}
}
