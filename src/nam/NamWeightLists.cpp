#include "nam/NamWeightLists.h"
#include "app/GuardedJson.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whole powers of ten up to the eighth.
constexpr std::uint64_t kWholePowersOfTen[] = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000 };

// The digits that open the eight bytes at p, taken as one little-endian word: how many there are (count) and
// their value. Runs of one to eight digits take the same steps, so weights of mixed lengths cost alike.
struct DigitWord
{
    int count = 0;
    std::uint64_t value = 0;
};

DigitWord LeadingDigits(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof(word));
#if JUCE_BIG_ENDIAN
    word = juce::ByteOrder::swap(word);
#endif
    // A byte below '0' borrows into its top bit when '0' is taken away; one above '9' carries into it when 0x46
    // is added. Either mark in any byte, or a byte of 0x80 or more, is a byte that is no digit. A digit neither
    // borrows nor carries, so the lowest mark is the first byte that is no digit.
    constexpr std::uint64_t kZeros = 0x3030303030303030u, kTopBits = 0x8080808080808080u;
    const std::uint64_t marks = ((word + 0x4646464646464646u) | (word - kZeros)) & kTopBits;
    DigitWord digits;
    // The lowest mark is the top bit of the first byte that is no digit.
    digits.count = marks == 0 ? 8 : __builtin_ctzll(marks) / 8;
    if (digits.count == 0)
        return digits;
    // The digits moved to the top bytes; the bytes shifted in stand for leading zeros.
    std::uint64_t values = (word - kZeros) << (8 * (8 - digits.count));
    values = values * 10 + (values >> 8); // bytes 0, 2, 4, 6: the pairs 12, 34, 56, 78
    // Pairs 0 and 2 times 1,000,000 and 100, pairs 1 and 3 times 10,000 and 1, summed in the upper half.
    constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
    constexpr std::uint64_t kFirstAndThird = 100 + (std::uint64_t { 1000000 } << 32);
    constexpr std::uint64_t kSecondAndFourth = 1 + (std::uint64_t { 10000 } << 32);
    digits.value = ((values & kPairs) * kFirstAndThird + ((values >> 16) & kPairs) * kSecondAndFourth) >> 32;
    return digits;
}

// Takes the digits from at on into mantissa (ten times it plus the digit, for each) and returns where they end.
// Past 19 digits mantissa wraps; the caller counts digits before it uses the value.
const char* AccumulateDigits(const char* at, const char* end, std::uint64_t& mantissa)
{
    while (end - at >= 8)
    {
        const auto digits = LeadingDigits(at);
        mantissa = mantissa * kWholePowersOfTen[digits.count] + digits.value;
        at += digits.count;
        if (digits.count < 8)
            return at;
    }
    for (; at < end && IsDigit(*at); ++at)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
    return at;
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

// JUCE's reader hands its kept digits to the C library's reader, which rounds correctly, as std::from_chars does;
// only its own shortcuts differ: a written exponent below this gives zero and one above the next infinity
// without that reader.
constexpr long kJuceSmallestExponent = std::numeric_limits<double>::min_exponent10 - 1;
constexpr long kJuceLargestExponent = std::numeric_limits<double>::max_exponent10 + 1;

// The correctly rounded double of the plain number from first to end (no sign), where it lies within a double's
// range; false for a number that overflows or underflows, which is left to JUCE's reader.
bool CorrectlyRounded(const char* first, const char* end, double& value)
{
    double read = 0.0;
    const auto result = std::from_chars(first, end, read);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    value = read;
    return true;
}

// A number's digits up to its exponent: the digits before and after the point summed into one mantissa as
// they are skipped (past 19 digits it wraps; the readers count digits before they use it).
struct Digits
{
    bool negative = false;
    const char* first = nullptr; // the first digit
    const char* point = nullptr; // just after the digits before the point
    const char* fractionEnd = nullptr; // just after the digits after the point, or point when there is none
    std::uint64_t mantissa = 0;
    int fractionDigits = 0;
};

// False for no digit before the point, more than the program's JSON door lets through, or a point without a digit
// after it.
inline bool ScanDigits(const char* at, const char* end, Digits& d)
{
    d.negative = at < end && *at == '-';
    d.first = d.negative ? at + 1 : at;
    d.point = d.first;
    for (; d.point < end && IsDigit(*d.point); ++d.point) // mostly the one "0" of a weight
        d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*d.point - '0');
    const auto integerDigits = d.point - d.first;
    if (integerDigits == 0 || integerDigits > app::kMaxJsonIntegerDigits)
        return false;
    d.fractionEnd = d.point;
    if (d.point < end && *d.point == '.')
    {
        d.fractionEnd = AccumulateDigits(d.point + 1, end, d.mantissa);
        if (d.fractionEnd == d.point + 1)
            return false;
        d.fractionDigits = static_cast<int>(d.fractionEnd - d.point - 1);
    }
    return true;
}

