/*
 * Turns feed XML into an offer and two notes links, and later judges whether fetched notes are fit
 * to show. Nothing is fetched here: the caller follows the links and passes what came back to
 * NotesText.
 */
#include "online/UpdateFeed.h"
#include "app/GuardedXml.h"

namespace online
{
namespace
{
// The installer address and extension attributes of this platform, which is neither Windows nor macOS: the
// feed's default there is the macOS entry.
constexpr const char* kDefaultUrlAttribute = "mac";
constexpr const char* kExtensionAttribute = "macExtension";

// Keeps a missing element apart from one without an address: the first leaves the notes untouched,
// the second is present with an empty url and ends as the fallback text.
NotesLink ReadLink(const juce::XmlElement* element)
{
    NotesLink link;
    link.present = element != nullptr;
    if (element != nullptr)
        link.url = element->getStringAttribute("url");
    return link;
}
}

bool ParseUpdateFeed(const juce::MemoryBlock& text, const juce::String& urlKey, UpdateOffer& offer, NotesLinks& links)
{
    const auto root = app::ParseXml(text);
    if (root == nullptr)
        return false;
    if (const auto* version = app::ChildByTag(*root, "VERSION"))
    {
        offer.major = ReadDecimal(version->getStringAttribute("major"));
        offer.minor = ReadDecimal(version->getStringAttribute("minor"));
        offer.revision = ReadDecimal(version->getStringAttribute("revision"));
        offer.compatibility = ReadFlag(version->getStringAttribute("compatibility"));
        offer.eol = ReadFlag(version->getStringAttribute("eol"));
        // Only a non-empty attribute replaces the flag; otherwise the value the offer came in with
        // stays.
        const auto encrypted = version->getStringAttribute("encrypted");
        if (encrypted.isNotEmpty())
            offer.encrypted = ReadFlag(encrypted);
        if (const auto* url = app::ChildByTag(*version, "URL"))
        {
            // urlKey selects the address only; the extension is read from the same attribute
            // whichever key is given.
            offer.url = url->getStringAttribute(urlKey.isNotEmpty() ? urlKey : juce::String(kDefaultUrlAttribute));
            offer.extension = url->getStringAttribute(kExtensionAttribute);
        }
    }
    // Both links are handed over whatever the eol flag says; ReadUpdateFeed applies that test
    // before it fetches.
    links.releaseNotes = ReadLink(app::ChildByTag(*root, "RELEASENOTES"));
    links.eolNotes = ReadLink(app::ChildByTag(*root, "EOLNOTES"));
    if (const auto* firmware = app::ChildByTag(*root, "FIRMWARE"))
    {
        offer.fwMajor = ReadDecimal(firmware->getStringAttribute("major"));
        offer.fwMinor = ReadDecimal(firmware->getStringAttribute("minor"));
        offer.fwRevision = ReadDecimal(firmware->getStringAttribute("revision"));
    }
    return true;
}

juce::String NotesText(const NotesLink& link, const juce::String& fetched, const juce::String& fallback)
{
    // The whole text is searched, and an empty text fetched from a real address is returned as it
    // is, not replaced by the fallback.
    if (link.url.isEmpty() || fetched.contains("<html"))
        return fallback;
    return fetched;
}
}
