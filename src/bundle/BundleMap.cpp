/*
 * Converts a bundle's records to and from the XML map stored beside the members in the archive.
 * The map carries only descriptions and member names: the SysEx bytes stay in the members, so
 * entries come back from a read with empty data for the caller to fill by file name. Writing uses
 * the names as they stand, so they must be final before the map is built. Both directions share
 * the same tag and attribute spellings, and a change to one needs the same change in the other.
 */
#include "bundle/BundleMap.h"
#include "app/GuardedXml.h"

namespace bundle
{
namespace
{
bool IsElement(const juce::XmlElement& element, const char* name)
{
    return app::HasTag(element, name, app::TagCase::ignored);
}

const juce::XmlElement* FirstChild(const juce::XmlElement& map, const char* name)
{
    return app::ChildByTag(map, name, app::TagCase::ignored);
}

// Reads a number the way C's atoi does: leading white space, an optional sign, the digits that follow.
int NumberAttribute(const juce::XmlElement& element, const char* name)
{
    return element.getStringAttribute(name).getIntValue();
}
}

std::unique_ptr<juce::XmlElement> BuildBundleMap(const BUNDLE_DATA& bundle)
{
    auto map = std::make_unique<juce::XmlElement>("Bundle-Map");
    map->setAttribute("version", static_cast<int>(bundle.version));

    // The map owns each child it creates, so these raw pointers stay valid as long as the map does
    // and must not be deleted.
    auto* device = map->createNewChildElement("Device");
    device->setAttribute("deviceId", static_cast<int>(bundle.deviceId));
    device->setAttribute("deviceMajor", bundle.deviceMajor);
    device->setAttribute("deviceMinor", bundle.deviceMinor);

    auto* preset = map->createNewChildElement("Preset");
    preset->setAttribute("Location", bundle.location);
    preset->setAttribute("Name", bundle.name);
    preset->setAttribute("File", bundle.file);

    for (const auto* cab : bundle.cabs)
    {
        // An entry without bytes gets no member in the archive, so listing it would point a reader
        // at a file that is not there.
        if (cab->data.isEmpty())
            continue;
        auto* element = map->createNewChildElement("CabData");
        element->setAttribute("CabID", cab->cabId);
        element->setAttribute("Channel", cab->channel);
        element->setAttribute("SlotIndex", cab->slotIndex);
        element->setAttribute("Bank", cab->bank);
        element->setAttribute("Number", cab->number);
        element->setAttribute("Name", cab->name);
        // slotValue, shared and selected are not written. Entries that share a member simply carry
        // the same File text.
        element->setAttribute("File", cab->file);
    }
    for (const auto* nam : bundle.nams)
    {
        if (nam->data.isEmpty())
            continue;
        auto* element = map->createNewChildElement("NamData");
        element->setAttribute("NamID", nam->namId);
        element->setAttribute("Channel", nam->channel);
        element->setAttribute("Slot", nam->slot);
        element->setAttribute("Name", nam->name);
        element->setAttribute("File", nam->file);
    }
    return map;
}

juce::String BundleMapText(const BUNDLE_DATA& bundle)
{
    return BuildBundleMap(bundle)->toString();
}

void ReadBundleMap(const juce::XmlElement* map, BUNDLE_DATA& bundle)
{
    // The bundle then keeps the values it came with, including its version, so a caller cannot
    // tell from the version that parsing failed.
    if (map == nullptr)
        return;
    bundle.version = static_cast<juce::uint16>(NumberAttribute(*map, "version"));
    // Only the first Device and the first Preset element count. When one is missing, its fields
    // keep their earlier values rather than becoming 0.
    if (const auto* device = FirstChild(*map, "Device"))
    {
        bundle.deviceId = static_cast<juce::uint16>(NumberAttribute(*device, "deviceId"));
        bundle.deviceMajor = NumberAttribute(*device, "deviceMajor");
        bundle.deviceMinor = NumberAttribute(*device, "deviceMinor");
    }
    if (const auto* preset = FirstChild(*map, "Preset"))
    {
        bundle.location = NumberAttribute(*preset, "Location");
        bundle.name = preset->getStringAttribute("Name");
        bundle.file = preset->getStringAttribute("File");
    }
    juce::StringArray namFiles;
    // Entries are appended in map order and nothing is cleared first, so the caller should pass a
    // bundle with empty lists.
    for (const auto* child : map->getChildIterator())
    {
        if (IsElement(*child, "CabData"))
        {
            auto* cab = bundle.cabs.add(new BUNDLE_CAB_DATA());
            cab->cabId = NumberAttribute(*child, "CabID");
            cab->channel = NumberAttribute(*child, "Channel");
            cab->slotIndex = NumberAttribute(*child, "SlotIndex");
            cab->bank = NumberAttribute(*child, "Bank");
            cab->number = NumberAttribute(*child, "Number");
            cab->name = child->getStringAttribute("Name");
            cab->file = child->getStringAttribute("File");
        }
        else if (IsElement(*child, "NamData"))
        {
            auto* nam = bundle.nams.add(new BUNDLE_NAM_DATA());
            nam->namId = NumberAttribute(*child, "NamID");
            nam->channel = NumberAttribute(*child, "Channel");
            nam->slot = NumberAttribute(*child, "Slot");
            nam->name = child->getStringAttribute("Name");
            nam->file = child->getStringAttribute("File");
            // The look-up must come before the add, or each entry would find itself. With two
            // entries naming nam/a.syx, the first stays unshared and the second is marked shared.
            nam->shared = namFiles.contains(nam->file);
            namFiles.add(nam->file);
        }
    }
}
}
