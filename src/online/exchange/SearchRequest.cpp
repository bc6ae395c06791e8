/*
 * Builds the form bodies for searches and download counts. Internal ids are translated on the way
 * out: drop-down ids become zero-based, model ids become product codes and the All page size
 * becomes 0. Text values go through FormEncode, while numbers and the fixed search types need no
 * encoding.
 */
#include "online/exchange/SearchRequest.h"

namespace online::exchange
{
const char* SearchTypeOf(ItemKind kind)
{
    return kind == ItemKind::cab ? "cab" : "preset";
}

int ProductCode(int modelId, ItemKind kind)
{
    // Cabs have fewer codes than presets: model 16 gives 0 here but 11 for a preset, while 5, 10
    // and 20 give the same code for both.
    if (kind == ItemKind::cab)
    {
        switch (modelId)
        {
            case 5:
            case 10: return 4;
            case 20: return 14;
            default: return 0;
        }
    }
    switch (modelId)
    {
        case 3: return 3;
        case 5:
        case 10: return 4;
        case 6:
        case 7: return 10;
        case 8: return 5;
        case 16: return 11;
        case 17: return 12;
        case 18: return 13;
        case 20: return 14;
        default: return 0;
    }
}

juce::String FormEncode(const juce::String& value)
{
    const char* hex = "0123456789ABCDEF";
    juce::String encoded;
    for (const auto* p = value.toRawUTF8(); *p != 0; ++p)
    {
        const auto byte = static_cast<unsigned char>(*p);
        // The test against 0x80 keeps the bytes of a multi-byte character out of this branch, so
        // "é" goes out as %C3%A9.
        if (juce::CharacterFunctions::isLetterOrDigit(static_cast<char>(byte)) && byte < 0x80)
            encoded << static_cast<char>(byte);
        else if (byte == '-' || byte == '_' || byte == '.' || byte == '*')
            encoded << static_cast<char>(byte);
        else if (byte == ' ')
            encoded << '+';
        else
            encoded << '%' << hex[byte >> 4] << hex[byte & 0x0F];
    }
    return encoded;
}

juce::String BuildSearchBody(const SearchTerms& terms, const TulvarChangeRequest& request)
{
    juce::String body;
    body << "terms=" << FormEncode(terms.terms) << "&field=" << (terms.field - 1) << "&setup=" << (terms.setup - 1)
         << "&product=" << ProductCode(terms.product, request.kind) << "&searchType=" << SearchTypeOf(request.kind)
         << "&itemsPerPage=" << (request.pageSize == kAllResults ? 0 : request.pageSize)
         << "&pageNumber=" << request.pageNumber;
    // With no sort key both sort fields stay out, so sortForwards alone has no effect.
    if (request.sortKey.isNotEmpty())
        body << "&sortBy=" << FormEncode(request.sortKey) << "&isSortedForwards=" << (request.sortForwards ? 1 : 0);
    if (request.filterText.isNotEmpty())
        body << "&filterText=" << FormEncode(request.filterText);
    return body;
}

juce::String BuildCounterBody(int id, ItemKind kind)
{
    return "id=" + juce::String(id) + "&searchType=" + SearchTypeOf(kind);
}
}
