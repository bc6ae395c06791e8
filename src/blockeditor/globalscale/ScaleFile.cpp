/*
 * Turns the custom scale's shift texts into a small XML document and back. Writing refuses a list
 * with an unknown value before it touches the file, then builds the text with WriteScaleDocument
 * and hands the bytes to the file helper. Reading goes through ReadScaleDocument, where the
 * version alone decides whether the "param" values are taken. The texts stay texts in both
 * directions; LeadingInteger turns them into numbers, here for the version and in the import for
 * the shifts.
 */
#include "blockeditor/globalscale/ScaleFile.h"
#include "app/GuardedXml.h"
#include "app/StringHelpers.h"

namespace blockeditor::globalscale
{
juce::String WriteScaleDocument(const juce::StringArray& values, const ScaleFileDevice& device)
{
    juce::XmlElement root("Global-Scale");
    root.setAttribute("version", "1");
    root.setAttribute("deviceId", device.modelId);
    root.setAttribute("deviceMajor", device.major);
    root.setAttribute("deviceMinor", device.minor);
    for (const auto& value : values)
        root.createNewChildElement("param")->setAttribute("value", value);
    return root.toString();
}

ScaleWriteResult WriteScaleFile(const juce::File& file, const juce::StringArray& values, const ScaleFileDevice& device)
{
    // One blank text refuses the whole list, so a file never holds part of a scale. An empty list
    // passes and gives a document without "param" elements.
    for (const auto& value : values)
        if (value.trim().isEmpty())
            return ScaleWriteResult::ValuesUnknown;
    const auto text = WriteScaleDocument(values, device).toStdString();
    juce::String error;
    app::WriteMemoryBlockToFile(error, file.getFullPathName(), juce::MemoryBlock(text.data(), text.size()));
    return error.isEmpty() ? ScaleWriteResult::Written : ScaleWriteResult::WriteFailed;
}

ScaleReadError ReadScaleDocument(const juce::XmlElement* root, juce::StringArray& values)
{
    // Cleared before the checks, so a caller gets an empty list with each error and no values from
    // an earlier read.
    values.clear();
    if (root == nullptr)
        return ScaleReadError::CannotOpen;
    // LeadingInteger stops at the first non-digit, so "1" and "1.5" are accepted while "2", "10"
    // and an empty text are refused.
    if (!root->hasAttribute("version") || LeadingInteger(root->getStringAttribute("version")) != 1)
        return ScaleReadError::BadVersion;
    // A "param" in any letter case, as the scale files have always been read; compared here, since JUCE's own
    // lookup asserts on a tag that differs in case.
    for (const auto* param : root->getChildIterator())
        if (param->getTagName().equalsIgnoreCase("param"))
            values.add(param->getStringAttribute("value"));
    return ScaleReadError::None;
}

ScaleReadError ReadScaleFile(const juce::File& file, juce::StringArray& values)
{
    values.clear();
    if (!file.existsAsFile())
        return ScaleReadError::CannotOpen;
    const auto root = app::ParseXmlFile(file);
    return ReadScaleDocument(root.get(), values);
}

juce::String ScaleReadErrorText(ScaleReadError error)
{
    switch (error)
    {
        case ScaleReadError::None: return {};
        case ScaleReadError::CannotOpen: return "Unable to open file.";
        case ScaleReadError::BadVersion: return "Bad file version.";
    }
    return {};
}

int LeadingInteger(const juce::String& text)
{
    // For " -12x" the blank is skipped, the sign noted, 1 and then 12 built up, and the x ends the
    // loop: -12.
    auto p = text.getCharPointer();
    while (p.isWhitespace())
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = p.getAndAdvance() == '-';
    // Held in 64 bits and capped one above the int maximum, so that the lowest int still fits once
    // negated. "2147483648" comes out as 2147483647, "-2147483648" unchanged.
    juce::int64 value = 0;
    while (*p >= '0' && *p <= '9')
    {
        // Saturate instead of overflowing; shifts are small numbers.
        value = std::min<juce::int64>(value * 10 + (*p - '0'), juce::int64(std::numeric_limits<int>::max()) + 1);
        ++p;
    }
    if (negative)
        value = -value;
    return static_cast<int>(
        juce::jlimit<juce::int64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value));
}

juce::String DefaultScaleFileName(int scaleIndex)
{
    // Index 0 gives "global-scale-01" and index 11 "global-scale-12"; two digits are a minimum, so
    // index 99 gives "global-scale-100".
    return juce::String::formatted("global-scale-%02d", scaleIndex + 1);
}

juce::File WithScaleExtension(const juce::File& file)
{
    // The comparison ignores letter case. Another ending is kept and extended, not replaced:
    // "my.v2" becomes "my.v2.glblscale".
    if (file.hasFileExtension(kScaleExtension))
        return file;
    return juce::File(file.getFullPathName() + kScaleExtension);
}
}
