#pragma once
#include "controls/ParamBinding.h"
#include "controls/readout/KestrelReadout.h"
#include "emulator/EffectCatalogue.h"
#include "support/ComponentChecks.h"
#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

namespace testsupport
{
// The digits a shown number has after its decimal point ("12.50 ms" has 2); -1 when the text holds no number.
inline int DecimalsShown(const juce::String& text)
{
    const auto start = text.indexOfAnyOf("0123456789");
    if (start < 0)
        return -1;
    int end = start;
    while (end < text.length() && juce::CharacterFunctions::isDigit(text[end]))
        ++end;
    if (end + 1 >= text.length() || text[end] != '.' || !juce::CharacterFunctions::isDigit(text[end + 1]))
        return 0;
    int decimals = 0;
    for (int i = end + 1; i < text.length() && juce::CharacterFunctions::isDigit(text[i]); ++i)
        ++decimals;
    return decimals;
}

// Whether a shown value carries its parameter's unit, or another scale of it ("1.2 s" for ms, "1.5 kHz" for Hz).
inline bool ShowsUnit(const juce::String& shown, const juce::String& unit)
{
    if (shown.containsIgnoreCase(unit))
        return true;
    const auto suffix = shown.trim()
                            .fromLastOccurrenceOf(" ", false, false)
                            .retainCharacters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ%");
    return suffix.isNotEmpty() && (unit.endsWithIgnoreCase(suffix) || suffix.endsWithIgnoreCase(unit));
}

// Whether a shown value is a bare number, without a unit or a word.
inline bool IsBareNumber(const juce::String& shown)
{
    const auto text = shown.trim();
    return text.containsAnyOf("0123456789") && text.containsOnly("0123456789.,-+ ");
}

// The last word of a label, a trailing number left out: "Clip Type 2" ends in "Type".
inline juce::String LastWordOf(const juce::String& label)
{
    auto words = juce::StringArray::fromTokens(label.trim(), " ", "");
    while (!words.isEmpty() && words[words.size() - 1].containsOnly("0123456789"))
        words.remove(words.size() - 1);
    return words.isEmpty() ? juce::String() : words[words.size() - 1];
}

inline bool IsOneOf(const juce::String& word, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return word.equalsIgnoreCase(w); });
}

// What a label says its parameter is, whatever its definition says: a choice ("Clip Type", "Bypass Mode"), a count
// ("Number of Voices"), a name ("Name 2"), or a quantity with a unit ("Low Cut", "Delay Time", "Attenuation").
// Why the control of that kind, showing that value, does not fit; empty when it does.
inline juce::String NamedKindMismatch(ParamWidgetKind kind, const juce::String& label, const juce::String& shown)
{
    const bool turned = kind == ParamWidgetKind::Knob || kind == ParamWidgetKind::Slider;
    const auto last = LastWordOf(label);
    if (turned && IsOneOf(last, { "type", "mode", "switch", "select", "selector", "source", "routing" }))
        return "a choice drawn as a " + juce::String(kind == ParamWidgetKind::Knob ? "knob" : "slider");
    const bool count = label.trim().startsWithIgnoreCase("number of ")
                       || IsOneOf(last, { "count", "steps", "voices", "taps", "stages" });
    if (count && DecimalsShown(shown) > 0)
        return "a count shown with decimals";
    if (IsOneOf(last, { "name", "label", "title", "author" }) && IsBareNumber(shown))
        return "a name shown as a number";
    if (IsOneOf(last, { "time", "frequency", "freq", "cut", "attenuation", "gain", "level", "volume", "mix" })
        && IsBareNumber(shown))
        return "a quantity shown without its unit";
    return {};
}

