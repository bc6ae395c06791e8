/*
 * Holds the fixed table of help pages and joins a page to the site root that the setting names, so
 * an unusable setting yields an explanation in why and an empty address.
 */
#include "transfer/HelpLinks.h"
#include "online/UpdateSite.h"

namespace transfer
{
const std::array<HelpLink, 4>& HelpLinks()
{
    static const std::array<HelpLink, 4> links { {
        { "btnManual", "pakrun/manual" },
        { "btnVideo", "pakrun/video" },
        { "btnForum", "forum" },
        { "btnSupport", "support" },
    } };
    return links;
}

juce::String HelpLinkAddress(const HelpLink& link, const juce::String& siteSetting, juce::String& why)
{
    juce::String error;
    const auto root = online::SiteRoot(siteSetting, error);
    if (!root.has_value())
    {
        why = error;
        // The offline message already says where the pages are and what to set.
        if (error != online::NoSiteMessage())
            why << " Pakrun's help pages are on the maker's web site, which the setting " << online::kUpdateSiteKey
                << " names.";
        return {};
    }
    // Clearing why on success keeps a message from an earlier call from being shown beside a good
    // address.
    why.clear();
    return root->getChildURL(link.page).toString(false);
}
}