// The common weight, a short decimal without an exponent ("-0.123456789"): at most 18 digits in all, so JUCE's
// reader keeps them all, and a mantissa and a power of ten both exact in a double, so one division rounds it.
inline bool ReadShortDecimal(const Digits& d, const char* end, double& value)
{
    if (d.fractionDigits == 0 || (d.point - d.first) + d.fractionDigits > kJuceSignificantDigits
        || d.mantissa > kLargestExactMantissa
        || (d.fractionEnd < end && (*d.fractionEnd == 'e' || *d.fractionEnd == 'E')))
        return false;
    const double magnitude = static_cast<double>(d.mantissa) / kPowersOfTen[d.fractionDigits];
    value = d.negative ? -magnitude : magnitude;
    return true;
}

// Every other plain number: whole numbers, exponents, long mantissas.
bool ReadOtherNumber(const Digits& n, const char*& at, const char* end, double& value)
{
    const char* numberEnd = n.fractionEnd;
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

    if (numberEnd == n.point)
    {
        // A whole number: JUCE sums its digits into 64 bits, which at most 18 digits fit.
        const auto whole = static_cast<std::int64_t>(n.mantissa);
        value = static_cast<double>(n.negative ? -whole : whole);
        at = numberEnd;
        return true;
    }

    // JUCE's reader keeps the digits from the first non-zero one before the point, and every one after it.
    const char* significant = n.first;
    while (significant < n.point && *significant == '0')
        ++significant;
    const auto keptDigits = (n.point - significant) + n.fractionDigits;
    double magnitude = 0.0;
    if (keptDigits > kJuceSignificantDigits || !ExactDecimal(n.mantissa, exponent - n.fractionDigits, magnitude))
    {
        // JUCE's reader stops at the first byte that does not continue the number; it must lie before end.
        if (numberEnd == end)
            return false;
        // Up to 18 kept digits (a trainer writes 17) JUCE's reader keeps them all and rounds once.
        const bool keptWhole = keptDigits <= kJuceSignificantDigits && exponent >= kJuceSmallestExponent
                               && exponent <= kJuceLargestExponent;
        if (keptWhole && CorrectlyRounded(n.first, numberEnd, magnitude))
        {
            value = n.negative ? -magnitude : magnitude;
            at = numberEnd;
            return true;
        }
        juce::CharPointer_UTF8 reader(n.first);
        magnitude = juce::CharacterFunctions::readDoubleValue(reader);
        if (reader.getAddress() != numberEnd)
            return false;
    }
    value = n.negative ? -magnitude : magnitude;
    at = numberEnd;
    return true;
}

// How far ReadCommonWeight may look from a number's start: a sign, "0.", and two words of digits.
constexpr std::ptrdiff_t kCommonWeightReach = 1 + 2 + 16;

// A number as the one division that rounds it to its double: a weight's signed digits over a power of ten, any
// other number over one. A list's divisions are made together, apart from the reading of its text.
struct Quotient
{
    double numerator = 0.0;
    double divisor = 1.0;
};

#if defined(__SSE2__)
// The lanes of sixteen bytes that hold a weight's fraction digits, behind its "0." or "-0.": masks[negative][count].
struct FractionLanes
{
    alignas(16) std::uint8_t masks[2][16][16] = {};
    constexpr FractionLanes()
    {
        for (int negative = 0; negative < 2; ++negative)
            for (int count = 0; count < 16; ++count)
                for (int lane = 2 + negative; lane < 16 && lane < 2 + negative + count; ++lane)
                    masks[negative][count][lane] = 0xFF;
    }
};
constexpr FractionLanes kFractionLanes;
// The sixteen bytes of a weight hold its sign, "0.", its digits and a byte behind them.
constexpr int kMostVectorFractionDigits[] = { 13, 12 };
// The sixteen lanes are read as one whole number, the sign and "0." as leading zeros: of fourteen digits for a
// weight without a sign, of thirteen for one with it; the minus goes with the divisor.
constexpr double kSignedVectorScales[] = { 1e14, -1e13 };
constexpr std::uint32_t kWeightOpenings[] = { '0' | ('.' << 8), '-' | ('0' << 8) | ('.' << 16) };
constexpr std::uint32_t kWeightOpeningMasks[] = { 0xFFFF, 0xFFFFFF };