// Why a control of that kind, labelled so and showing that value, does not fit its parameter; empty when it fits.
// Choices (a list, a switch) are picked, never turned: a knob or a slider hides them. A whole number shows no
// decimals, a value shows no more decimals than its definition gives, and a value with a unit shows it. What the
// label says the parameter is holds too, where the definition is silent or says otherwise.
inline juce::String KindMismatch(ParamWidgetKind kind, const juce::String& label, const juce::String& shown,
                                 const emulator::CatalogueParam& param)
{
    const bool turned = kind == ParamWidgetKind::Knob || kind == ParamWidgetKind::Slider;
    if (turned && param.HasChoices())
        return juce::String(param.kind == emulator::ParamKind::Switch ? "a switch" : "a list")
               + (kind == ParamWidgetKind::Knob ? " drawn as a knob" : " drawn as a slider");
    if (const auto named = NamedKindMismatch(kind, label, shown); named.isNotEmpty())
        return named;
    if (shown.trim().isEmpty() || param.HasChoices())
        return {};
    const int decimals = DecimalsShown(shown);
    if (param.kind == emulator::ParamKind::Number && decimals > 0)
        return "a count shown with decimals";
    // A value shown on another scale of its unit (s for ms, kHz for Hz) takes the decimals that scale needs.
    const bool ownScale = param.unit.isEmpty() || shown.trim().endsWith(" " + param.unit) || shown.trim() == param.unit
                          || IsBareNumber(shown);
    if (param.kind == emulator::ParamKind::Knob && ownScale && decimals > param.decimals && decimals >= 0)
        return "shown with " + juce::String(decimals) + " decimals, defined with " + juce::String(param.decimals);
    if (param.kind == emulator::ParamKind::Knob && param.unit.isNotEmpty() && decimals >= 0
        && !ShowsUnit(shown, param.unit))
        return "shown without its unit " + param.unit;
    return {};
}

// Words that stand where a name or a value is missing.
inline bool IsPlaceholderWord(const juce::String& text)
{
    const auto word = text.trim().removeCharacters("()<>[]");
    for (const char* placeholder : { "null", "nil", "undefined", "nan" })
        if (word.equalsIgnoreCase(placeholder))
            return true;
    return false;
}

// "Name 1" is read as the word "Name" numbered 1; a text of other shape gives an empty word.
inline juce::String NumberedWord(const juce::String& text, int& number)
{
    const auto trimmed = text.trim();
    const auto word = trimmed.upToLastOccurrenceOf(" ", false, false).trim();
    const auto digits = trimmed.fromLastOccurrenceOf(" ", false, false);
    if (word.isEmpty() || digits.isEmpty() || !digits.containsOnly("0123456789") || word.containsAnyOf("0123456789"))
        return {};
    number = digits.getIntValue();
    return word;
}

// Why the names a player reads side by side (the labels of a page's value controls, the tabs of a block) cannot be
// told apart or read, by name: a placeholder word, the same name twice, or a lone numbered name ("Picker 1" with no
// "Picker 2" beside it or elsewhere in the block (around): a name numbered for a series that is not there, as
// made-up names are). A table's rows (rowHeads: the heading of each name's row, empty where it has none) repeat
// their column's names: a name that stands once in each of rows of their own headings is told apart by them.
inline std::map<juce::String, juce::String> UnreadableNames(const juce::StringArray& names,
                                                            const juce::StringArray& around = {},
                                                            const juce::StringArray& rowHeads = {})
{
    std::map<juce::String, juce::String> faults;
    std::map<juce::String, int> counts;
    std::map<juce::String, std::set<juce::String>> heads;
    std::map<juce::String, std::set<int>> words;
    for (int i = 0; i < names.size(); ++i)
    {
        ++counts[names[i].trim()];
        if (rowHeads[i].trim().isNotEmpty())
            heads[names[i].trim()].insert(rowHeads[i].trim());
    }
    for (const auto* list : { &names, &around })
        for (const auto& name : *list)
        {
            int number = 0;
            if (const auto word = NumberedWord(name, number); word.isNotEmpty())
                words[word].insert(number);
        }
    for (const auto& each : names)
    {
        const auto name = each.trim();
        int number = 0;
        const auto word = NumberedWord(name, number);
        if (name.isEmpty())
            continue;
        if (IsPlaceholderWord(name))
            faults[name] = "a placeholder for a name";
        else if (counts[name] > 1 && static_cast<int>(heads[name].size()) < counts[name])
            faults[name] = "the same name " + juce::String(counts[name]) + " times";
        else if (word.isNotEmpty() && words[word].size() == 1)
            faults[name] = "a lone numbered name";
    }
    return faults;
}
}

