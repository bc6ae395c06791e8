/*
 * Measures and draws the card. Layout wraps the text blocks, stacks them downwards and stores each
 * one's y and height relative to the card's top, then sizes the card from the total and places
 * fields and buttons on it. paint only reads those results, so Layout has to run again after
 * blocks, fonts or buttons change. Both go through StyleOf and MakeFont, which keeps the measured
 * text and the drawn text in step.
 */
#include "transfer/pkSheet.h"
#include <cmath>

namespace transfer
{
namespace
{
// textX is measured from the card's left edge. For each wrapped kind textX plus wrapWidth is 376
// (24 + 352, or 40 + 336 for a bullet), the right limit that paint uses, so these numbers change
// together.
struct SheetKindStyle
{
    juce::uint32 colour;
    bool bold;
    float fontHeight;
    int lineHeight;
    int wrapWidth;
    int textX;
};

SheetKindStyle StyleOf(SheetBlockKind kind)
{
    switch (kind)
    {
        case SheetBlockKind::Heading: return { 0xffd2d2d2, true, 21.1f, 22, 352, 24 };
        case SheetBlockKind::Accent: return { 0xff7e90f9, false, 16.4f, 20, 352, 24 };
        case SheetBlockKind::Bullet: return { 0xffaaaaaa, false, 16.4f, 20, 336, 40 };
        // The wrap width is 0 because Layout does not wrap a field row's label; 26 is the row's
        // least height.
        case SheetBlockKind::FieldRow: return { 0xffd2d2d2, false, 16.4f, 26, 0, 24 };
        case SheetBlockKind::Detail:
        case SheetBlockKind::Paragraph: break;
    }
    return { 0xffaaaaaa, false, 16.4f, 20, 352, 24 };
}

// The kind of the new block matters only after an accent line, a bullet or a paragraph. A detail
// line directly after an accent line gets 0 and sits right under it, while a paragraph there gets
// 14.
int GapBetween(const pkSheet::Block* previous, SheetBlockKind kind)
{
    if (previous == nullptr)
        return 0;
    switch (previous->kind)
    {
        case SheetBlockKind::Heading: return 12;
        case SheetBlockKind::Accent: return kind == SheetBlockKind::Detail ? 0 : 14;
        case SheetBlockKind::Detail: return 14;
        case SheetBlockKind::Bullet:
            return kind == SheetBlockKind::Bullet ? 8 : kind == SheetBlockKind::FieldRow ? 12 : 10;
        case SheetBlockKind::Paragraph: return kind == SheetBlockKind::FieldRow ? 12 : 10;
        case SheetBlockKind::FieldRow: break;
    }
    return 12;
}

constexpr int kCardX = 334;
constexpr int kFieldLabelWidth = 80;
constexpr int kCardWidth = 400;
constexpr int kCardCentreY = 259;
constexpr juce::uint32 kBoldColour = 0xfff47125;
constexpr juce::uint32 kHighlightColour = 0xffd2d2d2;
}

juce::Font pkSheet::MakeFont(bool bold, float height) const
{
    const auto typeface = bold ? m_bold : m_regular;
    if (typeface != nullptr)
        return juce::Font(typeface).withHeight(height);
    return juce::Font(height, bold ? juce::Font::bold : juce::Font::plain);
}

void pkSheet::Layout()
{
    // With a one-line heading and a one-line paragraph, the heading takes 20 to 42, the gap of 12
    // puts the paragraph at 54 to 74, and the 18 added after the loop makes y 92.
    int y = 20;
    const Block* previous = nullptr;
    for (auto& block : m_blocks)
    {
        y += GapBetween(previous, block.kind);
        const auto style = StyleOf(block.kind);
        int height = style.lineHeight;
        if (block.kind != SheetBlockKind::FieldRow)
        {
            const auto regular = MakeFont(false, style.fontHeight);
            const auto bold = MakeFont(true, style.fontHeight);
            // Bold words are measured in the bold font, as paint draws them; one font for both
            // could make lines overrun or break early.
            block.lines =
                WrapSheetText(block.text, block.kind == SheetBlockKind::Heading, static_cast<float>(style.wrapWidth),
                              [&](const juce::String& word, bool isBold) {
                                  return (isBold ? bold : regular).getStringWidthFloat(word);
                              });
            height = static_cast<int>(block.lines.size()) * style.lineHeight;
        }
        block.y = y;
        block.height = height;
        if (block.kind == SheetBlockKind::FieldRow)
        {
            // A field taller than the row's 26 stretches it, and y then advances by the stretched
            // height so that the next block clears the field.
            for (auto* field : block.fields)
                height = juce::jmax(height, field->getHeight());
            block.height = height;
        }
        y += height;
        previous = &block;
    }
    if (!m_blocks.empty())
        y += 18;
    // Rounding up to an even h makes the halving below exact: y 93 gives h 94, a card 140 high and
    // a top at 259 - 70 = 189.
    const int h = (y + 1) / 2 * 2;
    m_card = { kCardX, kCardCentreY - (h + 46) / 2, kCardWidth, h + 46 };
    // A field row's components follow its label column, side by side, centred on the row.
    for (const auto& block : m_blocks)
    {
        int x = m_card.getX() + StyleOf(block.kind).textX + (block.text.isNotEmpty() ? kFieldLabelWidth : 0);
        for (auto* field : block.fields)
        {
            field->setTopLeftPosition(x, m_card.getY() + block.y + (block.height - field->getHeight()) / 2);
            x += field->getWidth() + 8;
        }
    }
    if (m_secondary != nullptr)
    {
        PlaceButtonFace(m_secondary.get(), m_card.getX() + 113, m_card.getY() + y);
        PlaceButtonFace(m_primary.get(), m_card.getX() + 207, m_card.getY() + y);
    }
    else
    {
        PlaceButtonFace(m_primary.get(), m_card.getX() + 160, m_card.getY() + y);
    }
}

void pkSheet::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x8c000000));
    juce::Path outline;
    outline.addRoundedRectangle(m_card.toFloat(), 10.0f);
    juce::DropShadow(juce::Colour(0xb2000000), 32, { 0, 10 }).drawForPath(g, outline);
    g.setColour(juce::Colour(0xff262626));
    g.fillPath(outline);
    g.setColour(juce::Colour(0xff3a3a3a));
    // The half-pixel inset keeps the 1-pixel stroke inside the card's edge, and the radius shrinks
    // with it from 10 to 9.5.
    g.drawRoundedRectangle(m_card.getX() + 0.5f, m_card.getY() + 0.5f, juce::jmax(m_card.getWidth() - 1.0f, 0.0f),
                           juce::jmax(m_card.getHeight() - 1.0f, 0.0f), 9.5f, 1.0f);
    for (const auto& block : m_blocks)
    {
        const auto style = StyleOf(block.kind);
        const int originY = m_card.getY() + block.y;
        if (block.kind == SheetBlockKind::Bullet)
        {
            g.setColour(juce::Colour(0xff8c8c8c));
            g.fillEllipse(static_cast<float>(m_card.getX() + 27), static_cast<float>(originY + 8), 5.0f, 5.0f);
        }
        const int textX = m_card.getX() + style.textX;
        if (block.kind == SheetBlockKind::FieldRow)
        {
            g.setColour(juce::Colour(block.colour));
            g.setFont(MakeFont(false, style.fontHeight));
            g.drawText(block.text, textX, originY, kFieldLabelWidth, block.height, juce::Justification::centredLeft,
                       true);
        }
        const bool heading = block.kind == SheetBlockKind::Heading;
        for (size_t k = 0; k < block.lines.size(); ++k)
            for (const auto& run : block.lines[k])
            {
                juce::uint32 colour = block.colour;
                bool bold = heading;
                // A heading ignores the marks on its runs and stays bold in its block's colour.
                // Elsewhere bold wins when a run is also highlighted.
                if (!heading && run.bold)
                {
                    colour = kBoldColour;
                    bold = true;
                }
                else if (!heading && run.highlight)
                {
                    colour = kHighlightColour;
                }
                g.setColour(juce::Colour(colour));
                g.setFont(MakeFont(bold, style.fontHeight));
                const int x = textX + run.x;
                g.drawText(run.text, x, originY + static_cast<int>(k) * style.lineHeight,
                           juce::jmax(m_card.getX() + 376 - x, 0), style.lineHeight, juce::Justification::centredLeft,
                           true);
            }
    }
}

void pkSheet::AddBlock(SheetBlockKind kind, const juce::String& text, bool action)
{
    Block block;
    block.kind = kind;
    block.text = text;
    block.action = action;
    // An action block takes the same colour as bold runs, so bold words inside it differ by weight
    // alone.
    block.colour = action ? kBoldColour : StyleOf(kind).colour;
    m_blocks.push_back(std::move(block));
}
}
