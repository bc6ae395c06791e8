/*
 * Turns the catalogue text into an EffectCatalogue, one line at a time, and stops at the first
 * problem. Raw bytes are checked for size and plain ASCII, then go the same way as text. Each line
 * is split into tokens, and a Reader collects the params of one block until the next block
 * statement or the end of the text hands that block to the catalogue. The helpers return false and
 * put a bare message in error; ParseCatalogue alone adds the line number for problems in the
 * statements. The output is cleared at the start and filled only by a successful Finish.
 */
#include "emulator/CatalogueParser.h"
#include "emulator/BlockTypes.h"
#include <cmath>
#include <set>

namespace emulator
{
namespace
{
constexpr int kMaxTextLength = 1 << 20;
constexpr int kMaxRangeLength = 256;
constexpr int kMaxParamId = 65535;
constexpr int kMaxChoiceLength = 31;
constexpr int kMaxChoices = 1024;

// Splits a line at blanks; a double-quoted stretch keeps its blanks and loses its quotes.
bool Tokenize(const juce::String& line, juce::StringArray& tokens, juce::String& error)
{
    juce::String current;
    bool inQuotes = false;
    // Tells an empty quoted token from no token at all: "" still adds an empty string, so a blank
    // block name reaches the length check instead of shifting the token count.
    bool hasToken = false;
    for (auto c : line)
    {
        if (c == '"')
        {
            // A quote may open in the middle of a token, so label="Low Cut" stays one token,
            // label=Low Cut. A quote character itself can't be written in a value.
            inQuotes = !inQuotes;
            hasToken = true;
        }
        else if (!inQuotes && (c == ' ' || c == '\t'))
        {
            if (hasToken)
                tokens.add(current);
            current.clear();
            hasToken = false;
        }
        else
        {
            current += juce::String::charToString(c);
            hasToken = true;
        }
    }
    if (inQuotes)
    {
        error = "unterminated quote";
        return false;
    }
    if (hasToken)
        tokens.add(current);
    return true;
}

// Accepts digits only, so no sign and no blanks. The limit of 9 digits keeps the largest input,
// 999999999, within an int. An out-of-range number is still written to value, so callers use it
// only after a true result.
bool ParseInteger(const juce::String& text, int low, int high, int& value)
{
    if (text.isEmpty() || text.length() > 9 || !text.containsOnly("0123456789"))
        return false;
    value = text.getIntValue();
    return value >= low && value <= high;
}

// Accepts an optional minus and plain decimals: -0.5 and 12 pass, while .5, 5., 1.2.3, 1e3 and a
// lone minus are refused. The limit of 16 characters leaves out the minus.
bool ParseNumber(const juce::String& text, double& value)
{
    auto body = text.startsWithChar('-') ? text.substring(1) : text;
    if (body.isEmpty() || body.length() > 16 || !body.containsOnly("0123456789.") || body.startsWithChar('.')
        || body.endsWithChar('.') || body.indexOfChar('.') != body.lastIndexOfChar('.'))
        return false;
    value = text.getDoubleValue();
    return std::isfinite(value);
}

bool IsIdentifier(const juce::String& name)
{
    // The set also holds the characters of the {n} placeholder, because the name is checked as a
    // template, before Param puts the numbers in.
    return name.isNotEmpty() && name.length() <= 48 && name.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_{n}")
           && !name.startsWithChar('_');
}

bool ParseKind(const juce::String& text, ParamKind& kind)
{
    if (text == "knob")
        kind = ParamKind::Knob;
    else if (text == "list")
        kind = ParamKind::List;
    else if (text == "switch")
        kind = ParamKind::Switch;
    else if (text == "toggle")
        kind = ParamKind::Toggle;
    else if (text == "number")
        kind = ParamKind::Number;
    else
        return false;
    return true;
}

// What a block reports as its short name: up to 7 characters, so that the 8-byte field keeps its NUL.
bool IsShortBlockName(const juce::String& text)
{
    return text.isNotEmpty() && text.length() <= 7
           && text.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ");
}

using KeyValues = std::map<juce::String, juce::String>;

// Reads the tokens from index first on; the ones before it belong to the statement itself. Unknown
// and repeated keys are errors, so a misspelt key can't silently fall back to a default.
bool SplitKeyValues(const juce::StringArray& tokens, int first, KeyValues& keys, juce::String& error)
{
    static const juce::StringArray known { "name", "label",    "kind",   "min",      "max",  "default",
                                           "unit", "decimals", "values", "modifier", "count" };
    for (int i = first; i < tokens.size(); ++i)
    {
        // The first equals sign splits the token, so a value may contain more of them. A result of
        // 0 means an empty key and -1 means no sign at all; both are refused.
        const int equals = tokens[i].indexOfChar('=');
        if (equals <= 0)
        {
            error = "expected key=value, found \"" + tokens[i] + "\"";
            return false;
        }
        const auto key = tokens[i].substring(0, equals);
        if (!known.contains(key))
        {
            error = "unknown key \"" + key + "\"";
            return false;
        }
        if (keys.count(key) != 0)
        {
            error = "key \"" + key + "\" given twice";
            return false;
        }
        keys[key] = tokens[i].substring(equals + 1);
    }
    return true;
}

// A key that has no meaning for the kind is reported instead of ignored. The kind goes into the
// message, so callers pass the word that the catalogue's author wrote.
bool ForbidKeys(const KeyValues& keys, const juce::StringArray& forbidden, const juce::String& kind,
                juce::String& error)
{
    for (const auto& key : forbidden)
        if (keys.count(key) != 0)
        {
            error = "key \"" + key + "\" does not apply to a " + kind;
            return false;
        }
    return true;
}

bool ParseChoices(const juce::String& text, juce::StringArray& values, juce::String& error)
{
    // Empty entries between bars are kept as values, so A||B gives three, and the loop below
    // refuses the empty one.
    values = juce::StringArray::fromTokens(text, "|", "");
    if (values.size() > kMaxChoices)
    {
        error = "more than " + juce::String(kMaxChoices) + " values";
        return false;
    }
    for (const auto& value : values)
        if (value.isEmpty() || value.length() > kMaxChoiceLength)
        {
            error = "every value needs 1 to " + juce::String(kMaxChoiceLength) + " characters";
            return false;
        }
    return true;
}

// Also does the range and default checks for FillNumber, so a change here affects both kinds.
bool FillKnob(const KeyValues& keys, CatalogueParam& param, juce::String& error)
{
    if (!ForbidKeys(keys, { "values", "count" }, "knob", error))
        return false;
    if (keys.count("min") == 0 || keys.count("max") == 0)
    {
        error = "a knob needs min and max";
        return false;
    }
    if (!ParseNumber(keys.at("min"), param.minimum) || !ParseNumber(keys.at("max"), param.maximum))
    {
        error = "min and max must be numbers";
        return false;
    }
    if (param.minimum >= param.maximum)
    {
        error = "min must be below max";
        return false;
    }
    // Without a default key the knob starts at its minimum. A given default may equal either end
    // of the range.
    param.defaultValue = param.minimum;
    if (keys.count("default") != 0
        && (!ParseNumber(keys.at("default"), param.defaultValue) || param.defaultValue < param.minimum
            || param.defaultValue > param.maximum))
    {
        error = "default must be a number from min to max";
        return false;
    }
    if (keys.count("decimals") != 0 && !ParseInteger(keys.at("decimals"), 0, 3, param.decimals))
    {
        error = "decimals must be 0 to 3";
        return false;
    }
    if (keys.count("unit") != 0)
        param.unit = keys.at("unit");
    if (param.unit.length() > 8)
    {
        error = "unit is longer than 8 characters";
        return false;
    }
    if (keys.count("modifier") != 0)
    {
        if (keys.at("modifier") != "no")
        {
            error = "modifier can only be no";
            return false;
        }
        param.takesModifier = false;
    }
    return true;
}

bool FillNumber(const KeyValues& keys, CatalogueParam& param, juce::String& error)
{
    if (!ForbidKeys(keys, { "unit", "decimals", "modifier" }, "number", error))
        return false;
    // FillKnob makes the same check, but its message would speak of a knob.
    if (keys.count("min") == 0 || keys.count("max") == 0)
    {
        error = "a number needs min and max";
        return false;
    }
    if (!FillKnob(keys, param, error))
        return false;
    // The modifier key is forbidden above, so a number can't ask for one; this switches off what a
    // knob has unless told otherwise.
    param.takesModifier = false;
    // Compares values, not spelling: 3.0 counts as whole, 3.5 does not.
    const auto whole = [](double value) { return value == std::floor(value); };
    if (!whole(param.minimum) || !whole(param.maximum) || !whole(param.defaultValue))
    {
        error = "a number's min, max and default are whole";
        return false;
    }
    return true;
}

// Takes the values from one of three sources: count, which numbers them, values, which names them,
// or the built-in Off and On of a switch. A list with neither key is an error. What is stored as
// the default is an index into the values, not one of their texts.
bool FillChoices(const KeyValues& keys, CatalogueParam& param, juce::String& error)
{
    const auto kindName = param.kind == ParamKind::List ? juce::String("list") : juce::String("switch");
    if (!ForbidKeys(keys, { "min", "max", "unit", "decimals", "modifier" }, kindName, error))
        return false;
    if (keys.count("count") != 0)
    {
        int count = 0;
        if (param.kind != ParamKind::List || keys.count("values") != 0)
        {
            error = "count belongs to a list without values";
            return false;
        }
        if (!ParseInteger(keys.at("count"), 1, kMaxChoices, count))
        {
            error = "count must be 1 to " + juce::String(kMaxChoices);
            return false;
        }
        // count=3 makes the values "1", "2" and "3". They are placeholders, which describesValues
        // = false records.
        for (int i = 1; i <= count; ++i)
            param.values.add(juce::String(i));
        param.describesValues = false;
    }
    else if (keys.count("values") != 0)
    {
        if (!ParseChoices(keys.at("values"), param.values, error))
            return false;
    }
    else if (param.kind == ParamKind::Switch)
        param.values = { "Off", "On" };
    else
    {
        error = "a list needs values";
        return false;
    }
    if (param.kind == ParamKind::Switch && param.values.size() != 2)
    {
        error = "a switch has exactly two values";
        return false;
    }
    // The range is that of the indexes: four values give 0 to 3.
    param.minimum = 0.0;
    param.maximum = param.values.size() - 1;
    int defaultIndex = 0;
    // The index counts from 0 although counted values are named from 1: count=8 with default=7
    // chooses the value "8".
    if (keys.count("default") != 0 && !ParseInteger(keys.at("default"), 0, param.values.size() - 1, defaultIndex))
    {
        error = "default must be the index of one of the values";
        return false;
    }
    param.defaultValue = defaultIndex;
    return true;
}

bool ParseParamTemplate(const KeyValues& keys, CatalogueParam& param, juce::String& error)
{
    // These keys must be known to exist before the at() calls below, since at() throws on a
    // missing key.
    for (const auto* required : { "name", "label", "kind" })
        if (keys.count(required) == 0)
        {
            error = juce::String("missing ") + required;
            return false;
        }
    param.name = keys.at("name");
    param.label = keys.at("label");
    if (!IsIdentifier(param.name))
    {
        error = "name must be upper-case letters, digits and underscores";
        return false;
    }
    if (param.label.isEmpty() || param.label.length() > 40)
    {
        error = "label needs 1 to 40 characters";
        return false;
    }
    if (!ParseKind(keys.at("kind"), param.kind))
    {
        error = "unknown kind \"" + keys.at("kind") + "\"";
        return false;
    }
    switch (param.kind)
    {
        case ParamKind::Knob: return FillKnob(keys, param, error);
        case ParamKind::Number: return FillNumber(keys, param, error);
        case ParamKind::List:
        case ParamKind::Switch: return FillChoices(keys, param, error);
        case ParamKind::Toggle:
            // A toggle takes nothing but name, label and kind; its range is fixed here.
            param.maximum = 1.0;
            return ForbidKeys(keys, { "min", "max", "default", "unit", "decimals", "values", "modifier", "count" },
                              "toggle", error);
    }
    // Not reached for the five kinds that ParseKind can produce.
    return false;
}

// A single id gives first == last. A range includes both ends: 10-13 is four ids, 0-255 is the
// longest allowed from 0, and 0-256 is refused. A leading dash leaves the first number empty and
// fails, so negative ids can't get in.
bool ParseIdRange(const juce::String& text, int& first, int& last)
{
    const int dash = text.indexOfChar('-');
    if (dash < 0)
    {
        if (!ParseInteger(text, 0, kMaxParamId, first))
            return false;
        last = first;
        return true;
    }
    return ParseInteger(text.substring(0, dash), 0, kMaxParamId, first)
           && ParseInteger(text.substring(dash + 1), 0, kMaxParamId, last) && last >= first
           && last - first < kMaxRangeLength;
}

// Holds the state between lines. The caller sets currentLine before each Line call, stops at the
// first false, and calls Finish once after the last line. The open block stays in m_block, because
// its params arrive on later lines, and joins m_catalogue when it is flushed.
class Reader
{
public:
    int currentLine = 0;
    int problemLine = 0; // set when a problem belongs to an earlier line than the current one