namespace testsupport
{
// A shown value as a number on its unit's base scale: "1.5 kHz" is 1500. Only the k and M prefixes are read, as the
// two bounds of a pair share their unit.
inline double BaseValueOf(const juce::String& shown)
{
    const auto text = shown.trim();
    double value = text.retainCharacters("0123456789.-").getDoubleValue();
    const auto unit = text.fromLastOccurrenceOf(" ", false, false);
    if (unit.startsWith("k") && unit.length() > 1)
        value *= 1000.0;
    else if (unit.startsWith("M") && unit.length() > 1)
        value *= 1000000.0;
    return value;
}

// Bounds of a pass band that meet or cross: a "Low Cut" shown at or above the "High Cut" beside it lets nothing
// through (numbered pairs, "Low Cut 2" and "High Cut 2", alike). By the pair's common name ("Cut 2"), with both
// values as shown.
inline std::map<juce::String, juce::String> CrossedBounds(const std::map<juce::String, juce::String>& shownByLabel)
{
    std::map<juce::String, juce::String> faults;
    for (const auto& [label, shown] : shownByLabel)
    {
        if (!label.startsWith("Low Cut") || !shown.containsAnyOf("0123456789"))
            continue;
        const auto rest = label.fromFirstOccurrenceOf("Low ", false, false);
        const auto high = shownByLabel.find("High " + rest);
        if (high != shownByLabel.end() && high->second.containsAnyOf("0123456789")
            && BaseValueOf(shown) >= BaseValueOf(high->second))
            faults[rest] = "Low " + rest + " " + shown + " is not below High " + rest + " " + high->second;
    }
    return faults;
}
}

namespace testsupport
{
// Whether a word is written in capitals, as the skin writes the short forms it names (LFO, EQ, FC).
inline bool InCapitals(const juce::String& word)
{
    return word.containsAnyOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ") && word.toUpperCase() == word;
}

// Whether a longer word is the word with an ending of its own ("Tracking", "Zoomed"): a word, not its short form.
inline bool IsInflectionOf(const juce::String& longer, const juce::String& word)
{
    const auto ending = longer.substring(word.length()).toLowerCase();
    return IsOneOf(ending, { "s", "es", "ed", "er", "ers", "ing", "ings", "ly" });
}

// The shortened word in a name and the reason, or an empty word: a word cut with a period ("Freq."), a word of
// small letters without a vowel ("Fdbk", "Ctrl"), or the start of a longer word that the block spells out around it
// ("Env" beside "Envelope"). Short forms in capitals, numbers and the unit after a number ("100 Hz") are the skin's
// own and not looked at.
inline std::pair<juce::String, juce::String> AbbreviationIn(const juce::String& name, const juce::StringArray& around)
{
    const auto words = juce::StringArray::fromTokens(name.trim(), " ", "");
    for (int i = 0; i < words.size(); ++i)
    {
        const auto& word = words[i];
        const auto letters = word.retainCharacters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const bool afterNumber = i > 0 && words[i - 1].containsOnly("0123456789.,-+");
        if (letters != word.trimCharactersAtEnd(".") || letters.length() < 2 || InCapitals(letters) || afterNumber)
            continue;
        if (word.endsWith("."))
            return { word, "a word cut short" };
        if (!letters.containsAnyOf("aeiouyAEIOUY"))
            return { word, "a word without its vowels" };
        if (letters.length() < 3)
            continue;
        for (const auto& other : around)
            for (const auto& longer : juce::StringArray::fromTokens(other, " ", ""))
                if (longer.length() >= letters.length() + 2 && longer.startsWithIgnoreCase(letters)
                    && longer.containsOnly("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                    && !IsInflectionOf(longer, letters))
                    return { word, "short for \"" + longer + "\", spelled out in the block" };
    }
    return {};
}

// The names of one screen (a page's labels, a block's tabs) that abbreviate a word, by name, each with the word and
// why; around holds the other names of the block that spell words out.
inline std::map<juce::String, juce::String> AbbreviatedNames(const juce::StringArray& names,
                                                             const juce::StringArray& around)
{
    std::map<juce::String, juce::String> faults;
    juce::StringArray spelled(around);
    spelled.addArray(names);
    for (const auto& name : names)
        if (const auto [word, why] = AbbreviationIn(name, spelled); word.isNotEmpty())
            faults[name.trim()] = "\"" + word + "\" is " + why;
    return faults;
}
}
