/*
 * Gathers the pictures and findings of a run in memory and turns them into a folder of PNG files
 * with one HTML page. Add writes its picture at once and appends an entry, while AddMissing
 * appends an entry that has a reason in place of a picture; both also pass their findings to
 * m_findings. WriteIndex only reads what has gathered, so it belongs after the last Add. The
 * accepted list is looked up while the page is built, so MarkAgainst has to come before
 * WriteIndex, but not before Add.
 */
#include "GalleryIndex.h"

namespace gallery
{
namespace
{
juce::String Escaped(const juce::String& text)
{
    // The ampersand goes first: replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;");
}

// "Tools > Manage Presets (ctrl + M)" becomes "tools-manage-presets-ctrl-m".
juce::String FileStem(const juce::String& way)
{
    juce::String stem;
    // True while the stem ends in a dash, so that a run such as " + " gives one dash and not
    // three.
    bool dash = false;
    for (auto character : way.toLowerCase())
    {
        if (juce::CharacterFunctions::isLetterOrDigit(character) && character < 128)
        {
            stem += juce::String::charToString(character);
            dash = false;
        }
        else if (!dash && stem.isNotEmpty())
        {
            stem += "-";
            dash = true;
        }
    }
    return stem.trimCharactersAtEnd("-").substring(0, 120);
}
}

GalleryIndex::GalleryIndex(juce::File folder) : m_folder(std::move(folder)) {}

juce::String GalleryIndex::UniqueFileName(const juce::String& way)
{
    const auto stem = FileStem(way);
    auto name = stem + ".png";
    // A way seen again gets "a-2.png", then "a-3.png". Only names given by this object count, so a
    // file left in the folder by an earlier run is replaced.
    for (int n = 2; m_usedNames.contains(name); ++n)
        name = stem + "-" + juce::String(n) + ".png";
    m_usedNames.add(name);
    return name;
}

bool GalleryIndex::WritePicture(const juce::Image& picture, const juce::String& name) const
{
    const auto file = m_folder.getChildFile(name);
    // Written aside, then put in place: an interrupted run leaves no half-written picture.
    juce::TemporaryFile aside(file);
    juce::PNGImageFormat png;
    bool written = false;
    // The stream lives only as long as this block, so the file is closed before it is moved over
    // the target.
    if (auto stream = aside.getFile().createOutputStream())
    {
        written = png.writeImageToStream(picture, *stream);
        // Buffered bytes may reach the disk only here, so the status is read after the flush to
        // catch a full disk.
        stream->flush();
        written = written && stream->getStatus().wasOk();
    }
    return written && aside.overwriteTargetFileWithTemporary();
}

namespace
{
// A copy of the picture with each finding's box drawn over it.
juce::Image WithBoxes(const juce::Image& picture, const std::vector<testsupport::ScreenFault>& findings)
{
    // A juce::Image shares its pixels when assigned; without createCopy the boxes would be drawn
    // into the caller's picture.
    auto copy = picture.createCopy();
    juce::Graphics g(copy);
    g.setColour(juce::Colours::red);
    for (const auto& finding : findings)
        if (!finding.box.isEmpty())
            g.drawRect(finding.box.expanded(1), 2);
    return copy;
}
}

bool GalleryIndex::Add(const juce::String& section, const juce::String& way, const juce::Image& picture,
                       const juce::StringArray& notes, const std::vector<testsupport::ScreenFault>& findings)
{
    if (!picture.isValid() || picture.getWidth() == 0 || picture.getHeight() == 0)
    {
        AddMissing(section, way, "empty picture");
        return false;
    }
    m_findings.LookedAt(way);
    for (const auto& finding : findings)
        m_findings.Add(way, finding.Key());
    // Without a folder the findings are kept, but no entry is made and PictureCount stays as it
    // was.
    if (m_folder == juce::File())
        return true;
    const auto name = UniqueFileName(way);
    if (!WritePicture(picture, name))
    {
        AddMissing(section, way, "could not write " + m_folder.getChildFile(name).getFullPathName());
        return false;
    }
    const bool boxed = std::any_of(findings.begin(), findings.end(), [](const auto& f) { return !f.box.isEmpty(); });
    // "a.png" gives "a.findings.png". A stem holds no dot, so this cannot clash with a name from
    // UniqueFileName.
    const auto boxesName = name.upToLastOccurrenceOf(".png", false, false) + ".findings.png";
    // If the copy with boxes cannot be written, its name stays empty and the page leaves it out;
    // Add still succeeds.
    m_entries.push_back({ section, way, name,
                          boxed && WritePicture(WithBoxes(picture, findings), boxesName) ? boxesName : "", notes,
                          findings });
    ++m_pictures;
    return true;
}

void GalleryIndex::AddMissing(const juce::String& section, const juce::String& way, const juce::String& reason)
{
    const testsupport::ScreenFault missing { "no picture", reason };
    m_findings.Add(way, missing.Key());
    // With both file names empty, WriteIndex shows the way and the reason without link or image.
    m_entries.push_back({ section, way, {}, {}, {}, { missing } });
}

juce::String GalleryIndex::FindingsHtml(const Entry& entry) const
{
    juce::String html;
    for (const auto& finding : entry.findings)
    {
        const auto* listed =
            m_accepted.Find({ testsupport::FindingField(entry.way), testsupport::FindingField(finding.Key()) });
        html << "<div class=\"" << (listed != nullptr ? "accepted" : "finding") << "\">" << Escaped(finding.Text())
             << (finding.box.isEmpty() ? "" : " at " + finding.box.toString())
             << (listed != nullptr ? " &mdash; accepted: " + Escaped(listed->reason)
                                   : juce::String(" &mdash; NOT ACCEPTED"))
             << "</div>\n";
    }
    return html;
}

bool GalleryIndex::WriteIndex(const juce::String& heading) const
{
    juce::String html;
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << Escaped(heading) << "</title>\n"
         << "<style>body{font-family:sans-serif;background:#222;color:#ddd}figure{margin:1em 0}"
            "img{max-width:100%;border:1px solid #555}a{color:#8cf}.note{color:#fc6}.finding{color:#f66}"
            ".accepted{color:#c96}</style></head><body>\n"
         << "<h1>" << Escaped(heading) << "</h1>\n";
    // Sections keep the order of their first entry: entries added as A, B, A are shown as both of
    // A, then B.
    juce::StringArray sections;
    for (const auto& entry : m_entries)
        sections.addIfNotAlreadyThere(entry.section);
    html << "<ul>";
    for (const auto& section : sections)
        html << "<li><a href=\"#" << FileStem(section) << "\">" << Escaped(section) << "</a></li>";
    html << "</ul>\n";
    for (const auto& section : sections)
    {
        // The id must be made by the same FileStem call as the link in the list above, or the link
        // leads nowhere.
        html << "<h2 id=\"" << FileStem(section) << "\">" << Escaped(section) << "</h2>\n";
        for (const auto& entry : m_entries)
        {
            if (entry.section != section)
                continue;
            html << "<figure><figcaption>" << Escaped(entry.way);
            // File names need no escaping, being made of ASCII letters, digits, dashes and dots.
            // They are relative, so the folder can be moved as a whole.
            if (entry.file.isNotEmpty())
                html << " &mdash; <a href=\"" << entry.file << "\">" << entry.file << "</a>";
            html << "</figcaption>\n";
            for (const auto& note : entry.notes)
                html << "<div class=\"note\">" << Escaped(note) << "</div>\n";
            html << FindingsHtml(entry);
            if (entry.file.isNotEmpty())
                html << "<img loading=\"lazy\" src=\"" << entry.file << "\" alt=\"" << Escaped(entry.way) << "\">\n";
            if (entry.boxesFile.isNotEmpty())
                html << "<img loading=\"lazy\" src=\"" << entry.boxesFile << "\" alt=\"the findings on "
                     << Escaped(entry.way) << "\">\n";
            html << "</figure>\n";
        }
    }
    html << "</body></html>\n";
    juce::TemporaryFile aside(m_folder.getChildFile("index.html"));
    // The old index.html is replaced only once the whole new text is written.
    return aside.getFile().replaceWithText(html) && aside.overwriteTargetFileWithTemporary();
}
}