    bool Line(const juce::String& rawLine, juce::String& error)
    {
        const auto line = rawLine.trim();
        // A # starts a comment only at the beginning of a line; further on it is an ordinary
        // character.
        if (line.isEmpty() || line.startsWithChar('#'))
            return true;
        juce::StringArray tokens;
        if (!Tokenize(line, tokens, error))
            return false;
        // The trimmed line is not empty, so there is at least one token to look at.
        if (tokens[0] == "block")
            return Block(tokens, error);
        if (tokens[0] == "param")
            return Param(tokens, error);
        error = "unknown statement \"" + tokens[0] + "\"";
        return false;
    }

    bool Finish(EffectCatalogue& out, juce::String& error)
    {
        // No block statement follows the last block, so it has to be flushed here or it would be
        // lost.
        if (!FlushBlock(error))
            return false;
        if (m_catalogue.BlockCount() == 0)
        {
            error = "no block found";
            return false;
        }
        // The catalogue is moved out, so the reader is spent after a successful Finish.
        out = std::move(m_catalogue);
        return true;
    }

private:
    bool Block(const juce::StringArray& tokens, juce::String& error)
    {
        // The previous block is closed before this line is checked, so a problem with that block
        // is reported ahead of one in this statement.
        if (!FlushBlock(error))
            return false;
        // A fourth token must be the short name; substring(6) below drops the "short=" in front of
        // it.
        const bool shortGiven = tokens.size() == 4 && tokens[3].startsWith("short=");
        if ((tokens.size() != 3 && !shortGiven) || (shortGiven && !IsShortBlockName(tokens[3].substring(6))))
        {
            error = "expected: block <type> \"<name>\" [short=<1 to 7 letters, digits or spaces>]";
            return false;
        }
        const auto shortName = shortGiven ? tokens[3].substring(6) : juce::String();
        int type = 0;
        if (!ParseInteger(tokens[1], 1, kBlockTypeCount - 1, type) || type == kShuntBlockType
            || FirstEffectOfType(type) < 0)
        {
            error = "block type must be one of the device's block types (1 to 60, not 6 or 27)";
            return false;
        }
        if (m_seenTypes.count(type) != 0)
        {
            error = "block type " + juce::String(type) + " given twice";
            return false;
        }
        if (tokens[2].isEmpty() || tokens[2].length() > 40)
        {
            error = "block name needs 1 to 40 characters";
            return false;
        }
        // Types must be unique in the whole text, so this set is kept from block to block, while
        // m_names starts afresh for each one.
        m_seenTypes.insert(type);
        m_block = CatalogueBlock {};
        m_block.blockType = type;
        m_block.name = tokens[2];
        m_block.shortName = shortName;
        m_names.clear();
        m_hasBlock = true;
        // Remembered because a block without params is noticed only later, at the next block
        // statement or at the end.
        m_blockLine = currentLine;
        return true;
    }

