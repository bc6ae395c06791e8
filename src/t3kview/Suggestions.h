#pragma once
#include "t3b/SearchTerms.h"
#include "t3k/Client.h"
#include <functional>

namespace t3kview
{
// The filter fields' suggestions from the service: the first eight creators, tags or makes that match the term,
// by their tone counts. One request, one answer later (empty when it failed).
void RequestSuggestions(t3k::Client& client, t3b::MORE_FIELD field, const juce::String& term,
                        std::function<void(const juce::Array<t3b::SUGGESTION>&)> reply);
}
