#pragma once
#include "t3k/Result.h"

namespace t3k
{
// An absolute URL of a host that is never contacted; paths are built on it and cut back by pathAndQuery.
juce::URL placeholderUrl(const juce::String& path);

// Appends "page" and then "page_size", each only when above 0.
juce::URL addPaging(juce::URL url, const PageRequest& request);

// The path and query of a URL, beginning with "/".
juce::String pathAndQuery(const juce::URL& url);
}
