/*
 * Tests the prepared form of the editor skin, a binary block whose header points to tables of
 * texts, elements, attributes and members. It is compared with the skin folder it was built from,
 * damaged in one place at a time to see the loaders refuse it, and its pictures are compared with
 * what the decoder makes of the same bytes. SkinBytes supplies the private copy that the damage is
 * done to. The last test sets apart the two ways of loading: in place, and from a copy.
 */
#include "app/GuardedXml.h"
#include "skin/ImageDecoder.h"
#include "skin/PreparedSkin.h"
#include "skin/PreparedSkinFormat.h"
#include "skin/SkinArchive.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace skin;
using namespace skin::prepared;

namespace
{
// A copy of the compiled-in editor skin that a case may damage, read and written word by word.
class SkinBytes
{
public:
    // MemoryBlock copies the data, so damage done here does not reach the compiled-in skin or the
    // other tests.
    SkinBytes() : m_bytes(GetEditorSkinArchive().data, GetEditorSkinArchive().size) {}

    // Header words are 4 bytes each, so word 3 is read at byte 12.
    juce::uint32 Header(HeaderWord word) const { return Word(word * 4); }
    void SetHeader(HeaderWord word, juce::uint32 value) { SetWord(word * 4, value); }

    // The offset of one word of one record of the table the header places at tableWord.
    size_t Record(HeaderWord tableWord, size_t recordWords, size_t index, size_t word) const
    {
        // For a table at byte 100 with records of 3 words, word 1 of record 2 lies at 100 + (2 * 3
        // + 1) * 4 = 128. Nothing is checked against the table's count, so callers must stay
        // within it.
        return Header(tableWord) + (index * recordWords + word) * 4;
    }

    juce::uint32 Word(size_t offset) const { return juce::ByteOrder::littleEndianInt(Data() + offset); }
    void SetWord(size_t offset, juce::uint32 value)
    {
        // Words are stored little-endian, as Word reads them, whatever the machine's own order.
        // Copying bytes also avoids any need for the offset to be aligned.
        const auto stored = juce::ByteOrder::swapIfBigEndian(value);
        std::memcpy(Data() + offset, &stored, sizeof(stored));
    }

    juce::String Text(juce::uint32 index) const
    {
        // A text record holds the byte offset and then the byte length. The length is passed on,
        // so the text need not end in a zero.
        const auto offset = Word(Record(kTextOffsetWord, kTextRecordWords, index, 0));
        return juce::String::fromUTF8(Data() + offset, (int) Word(Record(kTextOffsetWord, kTextRecordWords, index, 1)));
    }

    // The offset and size of the member of that name; size 0 when there is none.
    std::pair<size_t, size_t> Member(const juce::String& name) const
    {
        // A member record holds the index of its name in the text table, then the offset and size
        // of its data. The search goes through them in turn and the first match wins.
        for (juce::uint32 index = 0; index < Header(kMemberCountWord); ++index)
            if (Text(Word(Record(kMemberOffsetWord, kMemberRecordWords, index, 0))) == name)
                return { Word(Record(kMemberOffsetWord, kMemberRecordWords, index, 1)),
                         Word(Record(kMemberOffsetWord, kMemberRecordWords, index, 2)) };
        return { 0, 0 };
    }

    char* Data() { return static_cast<char*>(m_bytes.getData()); }
    const char* Data() const { return static_cast<const char*>(m_bytes.getData()); }
    size_t Size() const { return m_bytes.getSize(); }
    // Resizing may move the block, so pointers taken from Data() before a cut must not be used
    // after it.
    void Cut(size_t size) { m_bytes.setSize(size); }

private:
    juce::MemoryBlock m_bytes;
};

// Word offsets of the root element's record.
size_t RootWord(const SkinBytes& bytes, size_t word)
{
    // The root is element record 0. Of its words, 0 is the text index of the tag and 3 the number
    // of children.
    return bytes.Record(kElementOffsetWord, kElementRecordWords, 0, word);
}

bool SamePixels(const juce::Image& a, const juce::Image& b)
{
    // Formats have to agree before the bytes are compared, or the same colours could be laid out
    // differently.
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return false;
    const juce::Image::BitmapData left(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData right(b, juce::Image::BitmapData::readOnly);
    // Goes row by row and only over the pixels, since a line may end in padding whose content
    // means nothing.
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp(left.getLinePointer(y), right.getLinePointer(y), (size_t) (a.getWidth() * left.pixelStride))
            != 0)
            return false;
    return true;
}

juce::Image DrawnOnto(const juce::Image& image)
{
    // The canvas has a margin of 2 pixels on each side, so paint that strays outside the picture
    // shows up as a difference.
    juce::Image canvas(juce::Image::ARGB, image.getWidth() + 4, image.getHeight() + 4, true);
    juce::Graphics g(canvas);
    g.drawImageAt(image, 2, 2);
    return canvas;
}
}

