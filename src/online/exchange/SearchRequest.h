#pragma once
#include "online/exchange/TulvarChangeItem.h"

namespace online::exchange
{
// The page size that stands for "All": sent as 0.
constexpr int kAllResults = 1;
constexpr int kDefaultPageSize = 15;

// One tab's request state.
struct TulvarChangeRequest
{
    ItemKind kind = ItemKind::preset;
    int pageSize = kDefaultPageSize; // 15, 30, 50, 100, 200 or kAllResults
    int pageNumber = 0; // counted from 1; 0 before the first search
    juce::String sortKey; // a column identifier, empty for the site's own order
    bool sortForwards = false;
    juce::String filterText;
};

// The terms and choices shared by both tabs.
struct SearchTerms
{
    juce::String terms;
    int field = 1; // 1 "All Fields" to 6 "Genre"
    int setup = 1; // 1 "All Setups" to 8 "Other"
    int product = 0; // a device model id, 0 for none
};

// The "product" form value of a device model id for a search of the kind.
int ProductCode(int modelId, ItemKind kind);

// The search form: terms, field, setup, product, searchType, itemsPerPage (0 for All), pageNumber, then sortBy
// and isSortedForwards only with a sort key, and filterText only when there is one. Every value is
// form-encoded, so typed text never adds or overrides a field.
juce::String BuildSearchBody(const SearchTerms& terms, const TulvarChangeRequest& request);

// The download counter's form: id and searchType.
juce::String BuildCounterBody(int id, ItemKind kind);

// Form encoding of one value: letters, digits and "-_.*" stay, a space becomes "+", every other UTF-8 byte
// "%XX".
juce::String FormEncode(const juce::String& value);
}
