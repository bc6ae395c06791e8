/*
 * Reads a property file into the inherited JUCE property set once, on construction, and writes the
 * whole set back after it has changed. A change arrives in propertyChanged, which marks the set
 * dirty and then saves at once, starts the timer or leaves it at that. SaveIfNeeded writes only a
 * dirty set, and the destructor calls it last.
 */
#include "app/XmlPropertiesFile.h"
#include "app/GuardedXml.h"

namespace app
{
namespace
{
const char* const kFileTag = "PROPERTIES";
const char* const kValueTag = "VALUE";
const char* const kNameAttribute = "name";
const char* const kValueAttribute = "val";
}

XmlPropertiesFile::XmlPropertiesFile(const juce::File& file, int millisecondsBeforeSaving)
    : m_file(file), m_millisecondsBeforeSaving(millisecondsBeforeSaving)
{
    // A missing file counts as a valid empty set; only a file that exists and fails to load clears
    // the flag.
    m_loadedOk = !m_file.exists() || Load();
}

XmlPropertiesFile::~XmlPropertiesFile()
{
    SaveIfNeeded();
}

bool XmlPropertiesFile::Load()
{
    const auto document = ParseXmlFile(m_file);
    if (document == nullptr || !app::HasTag(*document, kFileTag))
        return false;
    for (const auto* value : app::ChildrenByTag(*document, kValueTag))
    {
        const auto name = value->getStringAttribute(kNameAttribute);
        if (name.isEmpty())
            continue;
        const auto* child = value->getFirstChildElement();
        // Written straight into the pairs, past setValue, so that loading does not mark the set
        // dirty. Of two entries with one name the later wins.
        getAllProperties().set(name, child != nullptr
                                         ? child->toString(juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                         : value->getStringAttribute(kValueAttribute));
    }
    return true;
}

bool XmlPropertiesFile::SaveIfNeeded()
{
    const juce::ScopedLock guard(getLock());
    return !m_needsWriting || Save();
}

bool XmlPropertiesFile::Save()
{
    const juce::ScopedLock guard(getLock());
    // JUCE's timer repeats until stopped, so it stops here even when the save then fails. After a
    // failure the set stays dirty, and the next change, SaveIfNeeded or the destructor tries
    // again.
    stopTimer();
    if (m_file == juce::File() || m_file.isDirectory() || !m_file.getParentDirectory().createDirectory())
        return false;

    juce::XmlElement document(kFileTag);
    const auto& pairs = getAllProperties();
    for (int i = 0; i < pairs.size(); ++i)
    {
        auto* value = document.createNewChildElement(kValueTag);
        value->setAttribute(kNameAttribute, pairs.getAllKeys()[i]);
        // A value that is itself XML is stored as an element, as JUCE's properties files do.
        if (auto element = ParseXml(pairs.getAllValues()[i]))
            value->addChildElement(element.release());
        else
            value->setAttribute(kValueAttribute, pairs.getAllValues()[i]);
    }
    if (!document.writeTo(m_file, {}))
        return false;
    m_needsWriting = false;
    return true;
}

void XmlPropertiesFile::propertyChanged()
{
    m_needsWriting = true;
    // A change restarts the countdown: with 500 ms, changes at 0 and at 300 are saved together at
    // 800.
    if (m_millisecondsBeforeSaving > 0)
        startTimer(m_millisecondsBeforeSaving);
    else if (m_millisecondsBeforeSaving == 0)
        SaveIfNeeded();
}

void XmlPropertiesFile::timerCallback()
{
    SaveIfNeeded();
}
}
