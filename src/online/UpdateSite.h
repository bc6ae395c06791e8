#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace online
{
// The setting that names the maker's web site; empty by default.
constexpr const char* kUpdateSiteKey = "UPDATE_SITE_URL";
// What the player reads when the setting is empty: the program is offline, and how to bring it online.
juce::String NoSiteMessage();

// Application ids of the update feeds.
constexpr juce::uint32 kEditorAppId = 0;
constexpr juce::uint32 kTransferToolAppId = 1;

// The site root named by the setting: https with a host, or http on a loopback host (a site of our own on this
// computer). Null with error set otherwise; error is NoSiteMessage() when the setting is empty.
std::optional<juce::URL> SiteRoot(const juce::String& setting, juce::String& error);

// The update feed of an application under the site root: "/rss/wqkzmtaplvroxs/<folder>/<file>"; null for ids
// without a feed.
std::optional<juce::URL> FeedUrl(const juce::URL& root, juce::uint32 appId);

// True for an address the update site and its downloads may use: https with a host, or http on a loopback host.
bool IsSafeWebAddress(const juce::URL& url);

// The maker's support page under the site root.
juce::String SupportUrl(const juce::URL& root);
}