    bool Param(const juce::StringArray& tokens, juce::String& error)
    {
        if (!m_hasBlock)
        {
            error = "param before the first block";
            return false;
        }
        int first = 0;
        int last = 0;
        if (tokens.size() < 2 || !ParseIdRange(tokens[1], first, last))
        {
            error = "expected a parameter id or range (0 to 65535, at most 256 ids)";
            return false;
        }
        KeyValues keys;
        CatalogueParam pattern;
        if (!SplitKeyValues(tokens, 2, keys, error) || !ParseParamTemplate(keys, pattern, error))
            return false;
        // Compares the ids, not the spelling, so 5-5 counts as a single id too.
        if (first == last && (pattern.name.contains("{n}") || pattern.label.contains("{n}")))
        {
            error = "{n} needs a range of ids";
            return false;
        }
        for (int id = first; id <= last; ++id)
        {
            auto param = pattern;
            // The position counts from 1 within the range, whatever the first id is: ids 10-12
            // with the name BAND{n} give BAND1, BAND2 and BAND3.
            const auto position = juce::String(id - first + 1);
            param.id = id;
            param.name = param.name.replace("{n}", position);
            param.label = param.label.replace("{n}", position);
            if (m_block.params.count(id) != 0)
            {
                error = "parameter id " + juce::String(id) + " given twice in block " + m_block.name;
                return false;
            }
            // A range of several ids whose name lacks {n} fails here at its second id. Labels may
            // repeat.
            if (!m_names.insert(param.name).second)
            {
                error = "parameter name " + param.name + " given twice in block " + m_block.name;
                return false;
            }
            m_block.params[id] = std::move(param);
        }
        return true;
    }

