#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace t3k
{
// The outcome of one request: a value exactly on success; on failure a status (0 no reply, 401 no token,
// else the HTTP status) and a message.
template <typename T>
struct Result
{
    std::optional<T> value;
    int status = 0;
    juce::String message;
};

// The payload of requests whose reply body is not used.
struct Nothing
{
};

// One page of a paged listing.
template <typename T>
struct Page
{
    juce::Array<T> data;
    int page = 1;
    int page_size = 0;
    int total = 0;
    int total_pages = 0;
};

// A value of 0 or less leaves its key out of the query.
struct PageRequest
{
    int page = 0;
    int page_size = 0;
};

struct ListQuery
{
    int page = 1;
    int page_size = 0;
    juce::String sort;
    juce::String query;
};

struct YourTonesQuery
{
    int page = 1;
    int page_size = 0;
    juce::String gear;
    juce::String query;
};

struct SearchQuery
{
    int page = 1;
    int page_size = 0;
    juce::String query;
    juce::String sort;
    juce::StringArray gears;
    juce::String format;
    juce::StringArray tags;
    juce::StringArray makes;
    juce::StringArray creators;
    int architecture = 0; // sent when above 0
    bool calibrated = false;
    bool verified = false;
};
}
