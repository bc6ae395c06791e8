#pragma once
#include <juce_core/juce_core.h>
#include <functional>
#include <vector>

namespace transfer
{
// The message sheet's light markup: a message cut into blocks ("[[heading]]", "[[action]]", warning and
// important labels), and a block's text wrapped into lines of styled words ("**" bold, "{{" "}}" highlight,
// "\n" line break).
enum class SheetBlockKind
{
    Heading = 0,
    Accent = 1,
    Detail = 2,
    Bullet = 3,
    Paragraph = 4,
    FieldRow = 5
};

struct SheetBlockText
{
    SheetBlockKind kind = SheetBlockKind::Paragraph;
    juce::String text;
    bool action = false;

    bool operator==(const SheetBlockText& other) const
    {
        return kind == other.kind && text == other.text && action == other.action;
    }
};

// The blocks of a title and a marked-up message. The application's and the tool's own names are no heading.
std::vector<SheetBlockText> ParseSheetContent(const juce::String& title, const juce::String& message);

struct SheetRun
{
    juce::String text; // one word
    int x = 0; // from the block's text origin
    bool bold = false;
    bool highlight = false;
};
using SheetLine = std::vector<SheetRun>;

// The width of a word in the regular or the bold face.
using WordWidth = std::function<float(const juce::String& word, bool bold)>;

// Wraps a block's text at wrapWidth; a heading is bold throughout. A word wider than the width stays alone on
// its line. Always at least one line.
std::vector<SheetLine> WrapSheetText(const juce::String& text, bool heading, float wrapWidth, const WordWidth& width);
}
