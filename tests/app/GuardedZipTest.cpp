#include <gtest/gtest.h>
#include "app/GuardedZip.h"
#include "support/ZipNameBytes.h"

namespace
{
// An archive of one stored member "cabs/" + name + ".syx" and a second member after it.
juce::MemoryBlock ArchiveNaming(const std::string& name)
{
    const std::string standIn(name.size(), '#');
    juce::ZipFile::Builder builder;
    const juce::Time time(2024, 0, 1, 12, 0);
    builder.addEntry(new juce::MemoryInputStream("IR", 2, true), 0, "cabs/" + juce::String(standIn) + ".syx", time);
    builder.addEntry(new juce::MemoryInputStream("P", 1, true), 0, "P.syx", time);
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return testsupport::WithRawMemberName(out.getMemoryBlock(), "cabs/" + standIn, "cabs/" + name);
}
}

// An archive opens only when every member name is text the program can show; one that is not (a name of another
// character set, a cut-off sequence, a zero byte) refuses the whole archive before the zip reader copies it.
TEST(GuardedZip, MemberNamesMustBeText)
{
    struct Case
    {
        const char* label;
        std::string name;
        bool opens;
    };
    const Case cases[] = {
        { "plain", "Brit 4x12", true },
        { "accented", "Br\xC3\xAEt \xC3\xA9t\xC3\xA9", true },
        { "four-byte sequence", "amp \xF0\x9F\x8E\xB8", true },
        { "Latin-1 byte", "Br\xEEt", false },
        { "cut-off sequence", "Brit \xE2\x82", false },
        { "overlong slash",
          "a\xC0\xAF"
          "b",
          false },
        { "surrogate", "x\xED\xA0\x80y", false },
        { "zero byte", std::string("a\0b", 3), false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto archive = ArchiveNaming(c.name);
        const auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(archive, false));
        ASSERT_EQ(zip != nullptr, c.opens);
        if (zip == nullptr)
            continue;
        ASSERT_EQ(zip->getNumEntries(), 2);
        EXPECT_EQ(zip->getEntry(0)->filename.toStdString(), "cabs/" + c.name + ".syx");
        juce::MemoryInputStream borrowed(archive, false);
        EXPECT_NE(app::OpenZip(borrowed), nullptr);
    }
}

// What is not a zip archive opens as one without members, as the zip reader reads it.
TEST(GuardedZip, BytesWithoutDirectoryOpenEmpty)
{
    const std::string texts[] = { "", "PK", "not an archive at all, just text", std::string(30, '\xFF') };
    for (const auto& text : texts)
    {
        const auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(text.data(), text.size(), true));
        ASSERT_NE(zip, nullptr) << text;
        EXPECT_EQ(zip->getNumEntries(), 0) << text;
    }
}