    // Does nothing when no block is open, which is the case at the first block statement.
    bool FlushBlock(juce::String& error)
    {
        if (!m_hasBlock)
            return true;
        m_hasBlock = false;
        if (m_block.params.empty())
        {
            problemLine = m_blockLine;
            error = "block " + m_block.name + " has no parameters";
            return false;
        }
        return m_catalogue.AddBlock(std::move(m_block));
    }

    EffectCatalogue m_catalogue;
    CatalogueBlock m_block;
    bool m_hasBlock = false;
    int m_blockLine = 0;
    std::set<int> m_seenTypes;
    std::set<juce::String> m_names;
};
}

// Checks the size before it scans, and the bytes before they become a string.
bool ParseCatalogueBytes(const char* data, size_t size, EffectCatalogue& out, juce::String& error)
{
    out = EffectCatalogue {};
    if (size > static_cast<size_t>(kMaxTextLength))
    {
        error = "line 1: the catalogue is larger than 1 MB";
        return false;
    }
    int line = 1;
    for (size_t i = 0; i < size; ++i)
    {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte == 0 || byte >= 0x80)
        {
            error = "line " + juce::String(line) + ": only plain ASCII text is allowed";
            return false;
        }
        line += byte == '\n' ? 1 : 0;
    }
    return ParseCatalogue(juce::String(juce::CharPointer_ASCII(data), size), out, error);
}

bool ParseCatalogue(const juce::String& text, EffectCatalogue& out, juce::String& error)
{
    out = EffectCatalogue {};
    if (text.length() > kMaxTextLength)
    {
        error = "line 1: the catalogue is larger than 1 MB";
        return false;
    }
    juce::StringArray lines;
    lines.addLines(text);
    if (lines.size() > 1 && lines[lines.size() - 1].isEmpty())
        lines.remove(lines.size() - 1); // the newline that ends the last line starts no line of its own
    Reader reader;
    juce::String problem;
    bool ok = true;
    for (int i = 0; i < lines.size() && ok; ++i)
    {
        reader.currentLine = i + 1;
        ok = reader.Line(lines[i], problem);
    }
    if (ok)
    {
        reader.currentLine = juce::jmax(1, lines.size());
        ok = reader.Finish(out, problem);
    }
    if (ok)
        return true;
    // A problem line set by FlushBlock wins over the line being read when the problem was found.
    const int line = reader.problemLine > 0 ? reader.problemLine : reader.currentLine;
    error = "line " + juce::String(line) + ": " + problem;
    out = EffectCatalogue {};
    return false;
}
}