// The common weight, "0." or "-0." and up to thirteen digits ("-0.123456789", "0.0123456789"), read as
// ReadShortDecimal reads it, from the sixteen bytes at its start: its digits kept in place and the lanes around
// them cleared, the sixteen lanes summed pairwise into one whole number. That is the weight's digits times a power
// of ten, so it over the matching power is the same exact quotient as the digits over theirs: one division rounds
// both alike, and a minus in the divisor rounds as one before it. The sign is not waited for to find the digits.
// False, at unchanged, for every other form. At least kCommonWeightReach bytes must lie from at on.
inline bool ReadCommonWeight(const char*& at, Quotient& quotient)
{
    const __m128i values = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _mm_set1_epi8('0'));
    const auto digitLanes =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values)));
    std::uint32_t opening = 0;
    std::memcpy(&opening, at, sizeof(opening));
    const int negative = *at == '-' ? 1 : 0;
    const int fractionDigits = __builtin_ctz(~digitLanes >> (2 + negative));
    const char* const fractionEnd = at + 2 + negative + fractionDigits;
    if ((opening & kWeightOpeningMasks[negative]) != kWeightOpenings[negative] || fractionDigits == 0
        || fractionDigits > kMostVectorFractionDigits[negative] || (*fractionEnd | 0x20) == 'e')
        return false;
    const __m128i digits = _mm_and_si128(
        values, _mm_load_si128(reinterpret_cast<const __m128i*>(kFractionLanes.masks[negative][fractionDigits])));
    // Pairs of digits in sixteen bits, then fours in thirty-two, then eights.
    const __m128i pairs = _mm_add_epi16(
        _mm_mullo_epi16(_mm_and_si128(digits, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10)), _mm_srli_epi16(digits, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(100 | (1 << 16)));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(10000 | (1 << 16)));
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    const auto whole = (both & 0xFFFFFFFFu) * 100000000u + (both >> 32);
    quotient.numerator = static_cast<double>(static_cast<std::int64_t>(whole));
    quotient.divisor = kSignedVectorScales[negative];
    at = fractionEnd;
    return true;
}
#else
// The common weight, "0." or "-0." and up to fifteen digits ("-0.123456789", "0.0123456789"), read as
// ReadShortDecimal reads it in a few steps: its digits two words at a time whatever their number, the sign put in
// as a bit rather than chosen by a branch. False, at unchanged, for every other form. At least
// kCommonWeightReach bytes must lie from at on.
inline bool ReadCommonWeight(const char*& at, Quotient& quotient)
{
    const bool negative = *at == '-';
    const char* const first = at + (negative ? 1 : 0);
    if (first[0] != '0' || first[1] != '.')
        return false;
    const auto head = LeadingDigits(first + 2);
    const auto tail = LeadingDigits(first + 2 + 8);
    // The second word counts only behind a full first one; a full second one is a longer run than this reads.
    const bool headFull = head.count == 8;
    const int fractionDigits = head.count + (headFull ? tail.count : 0);
    const std::uint64_t mantissa = headFull ? head.value * kWholePowersOfTen[tail.count] + tail.value : head.value;
    const char* const fractionEnd = first + 2 + fractionDigits;
    if (fractionDigits == 0 || tail.count == 8 || (*fractionEnd | 0x20) == 'e')
        return false;
    // Under 10^15, so exact in a double, as is the power of ten: one division rounds the weight, and a minus
    // before it rounds alike.
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof(bits));
    bits |= static_cast<std::uint64_t>(negative) << 63;
    std::memcpy(&quotient.numerator, &bits, sizeof(bits));
    quotient.divisor = kPowersOfTen[fractionDigits];
    at = fractionEnd;
    return true;
}
#endif