// The build carries the skin folder unchanged: the description reads as the XML reader reads the file, and every
// other file of the folder (its tools aside) is a member with the file's bytes.
TEST(PreparedSkin, CarriesTheSkinFolderAsWritten)
{
    const auto folder = testsupport::sourceRoot().getChildFile("resources/skin/editor");
    const auto compiledIn = GetEditorSkinArchive();
    const PreparedSkin prepared(compiledIn.data, compiledIn.size);
    ASSERT_TRUE(prepared.IsValid());

    const auto written = app::ParseXmlFile(folder.getChildFile("__components.xml"));
    ASSERT_NE(written, nullptr);
    const auto description = prepared.BuildDescription();
    ASSERT_NE(description, nullptr);
    // With false, the order of attributes has to match as well.
    EXPECT_TRUE(description->isEquivalentTo(written.get(), false));

    std::map<juce::String, juce::MemoryBlock> members;
    for (const auto& member : prepared.GetMembers())
        members[member.name] = juce::MemoryBlock(member.data, member.size);
    size_t files = 0;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, true))
    {
        const auto name = file.getRelativePathFrom(folder);
        // The description has just been compared as XML, and the tools are not carried.
        if (name == "__components.xml" || name.startsWith("tools/"))
            continue;
        ++files;
        const auto found = members.find(name);
        ASSERT_NE(found, members.end()) << name;
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        EXPECT_TRUE(found->second == bytes) << name;
    }
    // The fonts do not come from this folder, so they are counted apart. The sum below then proves
    // that the skin holds no member besides the folder's files and the fonts.
    const auto fonts = (size_t) std::count_if(members.begin(), members.end(),
                                              [](const auto& member) { return member.first.startsWith("Fonts/"); });
    EXPECT_GT(fonts, 0u);
    EXPECT_EQ(files + fonts, members.size());
}

// A prepared skin damaged anywhere in its tables, or cut short, is refused as a whole, and none of its members is
// read; the undamaged copy loads.
TEST(PreparedSkin, DamagedSkinsAreRefused)
{
    // Each row spoils one thing and leaves the rest as it was, so a refusal can be put down to
    // that one check. The undamaged row shows that the copy itself loads.
    const struct
    {
        const char* what;
        std::function<void(SkinBytes&)> damage;
        bool loads;
    } cases[] = {
        { "undamaged", [](SkinBytes&) {}, true },
        { "cut after its magic", [](SkinBytes& b) { b.Cut(4); }, false },
        { "cut inside its header", [](SkinBytes& b) { b.Cut(kHeaderBytes - 1); }, false },
        { "cut in half", [](SkinBytes& b) { b.Cut(b.Size() / 2); }, false },
        { "its last byte lost", [](SkinBytes& b) { b.Cut(b.Size() - 1); }, false },
        { "another version", [](SkinBytes& b) { b.SetHeader(kVersionWord, kVersion + 1); }, false },
        { "a size not its own", [](SkinBytes& b) { b.SetHeader(kTotalSizeWord, (juce::uint32) b.Size() + 4); }, false },
        { "a table past its end", [](SkinBytes& b) { b.SetHeader(kMemberOffsetWord, (juce::uint32) b.Size()); },
          false },
        { "a text past its end",
          [](SkinBytes& b) { b.SetWord(b.Record(kTextOffsetWord, kTextRecordWords, 0, 1), (juce::uint32) b.Size()); },
          false },
        { "a text that is no UTF-8",
          [](SkinBytes& b) { b.Data()[b.Word(b.Record(kTextOffsetWord, kTextRecordWords, 0, 0))] = '\xff'; }, false },
        { "a tag of a text it does not hold", [](SkinBytes& b) { b.SetWord(RootWord(b, 0), b.Header(kTextCountWord)); },
          false },
        { "attributes it does not hold", [](SkinBytes& b) { b.SetWord(RootWord(b, 1), b.Header(kAttributeCountWord)); },
          false },
        { "an attribute named by no XML name",
          [](SkinBytes& b) {
              // An XML name cannot contain a space, so a text with one is valid as a text but not
              // as an attribute name. The search counts on the skin holding such a text.
              juce::uint32 spaced = 0;
              while (!b.Text(spaced).containsChar(' '))
                  ++spaced;
              b.SetWord(b.Record(kAttributeOffsetWord, kAttributeRecordWords, 0, 0), spaced);
          },
          false },
        { "a root with a child too many", [](SkinBytes& b) { b.SetWord(RootWord(b, 3), b.Word(RootWord(b, 3)) + 1); },
          false },
        { "elements after the root", [](SkinBytes& b) { b.SetWord(RootWord(b, 3), b.Word(RootWord(b, 3)) - 1); },
          false },
        { "nesting deeper than the XML reader allows",
          [](SkinBytes& b) {
              // Gives each element but the last exactly one child: four elements would get 1, 1, 1
              // and 0. The counts still add up to one whole tree, so its depth is the only thing
              // wrong with it.
              const auto elements = b.Header(kElementCountWord);
              for (juce::uint32 index = 0; index < elements; ++index)
                  b.SetWord(b.Record(kElementOffsetWord, kElementRecordWords, index, 3), index + 1 < elements ? 1 : 0);
          },
          false },
        { "a member past its end",
          [](SkinBytes& b) {
              // A member as large as the whole block must run past the end, since its data starts
              // after the header.
              b.SetWord(b.Record(kMemberOffsetWord, kMemberRecordWords, 0, 2), (juce::uint32) b.Size());
          },
          false },
    };
    for (const auto& c : cases)
    {
        // A new copy for each case keeps the damage from adding up.
        SkinBytes bytes;
        c.damage(bytes);
        SkinManager skin;
        const auto result = LoadSkinFromArchive(skin, bytes.Data(), bytes.Size());
        EXPECT_EQ(result.wasOk(), c.loads) << c.what;
        // A refusal must leave nothing half loaded: neither a root element nor the placeholder
        // picture may be there.
        EXPECT_EQ(skin.GetRoot() != nullptr, c.loads) << c.what;
        EXPECT_EQ(skin.GetImageNamed("missing_image_release.png").isValid(), c.loads) << c.what;
        if (!c.loads)
        {
            EXPECT_EQ(result.getErrorMessage(), "Not a valid Skin file") << c.what;
        }
        juce::MemoryBlock notes;
        // Reading a single member goes round the manager, and it has to refuse the block too, even
        // when the damage lies far from that member.
        EXPECT_EQ(ReadSkinArchiveMember({ bytes.Data(), bytes.Size() }, "Corvane-Release-Notes.txt", notes), c.loads)
            << c.what;
    }
}

