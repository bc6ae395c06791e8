/*
 * Decides which web addresses are acceptable and builds the feed and support addresses below the
 * site root. SiteRoot comes first: it checks the setting, and FeedUrl and SupportUrl extend the
 * root they are given without checking it again.
 */
#include "online/UpdateSite.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"

namespace online
{
namespace
{
// Judges the host by its text alone, with no name lookup. Four numeric parts are required, so a
// host name that merely begins with "127." does not pass.
bool IsLoopbackHost(const juce::String& host)
{
    if (host == "localhost" || host == "[::1]")
        return true;
    const auto parts = juce::StringArray::fromTokens(host, ".", "");
    if (parts.size() != 4 || parts[0] != "127")
        return false;
    // The length limit comes before the conversion, so the number stays small: "255" passes, "256"
    // and "0001" do not.
    for (const auto& part : parts)
        if (part.isEmpty() || part.length() > 3 || !part.containsOnly("0123456789") || part.getIntValue() > 255)
            return false;
    return true;
}

// The host without any port.
juce::String HostOf(const juce::URL& url)
{
    // A bracketed IPv6 host contains colons itself, so it is cut after the bracket: "[::1]:8080"
    // gives "[::1]", where a cut at the first colon would leave "[".
    const auto domain = url.getDomain();
    if (domain.startsWith("["))
        return domain.upToFirstOccurrenceOf("]", true, false);
    return domain.upToFirstOccurrenceOf(":", false, false);
}
}

bool IsSafeWebAddress(const juce::URL& url)
{
    const auto scheme = url.getScheme().toLowerCase();
    const auto host = HostOf(url);
    return host.isNotEmpty() && (scheme == "https" || (scheme == "http" && IsLoopbackHost(host)));
}

juce::String NoSiteMessage()
{
    return app::LanguageText(nullptr, app::kTextNoUpdateSite);
}

std::optional<juce::URL> SiteRoot(const juce::String& setting, juce::String& error)
{
    const auto text = setting.trim();
    if (text.isEmpty())
    {
        error = NoSiteMessage();
        return std::nullopt;
    }
    const juce::URL url(text.trimCharactersAtEnd("/"));
    // The text is tested as well as the parsed address, because a query or fragment has no place
    // in a root that child paths are added to.
    if (!IsSafeWebAddress(url) || text.containsAnyOf(" \t\r\n?#"))
    {
        error = "The update site must be an https address.";
        return std::nullopt;
    }
    error.clear();
    return url;
}

std::optional<juce::URL> FeedUrl(const juce::URL& root, juce::uint32 appId)
{
    juce::String path;
    if (appId == kEditorAppId)
        path = "Corvane/corvane.xml";
    else if (appId == kTransferToolAppId)
        path = "Pakrun/pakrun.xml";
    else
        return std::nullopt;
    return root.getChildURL("rss/wqkzmtaplvroxs/" + path);
}

juce::String SupportUrl(const juce::URL& root)
{
    // The false leaves any query parameters out of the text.
    return root.getChildURL("support").toString(false);
}
}