// A plain number as ReadPlainJsonNumber reads it, kept inline in the loop over a list.
inline bool ReadNumber(const char*& at, const char* end, Quotient& quotient)
{
    if (end - at >= kCommonWeightReach && ReadCommonWeight(at, quotient))
        return true;
    Digits digits;
    if (!ScanDigits(at, end, digits))
        return false;
    quotient.divisor = 1.0;
    if (!ReadShortDecimal(digits, end, quotient.numerator))
        return ReadOtherNumber(digits, at, end, quotient.numerator);
    at = digits.fractionEnd;
    return true;
}

// Weights read but not yet divided: a run of them is divided in one loop, whose divisions overlap.
class PendingWeights
{
public:
    explicit PendingWeights(std::vector<float>& target) : list(target) {}

    void Add(const Quotient& quotient)
    {
        numerators[count] = quotient.numerator;
        divisors[count] = quotient.divisor;
        if (++count == kRun)
            Flush();
    }

    // Each weight as the model keeps it: its double rounded to single precision.
    void Flush()
    {
        const auto first = list.size();
        list.resize(first + count);
        float* const out = list.data() + first;
        for (size_t i = 0; i < count; ++i)
            out[i] = static_cast<float>(numerators[i] / divisors[i]);
        count = 0;
    }

private:
    static constexpr size_t kRun = 256;
    std::vector<float>& list;
    double numerators[kRun];
    double divisors[kRun];
    size_t count = 0;
};

// What a weight takes in a list with its separator, at the least as trainers write them: "0.12345678, ".
constexpr size_t kBytesPerWeight = 12;
// The most room set aside before a list is read, a long model's list: a list refused early costs no more.
constexpr size_t kMostWeightsReserved = 16384;

// Where the first "]" from at on lies, or end: close holds the last one found, still the first for any at up to
// it, so the text is searched once however many lists it opens.
const char* NextClose(const char* at, const char* end, const char*& close)
{
    if (close == nullptr || close < at)
    {
        const auto* found = static_cast<const char*>(std::memchr(at, ']', static_cast<size_t>(end - at)));
        close = found != nullptr ? found : end;
    }
    return close;
}

// A list of plain numbers from just after its "[" to just after its "]"; false for any other list. Room for
// its elements is judged by its bytes up to the first "]" (close, as NextClose keeps it).
bool ReadList(const char*& at, const char* end, const char*& close, std::vector<float>& list)
{
    const auto bytes = static_cast<size_t>(NextClose(at, end, close) - at);
    list.reserve(std::min(bytes / kBytesPerWeight + 1, kMostWeightsReserved));
    PendingWeights pending(list);
    const char* p = at;
    for (;;)
    {
        p = SkipPlainSpace(p, end);
        Quotient quotient;
        if (!ReadNumber(p, end, quotient))
            return false;
        pending.Add(quotient);
        p = SkipPlainSpace(p, end);
        if (p < end && *p == ']')
        {
            pending.Flush();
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
    Quotient quotient;
    if (!ReadNumber(at, end, quotient))
        return false;
    value = quotient.numerator / quotient.divisor;
    return true;
}

NamWeightLists ReadAheadWeightLists(const char* text, size_t size)
{
    NamWeightLists out;
    const char* const end = text + size;
    const auto keyLength = std::strlen(kWeightsKey);
    // A list read ahead holds number bytes only, so the text holds a marker's character where a part copied
    // around the lists does; such a text is left whole, looked at after the lists are read.
    bool holdsMarkerLead = false;
    const char* copied = text;
    const auto copyUpTo = [&out, &copied, &holdsMarkerLead](const char* to) {
        const std::string_view part(copied, static_cast<size_t>(to - copied));
        holdsMarkerLead = holdsMarkerLead || part.find(kMarkerLead) != std::string_view::npos
                          || part.find(kEscapedMarkerLead) != std::string_view::npos;
        out.rest.append(part);
        copied = to;
    };

    // Nesting as the JSON door counts it: a list read ahead must not hide a level the door refuses.
    int depth = 0;
    const char* close = nullptr;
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
            std::vector<float> list;
            if (!ReadList(listEnd, end, close, list))
                continue;
            copyUpTo(open);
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
    copyUpTo(end);
    if (holdsMarkerLead)
    {
        out.rest.assign(text, size);
        out.lists.clear();
    }
    return out;
}

const std::vector<float>* FindWeightList(const juce::var& value, const NamWeightLists& lists)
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