// Every picture of the editor skin shows the pixels the picture decoder makes of its file, read, copied or drawn.
TEST(PreparedSkin, PicturesShowWhatTheirFilesHold)
{
    SkinManager skin;
    ASSERT_TRUE(LoadEditorSkin(skin).wasOk());
    const auto compiledIn = GetEditorSkinArchive();
    int pictures = 0;
    for (const auto& member : PreparedSkin(compiledIn.data, compiledIn.size).GetMembers())
    {
        if (!member.name.endsWith(".png"))
            continue;
        ++pictures;
        const auto expected = DecodeSkinImage(member.data, member.size);
        ASSERT_TRUE(expected.isValid()) << member.name;
        const auto shown = skin.GetImageNamed(member.name);
        // Direct pixel access, copying and drawing reach the picture by different routes, and each
        // has to give the decoded pixels.
        EXPECT_TRUE(SamePixels(shown, expected)) << member.name;
        EXPECT_TRUE(SamePixels(shown.createCopy(), expected)) << member.name;
        EXPECT_TRUE(SamePixels(DrawnOnto(shown), DrawnOnto(expected))) << member.name;
    }
    // Keeps the test from passing when the loop meets no pictures.
    EXPECT_GT(pictures, 50);
}

// A picture read where it lies whose data is damaged after its header still has its size, and shows nothing once
// drawn; read from a copy the loader made, it is decoded at once, left out, and the placeholder stands in.
TEST(PreparedSkin, PictureDamagedPastItsHeader)
{
    SkinBytes bytes;
    const auto [offset, size] = bytes.Member("png/status-connected.png");
    // The signature takes 8 bytes and the header chunk 25: 4 for length, 4 for type, 13 of data
    // and 4 of checksum. The size of the picture is in there, so it outlasts the damage.
    constexpr size_t headerEnd = 33; // signature and header chunk
    ASSERT_GT(size, headerEnd);
    // Has to be decoded before the bytes are overwritten on the next line.
    const auto intact = DecodeSkinImage(bytes.Data() + offset, size);
    std::memset(bytes.Data() + offset + headerEnd, 0, size - headerEnd);

    SkinManager skin;
    // This loader reads the block where it lies, so bytes must outlive skin; being declared first,
    // it is destroyed last.
    ASSERT_TRUE(LoadCompiledInSkin(skin, { bytes.Data(), bytes.Size() }).wasOk());
    const auto shown = skin.GetImageNamed("png/status-connected.png");
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(shown.getBounds(), intact.getBounds());
    // The expected image is cleared to transparent, and SamePixels also requires the ARGB format.
    EXPECT_TRUE(SamePixels(shown, juce::Image(juce::Image::ARGB, intact.getWidth(), intact.getHeight(), true)));

    SkinManager copied;
    ASSERT_TRUE(LoadSkinFromArchive(copied, bytes.Data(), bytes.Size()).wasOk());
    // Equal images share their pixel data, so this shows the lookup returning the placeholder
    // itself.
    EXPECT_EQ(copied.GetImageNamed("png/status-connected.png"), copied.GetImageNamed("missing_image_release.png"));
}
