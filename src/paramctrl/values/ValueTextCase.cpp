/*
 * Re-cases text by cutting it into runs of one character class, rewriting each run and joining the
 * results in order. The first test that fits decides a run: the acronym table keeps it as written,
 * a special rule replaces it, otherwise its first letter goes upper and the rest lower. Some
 * special rules depend on the neighbouring runs, so the main loop carries the previous one along
 * and peeks at the next. Spaces and punctuation are runs too and so survive the join.
 */
#include "paramctrl/values/ValueTextCase.h"

#include <cctype>
#include <optional>

namespace paramctrl
{
namespace
{
// Compared with a whole token, case included. Entries hold letters only, since the tokeniser cuts
// between letters and digits: "EL34" is looked up as "EL" and then "34".
const char* const kAcronyms[] = {
    "AA",  "AB",  "AC",  "ACB", "ADSR", "AES", "AFS",  "AQ",  "AT",  "AX",  "BAT",  "BB",    "BBD", "BE",  "BF",  "BG",
    "BS",  "BQ",  "CA",  "CC",  "CCV",  "CE",  "CJ",   "CS",  "dB",  "dBu", "dBV",  "DC",    "EC",  "ECC", "EF",  "EL",
    "EJ",  "EV",  "EQ",  "LUM", "FB",   "FC",  "FF",   "FET", "FO",  "FR",  "FRFR", "FT",    "FW",  "FX",  "GB",  "HBE",
    "HRM", "HV",  "II",  "IIC", "III",  "IV",  "JFET", "JJ",  "JM",  "JP",  "JS",   "JVM",   "KSM", "KT",  "LB",  "LED",
    "LD",  "LFO", "LV",  "MA",  "ML",   "NR",  "OD",   "ODS", "OH",  "PAB", "PC",   "pF",    "PI",  "PR",  "PVH", "RCA",
    "RCB", "RI",  "RMS", "RNR", "RV",   "RW",  "SDD",  "SE",  "SF",  "SLP", "SM",   "SPDIF", "SS",  "SSB", "SV",  "TAF",
    "TB",  "TV",  "TX",  "UK",  "UR",   "US",  "USA",  "USB", "VCA", "VI",  "VII",  "VIII",  "IX",  "XTC",
};

enum class CharClass
{
    letter,
    digit,
    space,
    punctuation,
    other
};

CharClass Classify(juce::juce_wchar c)
{
    if (juce::CharacterFunctions::isLetter(c))
        return CharClass::letter;
    if (c < 256 && juce::CharacterFunctions::isDigit(c))
        return CharClass::digit;
    if (juce::CharacterFunctions::isWhitespace(c))
        return CharClass::space;
    // std::ispunct is undefined for values beyond unsigned char, so the range test has to come
    // first.
    if (c < 128 && std::ispunct((int) c) != 0)
        return CharClass::punctuation;
    return CharClass::other;
}

// A change of class starts a token, except after "other", which takes the next character into its
// own token. Letter, other, letter, digit gives tokens starting at the first, second and fourth
// character.
bool StartsToken(CharClass previous, CharClass current)
{
    switch (previous)
    {
        case CharClass::letter:
        case CharClass::digit:
        case CharClass::space:
        case CharClass::punctuation: return current != previous;
        case CharClass::other: return false;
    }
    return false;
}

juce::StringArray Tokenise(const juce::String& text)
{
    juce::StringArray tokens;
    juce::String token;
    auto previous = CharClass::other;
    bool first = true;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto c = *p;
        const auto current = Classify(c);
        if (!first && StartsToken(previous, current))
        {
            tokens.add(token);
            token.clear();
        }
        token += c;
        previous = current;
        first = false;
    }
    // No class change follows the last run, so it is flushed here; empty text yields no tokens.
    if (token.isNotEmpty())
        tokens.add(token);
    return tokens;
}

// containsOnly is true for an empty string, so without the first test a missing neighbour would
// pass as a number.
bool AllDigits(const juce::String& s)
{
    return s.isNotEmpty() && s.containsOnly("0123456789");
}

juce::String FirstUpperRestLower(const juce::String& token)
{
    juce::String out;
    bool seenLetter = false;
    for (auto p = token.getCharPointer(); !p.isEmpty(); ++p)
    {
        auto c = *p;
        if (juce::CharacterFunctions::isLetter(c))
        {
            c = seenLetter ? juce::CharacterFunctions::toLowerCase(c) : juce::CharacterFunctions::toUpperCase(c);
            seenLetter = true;
        }
        out += c;
    }
    return out;
}

// The replacement of a token by one of the special rules, or nothing when none applies.
std::optional<juce::String> SpecialCase(const juce::String& token, const juce::String& previous,
                                        const juce::String& next)
{
    if (token == "W" && next == "/")
        return juce::String("w");
    if (previous == "'" && token.equalsIgnoreCase("S"))
        return juce::String("s");
    // "4X12" arrives as "4", "X", "12" and becomes "4x12"; in "4 X 12" the neighbours are spaces
    // and the rule does not apply.
    if (token.equalsIgnoreCase("X") && AllDigits(previous) && AllDigits(next))
        return juce::String("x");
    for (const char* ordinal : { "ST", "ND", "RD", "TH", "US" })
        if (token.equalsIgnoreCase(ordinal) && AllDigits(previous))
            return token.toLowerCase();
    if (token == "DB")
        return juce::String("dB");
    // Mends a zero typed for the letter: "STERE0" splits into "STERE" and "0" and comes out as
    // "Stereo".
    if (token == "0" && previous.equalsIgnoreCase("stere"))
        return juce::String("o");
    if (token.equalsIgnoreCase("eigth"))
        return juce::String("Eighth");
    if (token.equalsIgnoreCase("velvet"))
        return juce::String("Velvet");
    if (token.equalsIgnoreCase("jmpre"))
        return juce::String("JMPre");
    return std::nullopt;
}
}

bool IsValueTextAcronym(const juce::String& word)
{
    for (const char* acronym : kAcronyms)
        if (word == acronym)
            return true;
    return false;
}

juce::String CapitaliseValueText(const juce::String& text)
{
    const auto tokens = Tokenise(text);
    juce::String out;
    juce::String previous;
    for (int i = 0; i < tokens.size(); ++i)
    {
        const auto& token = tokens[i];
        const auto next = i + 1 < tokens.size() ? tokens[i + 1] : juce::String();
        if (IsValueTextAcronym(token))
        {
            out += token;
            previous = token;
        }
        else if (auto special = SpecialCase(token, previous, next))
        {
            out += *special;
            previous = *special;
        }
        else
        {
            out += FirstUpperRestLower(token);
            // The unchanged token will do here, as the rules reading it look for an apostrophe,
            // digits or "stere" in either case.
            previous = token;
        }
    }
    return out;
}
}
