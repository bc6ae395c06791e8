/*
 * Builds request paths by way of full URLs, so that juce::URL handles the query parameters.
 */
#include "t3k/Paths.h"

namespace t3k
{
juce::URL placeholderUrl(const juce::String& path)
{
    return juce::URL("https://placeholder.invalid" + path);
}

juce::URL addPaging(juce::URL url, const PageRequest& request)
{
    if (request.page > 0)
        url = url.withParameter("page", juce::String(request.page));
    if (request.page_size > 0)
        url = url.withParameter("page_size", juce::String(request.page_size));
    return url;
}

// Drops the scheme, then everything before the first slash:
// placeholder.invalid/api/v1/users?page=2 becomes /api/v1/users?page=2. A URL with no slash after
// its host gives "/".
juce::String pathAndQuery(const juce::URL& url)
{
    const auto text = url.toString(true);
    const auto rest = text.contains("://") ? text.fromFirstOccurrenceOf("://", false, false) : text;
    const int slash = rest.indexOfChar('/');
    return slash < 0 ? juce::String("/") : rest.substring(slash);
}
}
