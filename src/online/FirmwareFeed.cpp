/*
 * Reads the offer for one device model out of the XML firmware feed. ParseFirmwareFeed picks the
 * matching PRODUCT elements and passes their VERSION to ReadProductVersion, which fills the
 * caller's offer and note links in place. Text that is not XML, or has no match, leaves both
 * untouched.
 */
#include "online/FirmwareFeed.h"
#include "app/GuardedXml.h"

namespace online
{
namespace
{
void ReadZipAssets(const juce::XmlElement& firmware, FirmwareUpdateInfo& offer)
{
    for (const auto* asset : app::ChildrenByTag(firmware, "zipAsset"))
        offer.files.add({ asset->getStringAttribute("filename"), asset->getStringAttribute("name"),
                          asset->getStringAttribute("description"), asset->getStringAttribute("releaseNotes") });
}

void ReadProductVersion(const juce::XmlElement& version, FirmwareUpdateInfo& offer, NotesLinks& links)
{
    offer.major = ReadDecimal(version.getStringAttribute("major"));
    offer.revision = ReadDecimal(version.getStringAttribute("revision"));
    offer.compatibility = ReadFlag(version.getStringAttribute("compatibility"));
    offer.eol = ReadFlag(version.getStringAttribute("eol"));
    const auto encrypted = version.getStringAttribute("encrypted");
    // Without the attribute the offer keeps the value it came with.
    if (encrypted.isNotEmpty())
        offer.encrypted = ReadFlag(encrypted);
    if (const auto* firmware = app::ChildByTag(version, "FIRMWARE"))
    {
        offer.firmwareUrl = firmware->getStringAttribute("url");
        offer.isZip = ReadFlag(firmware->getStringAttribute("isZip"));
        ReadZipAssets(*firmware, offer);
    }
    if (const auto* notes = app::ChildByTag(version, "RELEASENOTES"))
        links.releaseNotes = { true, notes->getStringAttribute("url") };
    // Relies on eol having been read above: end-of-life notes are ignored for a version not marked
    // as final.
    if (const auto* notes = app::ChildByTag(version, "EOLNOTES"); notes != nullptr && offer.eol)
        links.eolNotes = { true, notes->getStringAttribute("url") };
    if (const auto* presets = app::ChildByTag(version, "FACTORYPRESETS"))
    {
        // The presets go with the offered firmware: their own version attributes are not read.
        offer.factoryPresetsUrl = presets->getStringAttribute("url");
        offer.factoryPresetsMajor = offer.major;
        offer.factoryPresetsRevision = offer.revision;
        // An element with an empty address does not count as presets.
        if (offer.factoryPresetsUrl.isNotEmpty())
            offer.hasFactoryPresets = true;
    }
}
}

FirmwareFeedParse ParseFirmwareFeed(const juce::MemoryBlock& text, juce::uint32 modelId, FirmwareUpdateInfo& offer,
                                    NotesLinks& links)
{
    const auto root = app::ParseXml(text);
    if (root == nullptr)
        return FirmwareFeedParse::kNotXml;
    bool matched = false;
    for (const auto* product : app::ChildrenByTag(*root, "PRODUCT"))
    {
        const auto productModel = (juce::uint32) product->getStringAttribute("modelID").getLargeIntValue();
        const auto* version = app::ChildByTag(*product, "VERSION");
        // Only the low 16 bits are compared, so 65554 (0x10012) matches model 18. A product
        // without a VERSION is passed over even when its model matches.
        if ((productModel & 0xFFFFu) != (modelId & 0xFFFFu) || version == nullptr)
            continue;
        // The search goes on after a match, so a later matching product overwrites the version
        // numbers.
        matched = true;
        offer.modelId = (juce::uint16) modelId;
        offer.productName = product->getStringAttribute("name");
        ReadProductVersion(*version, offer, links);
    }
    return matched ? FirmwareFeedParse::kOffer : FirmwareFeedParse::kNoOffer;
}
}
