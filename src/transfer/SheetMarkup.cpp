#include "transfer/SheetMarkup.h"
#include <cmath>

namespace transfer
{
namespace
{
const char* const kHeadingMark = "[[heading]]";
const char* const kActionMark = "[[action]]";

juce::StringArray SplitParagraphs(const juce::String& text)
{
    juce::StringArray paragraphs;
    int start = 0;
    for (;;)
    {
        const int gap = text.indexOf(start, "\n\n");
        if (gap < 0)
        {
            paragraphs.add(text.substring(start));
            return paragraphs;
        }
        paragraphs.add(text.substring(start, gap));
        start = gap + 2;
    }
}

// "**Warning:** " or "**Important:** " when the paragraph's first line is that label alone.
juce::String LabelPrefix(const juce::String& paragraph)
{
    auto label = paragraph.upToFirstOccurrenceOf("\n", false, false).trim();
    while (label.endsWithChar('!') || label.endsWithChar(':'))
        label = label.dropLastCharacters(1);
    if (label.equalsIgnoreCase("Warning"))
        return "**Warning:** ";
    if (label.equalsIgnoreCase("Important"))
        return "**Important:** ";
    return {};
}

struct Wrapper
{
    float wrapWidth;
    const WordWidth& width;
    std::vector<SheetLine> lines;
    SheetLine line;
    juce::String word;
    bool wordBold = false;
    bool wordHighlight = false;
    bool pendingSpace = false;
    float x = 0.0f;

    void FlushWord()
    {
        if (word.isEmpty())
            return;
        const float w = width(word, wordBold);
        float s = pendingSpace ? width(" ", wordBold) : 0.0f;
        if (line.empty())
            s = 0.0f;
        else if (x + s + w > wrapWidth)
        {
            EndLine();
            s = 0.0f;
        }
        x += s;
        line.push_back({ word, static_cast<int>(std::round(x)), wordBold, wordHighlight });
        x += w;
        word.clear();
        pendingSpace = false;
    }

    void EndLine()
    {
        lines.push_back(std::move(line));
        line = {};
        x = 0.0f;
    }
};
}

std::vector<SheetBlockText> ParseSheetContent(const juce::String& title, const juce::String& message)
{
    std::vector<SheetBlockText> blocks;
    if (title.isNotEmpty() && title != "Corvane" && !title.equalsIgnoreCase("Pakrun"))
        blocks.push_back({ SheetBlockKind::Heading, title.toUpperCase(), false });

    juce::String pending;
    for (auto paragraph : SplitParagraphs(message.replace("\r\n", "\n").trim()))
    {
        paragraph = paragraph.trim();
        if (paragraph.isEmpty())
            continue;
        if (paragraph.startsWith(kHeadingMark))
        {
            blocks.push_back({ SheetBlockKind::Heading, paragraph.substring(11).trim(), false });
            continue;
        }
        const bool action = paragraph.startsWith(kActionMark);
        if (action)
            paragraph = paragraph.substring(10).trim();
        auto text = paragraph;
        const auto prefix = LabelPrefix(paragraph);
        if (prefix.isNotEmpty())
            text =
                paragraph.contains("\n") ? paragraph.fromFirstOccurrenceOf("\n", false, false).trim() : juce::String();
        else if (paragraph.startsWithIgnoreCase("IMPORTANT:") || paragraph.startsWithIgnoreCase("Warning:"))
            text = "**" + paragraph.upToFirstOccurrenceOf(":", true, false) + "**"
                   + paragraph.fromFirstOccurrenceOf(":", false, false);
        if (text.isNotEmpty())
        {
            blocks.push_back({ SheetBlockKind::Paragraph, pending + prefix + text, action });
            pending.clear();
        }
        else
        {
            pending = prefix;
        }
    }
    return blocks;
}

std::vector<SheetLine> WrapSheetText(const juce::String& source, bool heading, float wrapWidth, const WordWidth& width)
{
    const auto text = heading ? "**" + source + "**" : source;
    Wrapper wrap { wrapWidth, width, {}, {}, {}, false, false, false, 0.0f };
    bool bold = false;
    bool highlight = false;
    auto p = text.getCharPointer();
    while (!p.isEmpty())
    {
        const auto c = *p;
        auto next = p;
        ++next;
        const auto following = *next;
        if (c == '*' && following == '*')
        {
            wrap.FlushWord();
            bold = !bold;
            p = next + 1;
            continue;
        }
        if ((c == '{' && following == '{') || (c == '}' && following == '}'))
        {
            wrap.FlushWord();
            highlight = c == '{';
            p = next + 1;
            continue;
        }
        if (c == ' ')
        {
            wrap.FlushWord();
            wrap.pendingSpace = true;
        }
        else if (c == '\n')
        {
            wrap.FlushWord();
            wrap.EndLine();
            wrap.pendingSpace = false;
        }
        else
        {
            if (wrap.word.isEmpty())
            {
                wrap.wordBold = bold;
                wrap.wordHighlight = highlight;
            }
            wrap.word += juce::String::charToString(c);
        }
        p = next;
    }
    wrap.FlushWord();
    wrap.lines.push_back(std::move(wrap.line));
    return wrap.lines;
}
}
