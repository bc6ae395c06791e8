#include "nam/NamWeightLists.h"
#include "app/GuardedJson.h"
#include <cstdint>
#include <cstring>
#include <string_view>

namespace LUM_NAM
{
namespace
{
// A marker is a string of this character and the list's index. No text that holds the character, raw or
// escaped, is read ahead, so no string of the document can pass for a marker.
const char kMarkerLead = '\x01';
const char* const kEscapedMarkerLead = "\\u0001";
const char* const kWeightsKey = "\"weights\"";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Spaces every reader of JSON skips alike.
bool IsPlainSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char* SkipPlainSpace(const char* at, const char* end)
{
    while (at < end && IsPlainSpace(*at))
        ++at;
    return at;
}

const char* SkipDigits(const char* at, const char* end)
{
    while (at < end && IsDigit(*at))
        ++at;
    return at;
}

// Exact powers of ten in a double.
constexpr double kPowersOfTen[] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kLargestExactMantissa = std::uint64_t { 1 } << 53;
// JUCE's reader keeps this many significant digits and drops the rest; digits after the point count from the
// point on, zeros included.
constexpr int kJuceSignificantDigits = 18;

// The decimal digits of a number between first and pointEnd, without its point, as JUCE's reader counts and
// keeps them. False when it would drop one (the value then is JUCE's to give).
bool KeptDigits(const char* first, const char* point, const char* fractionEnd, std::uint64_t& mantissa,
                int& fractionDigits)
{
    mantissa = 0;
    int kept = 0;
    const char* at = first;
    while (at < point && *at == '0')
        ++at;
    for (; at < point; ++at, ++kept)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
    fractionDigits = 0;
    for (at = point < fractionEnd ? point + 1 : fractionEnd; at < fractionEnd; ++at, ++kept, ++fractionDigits)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
    return kept <= kJuceSignificantDigits;
}

// The double nearest to mantissa times ten to the power exponent when both are exact in a double, so that one
// rounding gives it (what the C library's reader behind JUCE's gives too); false otherwise.
bool ExactDecimal(std::uint64_t mantissa, long exponent, double& value)
{
    if (mantissa > kLargestExactMantissa || exponent < -kLargestExactPower || exponent > kLargestExactPower)
        return false;
    const double m = static_cast<double>(mantissa);
    value = exponent < 0 ? m / kPowersOfTen[-exponent] : m * kPowersOfTen[exponent];
    return true;
}

// A list of plain numbers from just after its "[" to just after its "]"; false for any other list.
bool ReadList(const char*& at, const char* end, std::vector<double>& list)
{
    const char* p = at;
    for (;;)
    {
        p = SkipPlainSpace(p, end);
        double value = 0.0;
        if (!ReadPlainJsonNumber(p, end, value))
            return false;
        list.push_back(value);
        p = SkipPlainSpace(p, end);
        if (p < end && *p == ']')
        {
            at = p + 1;
            return true;
        }
        if (p >= end || *p != ',')
            return false;
        ++p;
    }
}

// Where the string opening at (a quote) ends, just after its closing quote, or end; a backslash takes the
// next byte with it, as every reader of the program's JSON does.
const char* SkipString(const char* at, const char* end)
{
    const char quote = *at++;
    for (; at < end; ++at)
    {
        if (*at == quote)
            return at + 1;
        if (*at == '\\' && ++at == end)
            break;
    }
    return end;
}
}

bool ReadPlainJsonNumber(const char*& at, const char* end, double& value)
{
    const bool negative = at < end && *at == '-';
    const char* first = negative ? at + 1 : at;
    const char* point = SkipDigits(first, end);
    const auto integerDigits = point - first;
    if (integerDigits == 0 || integerDigits > app::kMaxJsonIntegerDigits)
        return false;
    const char* fractionEnd = point;
    if (point < end && *point == '.')
    {
        fractionEnd = SkipDigits(point + 1, end);
        if (fractionEnd == point + 1)
            return false;
    }
    const char* numberEnd = fractionEnd;
    long exponent = 0;
    if (numberEnd < end && (*numberEnd == 'e' || *numberEnd == 'E'))
    {
        const char* sign = numberEnd + 1;
        const bool negativeExponent = sign < end && *sign == '-';
        const char* digits = sign < end && (*sign == '-' || *sign == '+') ? sign + 1 : sign;
        numberEnd = SkipDigits(digits, end);
        if (numberEnd == digits || numberEnd - digits > app::kMaxJsonExponentDigits)
            return false;
        for (const char* d = digits; d < numberEnd; ++d)
            exponent = exponent * 10 + (*d - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    if (numberEnd == point)
    {
        // A whole number: JUCE sums its digits into 64 bits.
        std::int64_t whole = 0;
        for (const char* d = first; d < point; ++d)
            whole = whole * 10 + (*d - '0');
        value = static_cast<double>(negative ? -whole : whole);
        at = numberEnd;
        return true;
    }

    std::uint64_t mantissa = 0;
    int fractionDigits = 0;
    double magnitude = 0.0;
    if (!KeptDigits(first, point, fractionEnd, mantissa, fractionDigits)
        || !ExactDecimal(mantissa, exponent - fractionDigits, magnitude))
    {
        // JUCE's reader stops at the first byte that does not continue the number; it must lie before end.
        if (numberEnd == end)
            return false;
        juce::CharPointer_UTF8 reader(first);
        magnitude = juce::CharacterFunctions::readDoubleValue(reader);
        if (reader.getAddress() != numberEnd)
            return false;
    }
    value = negative ? -magnitude : magnitude;
    at = numberEnd;
    return true;
}

NamWeightLists ReadAheadWeightLists(const char* text, size_t size)
{
    NamWeightLists out;
    const char* const end = text + size;
    const auto keyLength = std::strlen(kWeightsKey);
    const std::string_view whole(text, size);
    if (whole.find(kMarkerLead) != std::string_view::npos || whole.find(kEscapedMarkerLead) != std::string_view::npos)
    {
        out.rest.assign(text, size);
        return out;
    }

    // Nesting as the JSON door counts it: a list read ahead must not hide a level the door refuses.
    int depth = 0;
    const char* copied = text;
    for (const char* at = text; at < end;)
    {
        const char c = *at;
        if (c == '"' || c == '\'')
        {
            const char* stringEnd = SkipString(at, end);
            const bool isKey =
                static_cast<size_t>(stringEnd - at) == keyLength && std::memcmp(at, kWeightsKey, keyLength) == 0;
            at = stringEnd;
            if (!isKey || depth + 1 > app::kMaxJsonDepth)
                continue;
            const char* colon = SkipPlainSpace(at, end);
            if (colon >= end || *colon != ':')
                continue;
            const char* open = SkipPlainSpace(colon + 1, end);
            if (open >= end || *open != '[')
                continue;
            const char* listEnd = open + 1;
            std::vector<double> list;
            if (!ReadList(listEnd, end, list))
                continue;
            out.rest.append(copied, open);
            out.rest += '"';
            out.rest += kMarkerLead;
            out.rest += std::to_string(out.lists.size());
            out.rest += '"';
            out.lists.push_back(std::move(list));
            copied = at = listEnd;
            continue;
        }
        if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        ++at;
    }
    out.rest.append(copied, end);
    return out;
}

const std::vector<double>* FindWeightList(const juce::var& value, const NamWeightLists& lists)
{
    if (!value.isString())
        return nullptr;
    const auto text = value.toString();
    if (text.length() < 2 || text[0] != kMarkerLead || !text.substring(1).containsOnly("0123456789"))
        return nullptr;
    const auto index = text.substring(1).getLargeIntValue();
    return index < static_cast<juce::int64>(lists.lists.size()) ? &lists.lists[static_cast<size_t>(index)] : nullptr;
}
}
