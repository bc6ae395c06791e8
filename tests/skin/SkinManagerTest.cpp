/*
 * Loads small skins built in memory and checks what SkinManager accepts, refuses and hands back.
 * Most tests fill an ArchiveBuilder, pass it to the fixture's Load, which zips it and runs
 * LoadSkinFromArchive, and then query m_skin by entry name; a few call LoadSkin or LoadResources
 * directly to reach one stage alone. A bad description fails the whole load, while a bad image,
 * icon or font leaves the load successful and shows up later as an invalid image or a null
 * pointer. Load therefore has to come before the lookups, and its result is asserted first so that
 * a null lookup cannot be mistaken for a failed load.
 */
#include "SkinTestArchive.h"
#include "skin/SkinArchive.h"
#include "skin/SkinFonts.h"
#include <gtest/gtest.h>

using namespace skin;
using skintest::ArchiveBuilder;

namespace
{
// The block holds the UTF-8 bytes without a terminating zero, so an empty string gives a block of
// size 0 rather than a null pointer.
juce::MemoryBlock Bytes(const juce::String& text)
{
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// GoogleTest builds a new fixture for each test, so m_skin starts unloaded in each of them. Within
// one test it keeps its state from one load to the next.
class SkinLoading : public ::testing::Test
{
protected:
    juce::Result Load(const ArchiveBuilder& archive)
    {
        // The zipped bytes live only until this function returns, while the tests look things up
        // in m_skin afterwards. Whatever the skin serves later must not point into this buffer.
        const auto zip = archive.Build();
        return LoadSkinFromArchive(m_skin, zip.getData(), zip.getSize());
    }

    // Returned by value so that a test can add more entries before loading. The body lands inside
    // the SKIN root element, which makes its elements the sections that FindSection searches.
    ArchiveBuilder ValidArchive(const juce::String& body = {})
    {
        ArchiveBuilder archive;
        // The loader looks for the description under this entry name;
        // ArchiveWithoutDescriptionFails shows that the same XML under another name is refused.
        archive.Add("__components.xml", skintest::ValidSkinXml(body));
        return archive;
    }

    SkinManager m_skin;
};
}

TEST_F(SkinLoading, DocumentChecks)
{
    // An empty error marks a row that must load, since juce::Result has an empty message on
    // success. The rows fix these rules: a missing version reads as 0, the attribute name is
    // case-sensitive but the root tag is not, "2" equals "2.0" while 2.00001 does not, and a
    // missing or empty skin attribute is refused even when the version is right.
    const struct
    {
        juce::String xml;
        juce::String error;
    } cases[] = {
        { skintest::SkinXml("skinEngineVersion=\"1.5\" skin=\"r.zip\""), "Wrong Skin Engine Version; 1.5 != 2" },
        { skintest::SkinXml("skin=\"r.zip\""), "Wrong Skin Engine Version; 0 != 2" },
        { skintest::SkinXml("SkinEngineVersion=\"2.0\" skin=\"r.zip\""), "Wrong Skin Engine Version; 0 != 2" },
        { skintest::SkinXml("skinEngineVersion=\"2.00001\" skin=\"r.zip\""),
          "Wrong Skin Engine Version; 2.00001 != 2" },
        { skintest::SkinXml("skinEngineVersion=\"2.0\""), "Not a valid Skin file" },
        { skintest::SkinXml("skinEngineVersion=\"2.0\" skin=\"\""), "Not a valid Skin file" },
        { "<NOTSKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"/>", "Not a valid Skin file" },
        { "not xml at all", "Not a valid Skin file" },
        { {}, "Not a valid Skin file" },
        { skintest::SkinXml("skinEngineVersion=\"2\" skin=\"r.zip\""), {} },
        { "<skin skinEngineVersion=\"2.0\" skin=\"r.zip\"/>", {} },
    };
    for (const auto& c : cases)
    {
        const auto data = Bytes(c.xml);
        // One skin takes all the rows in turn, so the two accepted rows at the end also show that
        // earlier refusals do not block a later load.
        const auto result = m_skin.LoadSkin(&data);
        EXPECT_EQ(result.getErrorMessage(), c.error) << c.xml;
        EXPECT_EQ(m_skin.IsLoaded(), c.error.isEmpty()) << c.xml;
        EXPECT_EQ(m_skin.GetRoot() != nullptr, c.error.isEmpty()) << c.xml;
    }
}

TEST_F(SkinLoading, UnsafeXmlTextIsRefusedBeforeParsing)
{
    // In order: text that stops after the first byte of a two-byte UTF-8 character, a processing
    // instruction inside an element, and an entity that refers to itself. All three have a correct
    // root tag, version and skin attribute, so none of those checks can be what refuses them.
    const char* const descriptions[] = {
        "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"><A name=\"x\xC4",
        "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"><A><?pi x?>text</A></SKIN>",
        "<!DOCTYPE SKIN [<!ENTITY a \"&a;\">]><SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\">&a;</SKIN>",
    };
    for (const char* description : descriptions)
    {
        // The length is passed explicitly, so no zero byte follows the text. In the first case the
        // block ends right on the lead byte, and a decoder that believed it would read past the
        // end.
        const juce::MemoryBlock data(description, std::strlen(description));
        EXPECT_EQ(m_skin.LoadSkin(&data).getErrorMessage(), "Not a valid Skin file") << description;
    }

    // E2 82 are the first two bytes of a three-byte character. Taking sizeof(svg) - 1 below drops
    // the terminating zero, so the entry ends in the middle of that character.
    const char svg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><text>\xE2\x82";
    auto archive = ValidArchive("<A><!-- a comment -->text</A>");
    archive.Add("cut.svg", juce::MemoryBlock(svg, sizeof(svg) - 1));
    // The load succeeds for two reasons: an XML comment in the description is allowed, unlike the
    // processing instruction above, and an unreadable SVG costs only its own drawable.
    ASSERT_TRUE(Load(archive).wasOk());
    EXPECT_EQ(m_skin.GetDrawable("cut.svg", false), nullptr);
}

// An icon whose geometry JUCE's parser would turn into pixels past the range of its integers draws nothing; a
// plain icon draws.
TEST_F(SkinLoading, SvgWithGeometryBeyondWholePixelsIsRefused)
{
    // The root argument adds attributes to the outer svg tag, so a case can vary the view box
    // without touching the 80 x 56 size.
    const auto icon = [](const juce::String& root, const juce::String& shape) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"56\" " + root + ">" + shape + "</svg>";
    };
    // The coordinate 22222222222 and the exponent 1e12 both exceed 2147483647, the largest 32-bit
    // integer. The other refused rows use small numbers that grow through scaling: a view box
    // 0.0001 wide shown at 80 pixels scales by 800000, and the transform takes a width of 9000 to
    // 9000 x 9000 = 81000000. The nested row shows that an inner svg with its own view box is
    // refused as well.
    const struct
    {
        const char* name;
        juce::String svg;
        bool drawn;
    } cases[] = {
        { "plain.svg",
          icon("viewBox=\"0 0 80 56\"", "<rect x=\"12\" y=\"22\" width=\"56\" height=\"3\" fill=\"#E0A040\"/>"), true },
        { "huge-coordinate.svg", icon("", "<rect x=\"12\" y=\"22222222222\" width=\"56\" height=\"3\"/>"), false },
        { "huge-exponent.svg", icon("", "<path d=\"M0 0L1e12 4\" stroke=\"#FFF\"/>"), false },
        { "tiny-view-box.svg", icon("viewBox=\"0 0 0.0001 0.0001\"", "<rect width=\"1\" height=\"1\"/>"), false },
        { "transform.svg", icon("", "<g transform=\"scale(9000)\"><rect width=\"9000\" height=\"1\"/></g>"), false },
        { "nested.svg", icon("", "<svg viewBox=\"0 0 1 1\"><rect width=\"1\" height=\"1\"/></svg>"), false },
    };
    auto archive = ValidArchive("<A/>");
    for (const auto& c : cases)
        archive.Add(c.name, c.svg);
    // Refused icons do not fail the archive, so one load covers all the rows, and plain.svg proves
    // that icons beside a refused one still draw.
    ASSERT_TRUE(Load(archive).wasOk());
    for (const auto& c : cases)
        EXPECT_EQ(m_skin.GetDrawable(c.name, false) != nullptr, c.drawn) << c.name;
}

// A null pointer means there is no description, which counts as success with no root. An empty
// block is a different case: DocumentChecks expects it to fail.
TEST_F(SkinLoading, NullDescriptionLeavesNoDocument)
{
    EXPECT_TRUE(m_skin.LoadSkin(nullptr).wasOk());
    EXPECT_EQ(m_skin.GetRoot(), nullptr);
}

TEST_F(SkinLoading, ArchiveWithoutDescriptionFails)
{
    ArchiveBuilder archive;
    // The XML itself is valid; only its entry name keeps it from being found.
    archive.Add("other.xml", skintest::ValidSkinXml());
    EXPECT_EQ(Load(archive).getErrorMessage(), "Not a valid Skin file");
    EXPECT_FALSE(m_skin.IsLoaded());

    // The text starts with the letters PK, as zip records do, so a check of those two bytes alone
    // would not be enough to refuse it. The null buffer of size 0 after it has to give a failed
    // result too, not a crash.
    const char garbage[] = "PK not really a zip";
    EXPECT_TRUE(LoadSkinFromArchive(m_skin, garbage, sizeof(garbage)).failed());
    EXPECT_TRUE(LoadSkinFromArchive(m_skin, nullptr, 0).failed());
}

TEST_F(SkinLoading, EmptyArchiveIsRefusedByResourceLoading)
{
    const auto zip = ArchiveBuilder().Build();
    // The stream keeps its own copy of the bytes (first true) and the ZipFile deletes the stream
    // (second true). LoadResources is called directly here, so the refusal comes from that stage
    // and not from the missing description.
    juce::ZipFile file(new juce::MemoryInputStream(zip, true), true);
    EXPECT_EQ(m_skin.LoadResources(file).getErrorMessage(), "Not a valid Skin file");
}

TEST_F(SkinLoading, SectionsAreFoundIgnoringCaseAndMissingOnesAreNull)
{
    // Two sections differ only in case. The lookup ignores case and returns the first in document
    // order, hence height 1 and not 2.
    ASSERT_TRUE(Load(ValidArchive("<TitlebarSkin height=\"1\"/><titlebarskin height=\"2\"/><GridUnitSkin/>")).wasOk());
    const auto* titleBar = m_skin.FindSection("TITLEBARSKIN");
    ASSERT_NE(titleBar, nullptr);
    EXPECT_EQ(titleBar->getIntAttribute("height"), 1);
    EXPECT_NE(m_skin.FindSection("GridUnitSkin"), nullptr);
    EXPECT_EQ(m_skin.FindSection("MenuBarSkin"), nullptr);
}

TEST_F(SkinLoading, ImagesAreRecognisedByContentNotName)
{
    // The names contradict the contents on purpose: photo.PNG holds a JPEG and fake.svg holds a
    // PNG. The sizes 8 x 6 and 5 x 4 differ so that the widths below tell which picture was
    // decoded.
    auto archive = ValidArchive();
    archive.Add("content/photo.PNG", skintest::JpegBytes(8, 6, juce::Colours::red))
        .Add("content/fake.svg", skintest::PngBytes(5, 4, juce::Colours::green))
        .Add("content/real.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" "
                                 "height=\"4\"/></svg>");
    ASSERT_TRUE(Load(archive).wasOk());

    const auto photo = m_skin.GetImageNamed("content/photo.PNG");
    ASSERT_TRUE(photo.isValid());
    EXPECT_EQ(photo.getWidth(), 8);
    EXPECT_EQ(m_skin.GetImageNamed("content/fake.svg").getWidth(), 5);
    // An entry decoded as a bitmap is not offered as a drawable, whatever its suffix says.
    EXPECT_EQ(m_skin.GetDrawable("content/fake.svg", false), nullptr);
    EXPECT_NE(dynamic_cast<juce::DrawableComposite*>(m_skin.GetDrawable("content/real.svg", false)), nullptr);
}

TEST_F(SkinLoading, GifsShowTheirFirstFrameWithItsTransparentColourClear)
{
    // 3 x 1 pixels, a four-colour table (red, green, blue, black), colour 3 transparent; the row reads 0, 1, 3.
    const juce::uint8 gif[] = { 'G',  'I', 'F', '8', '9',  'a', 3, 0, 1,    0,    0x91, 0,    0,    0xFF, 0,  0, 0,
                                0xFF, 0,   0,   0,   0xFF, 0,   0, 0, 0x21, 0xF9, 4,    1,    0,    0,    3,  0, ',',
                                0,    0,   0,   0,   3,    0,   1, 0, 0,    2,    2,    0x44, 0x56, 0,    ';' };
    auto archive = ValidArchive();
    archive.Add("three.gif", juce::MemoryBlock(gif, sizeof(gif)));
    ASSERT_TRUE(Load(archive).wasOk());

    const auto image = m_skin.GetImageNamed("three.gif");
    ASSERT_TRUE(image.isValid());
    ASSERT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getPixelAt(0, 0), juce::Colours::red);
    // Pure green is written as a number because juce::Colours::green is the darker 0xFF008000.
    EXPECT_EQ(image.getPixelAt(1, 0), juce::Colour(0xFF00FF00));
    // Only alpha is compared: the colour under a fully transparent pixel carries no meaning.
    EXPECT_EQ(image.getPixelAt(2, 0).getAlpha(), 0);
}

TEST_F(SkinLoading, SvgDropsEmbeddedPictures)
{
    // The picture is a valid PNG in a data URI, so its absence from the result cannot be put down
    // to broken image data.
    const auto png = skintest::PngBytes(4, 4, juce::Colours::red);
    const juce::String svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/>"
        "<g><image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,"
        + juce::Base64::toBase64(png.getData(), png.getSize()) + "\"/></g></svg>";
    auto archive = ValidArchive();
    archive.Add("content/picture.svg", svg);
    ASSERT_TRUE(Load(archive).wasOk());

    // The drawable must still exist: the embedded picture is left out, but the SVG around it is
    // kept.
    auto* drawable = dynamic_cast<juce::DrawableComposite*>(m_skin.GetDrawable("content/picture.svg", false));
    ASSERT_NE(drawable, nullptr);
    // The image sits inside a g element, so a look at the direct children would miss it and the
    // search has to recurse. A std::function is used because a lambda held in an auto variable
    // cannot call itself by name.
    std::function<bool(const juce::Component&)> holdsImage = [&](const juce::Component& parent) {
        for (auto* child : parent.getChildren())
            if (dynamic_cast<const juce::DrawableImage*>(child) != nullptr || holdsImage(*child))
                return true;
        return false;
    };
    EXPECT_FALSE(holdsImage(*drawable));
}

TEST_F(SkinLoading, MissingImageFallsBackToPlaceholder)
{
    auto archive = ValidArchive();
    // This entry name is the one served for unknown image names. The 3 x 3 size and the magenta
    // colour identify it below.
    archive.Add("missing_image_release.png", skintest::PngBytes(3, 3, juce::Colours::magenta));
    ASSERT_TRUE(Load(archive).wasOk());
    const auto image = m_skin.GetImageNamed("not/there.png");
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getPixelAt(1, 1), juce::Colours::magenta);
}

TEST_F(SkinLoading, MissingImageWithoutPlaceholderIsInvalid)
{
    // Without the placeholder entry an unknown name gives an invalid image, so callers must check
    // isValid() before they use the result.
    ASSERT_TRUE(Load(ValidArchive()).wasOk());
    EXPECT_FALSE(m_skin.GetImageNamed("not/there.png").isValid());
}

// Two skins in one program (the editor's and the transfer tool's) each serve their own images only.
TEST_F(SkinLoading, ImagesStayWithTheSkinThatLoadedThem)
{
    auto archive = ValidArchive();
    archive.Add("shared.png", skintest::PngBytes(3, 3, juce::Colours::red))
        .Add("first-only.png", skintest::PngBytes(3, 3, juce::Colours::green))
        .Add("missing_image_release.png", skintest::PngBytes(3, 3, juce::Colours::magenta));
    ASSERT_TRUE(Load(archive).wasOk());
    auto otherArchive = ValidArchive();
    // The other archive reuses the name shared.png with a different colour and has no placeholder.
    // With one store common to both skins, at least one of the checks below would see the wrong
    // picture.
    otherArchive.Add("shared.png", skintest::PngBytes(4, 4, juce::Colours::blue));
    const auto zip = otherArchive.Build();
    SkinManager other;
    // The second skin is loaded while the first is still alive and before either is queried, so a
    // load that overwrote the first skin's images would show up as blue instead of red.
    ASSERT_TRUE(LoadSkinFromArchive(other, zip.getData(), zip.getSize()).wasOk());

    EXPECT_EQ(m_skin.GetImageNamed("shared.png").getPixelAt(1, 1), juce::Colours::red);
    EXPECT_EQ(other.GetImageNamed("shared.png").getPixelAt(1, 1), juce::Colours::blue);
    EXPECT_FALSE(other.GetImageNamed("first-only.png").isValid()) << "neither the first skin's image";
    EXPECT_FALSE(other.GetImageNamed("not/there.png").isValid()) << "nor its placeholder";
}

TEST_F(SkinLoading, OversizedOrBrokenImagesAreSkipped)
{
    auto png = skintest::PngBytes(20, 20, juce::Colours::blue);
    // Each damaged variant starts from a copy, which leaves png intact for good.png. Byte 16 is
    // the top byte of the width: 8 signature bytes, 4 of chunk length and 4 of chunk type come
    // before it.
    auto huge = png;
    static_cast<juce::uint8*>(huge.getData())[16] = 0x7F; // width near 2^31; the header checksum no longer matches
    auto truncatedPng = png;
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so a cut at 30 leaves the width
    // and height readable but ends inside the header's checksum, before any pixel data.
    truncatedPng.setSize(30);
    auto truncatedJpeg = skintest::JpegBytes(64, 64, juce::Colours::blue);
    truncatedJpeg.setSize(truncatedJpeg.getSize() / 3);
    const juce::uint8 giantGif[] = { 'G', 'I', 'F', '8',  '9',  'a',  0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0, ',', 0,
                                     0,   0,   0,   0xFF, 0xFF, 0xFF, 0xFF, 0,    2,    2,    0x44, 0x01, 0, ';' };

    auto archive = ValidArchive();
    archive.Add("huge.png", huge)
        .Add("truncated.png", truncatedPng)
        .Add("truncated.jpg", truncatedJpeg)
        .Add("giant.gif", juce::MemoryBlock(giantGif, sizeof(giantGif)))
        .Add("good.png", png);
    // Damaged images are skipped one by one: the load succeeds and good.png, added after them, is
    // still served.
    ASSERT_TRUE(Load(archive).wasOk());
    for (const char* name : { "huge.png", "truncated.png", "giant.gif" })
        EXPECT_FALSE(m_skin.GetImageNamed(name).isValid()) << name;
    EXPECT_EQ(m_skin.GetImageNamed("good.png").getPixelAt(3, 3), juce::Colours::blue);
    EXPECT_EQ(m_skin.GetDrawable("giant.gif", false), nullptr);
}

TEST_F(SkinLoading, DrawablesAreSharedOrCopiedAndFirstNameWins)
{
    const juce::String first =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>";
    const juce::String second =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"><rect width=\"9\" height=\"9\"/></svg>";
    auto archive = ValidArchive();
    // Two entries share one name but have different widths, 4 and 9, so the width measured below
    // shows which one was kept.
    archive.Add("svg/a.svg", first).Add("svg/a.svg", second).Add("svg/broken.svg", "plain text");
    ASSERT_TRUE(Load(archive).wasOk());

    // With false the skin returns its own shared drawable, the same pointer on each call, and the
    // caller must not delete it.
    auto* kept = m_skin.GetDrawable("svg/a.svg", false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept, m_skin.GetDrawable("svg/a.svg", false));
    EXPECT_NEAR(kept->getDrawableBounds().getWidth(), 4.0f, 0.01f);

    // With true each call creates a separate drawable that belongs to the caller, which is why
    // these go into unique_ptr while kept does not.
    std::unique_ptr<juce::Drawable> copy1(m_skin.GetDrawable("svg/a.svg", true));
    std::unique_ptr<juce::Drawable> copy2(m_skin.GetDrawable("svg/a.svg", true));
    ASSERT_NE(copy1, nullptr);
    EXPECT_NE(copy1.get(), kept);
    EXPECT_NE(copy1.get(), copy2.get());

    // Asking for a copy of an entry that did not parse gives null, not an empty drawable. The line
    // after it shows that entry names are case-sensitive, unlike section names.
    EXPECT_EQ(m_skin.GetDrawable("svg/broken.svg", true), nullptr);
    EXPECT_EQ(m_skin.GetDrawable("svg/A.svg", false), nullptr);
}

// A knob pointer is a thin bar drawn in the knob's 50 x 50 frame: drawn within a 100 x 100 rectangle it must stay
// a bar at twice its place, not be stretched to fill the rectangle.
TEST_F(SkinLoading, DrawablesKeepTheFrameTheyWereDrawnIn)
{
    // A plain number and a px suffix must give the same frame. Both passes load into the same
    // m_skin under the same entry name.
    for (const auto* width : { "50", "50px" })
    {
        const juce::String pointer = juce::String("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + width
                                     + "\" height=\"50\" viewBox=\"0 0 50 50\"><rect x=\"24\" y=\"6\" width=\"2\" "
                                       "height=\"15\" fill=\"#FFFFFF\"/></svg>";
        auto archive = ValidArchive();
        archive.Add("svg/pointer.svg", pointer);
        ASSERT_TRUE(Load(archive).wasOk());
        std::unique_ptr<juce::Drawable> copy(m_skin.GetDrawable("svg/pointer.svg", true));
        ASSERT_NE(copy, nullptr) << width;

        juce::Image picture(juce::Image::ARGB, 100, 100, true);
        {
            // The inner block destroys the Graphics object before the pixels are read, so that
            // drawing is complete by then.
            juce::Graphics g(picture);
            g.fillAll(juce::Colours::black);
            copy->drawWithin(g, { 0.0f, 0.0f, 100.0f, 100.0f }, juce::RectanglePlacement::stretchToFit, 1.0f);
        }
        // The frame doubles from 50 to 100, so the bar at x 24 to 26, y 6 to 21 lands at x 48 to
        // 52, y 12 to 42. Point (50, 25) lies inside it. Point (20, 50) lies outside and would
        // turn white if the bar were stretched over the whole picture.
        EXPECT_GT(picture.getPixelAt(50, 25).getBrightness(), 0.9f) << width;
        EXPECT_LT(picture.getPixelAt(20, 50).getBrightness(), 0.1f) << width;
        // The bounds are those of the 50 x 50 frame, not of the 2 x 15 bar, and drawWithin scales
        // by these bounds.
        EXPECT_EQ(copy->getDrawableBounds(), juce::Rectangle<float>(50.0f, 50.0f)) << width;
    }
}

TEST_F(SkinLoading, FontsByExactNameWithSuffixCaseIgnored)
{
    auto archive = ValidArchive();
    // This needs the Liberation fonts installed under the system font folder. Without them
    // SystemFontBytes returns an empty block and the typeface check below fails.
    archive.Add("Fonts/Sans.TTF", skintest::SystemFontBytes("liberation/LiberationSans-Regular.ttf"))
        .Add("Fonts/broken.ttf", juce::MemoryBlock("not a font", 10))
        .Add("_broken.stf", juce::MemoryBlock("xx", 2));
    ASSERT_TRUE(Load(archive).wasOk());

    auto typeface = m_skin.GetTypeface("Fonts/Sans.TTF");
    ASSERT_NE(typeface, nullptr);
    EXPECT_EQ(typeface->getName(), "Liberation Sans");
    // Case is ignored only when the suffix decides that an entry is a font. The lookup compares
    // the full name exactly, so "fonts" does not find "Fonts".
    EXPECT_EQ(m_skin.GetTypeface("fonts/Sans.TTF"), nullptr);
    // Broken font data gives null in both formats and does not fail the load.
    EXPECT_EQ(m_skin.GetTypeface("Fonts/broken.ttf"), nullptr);
    EXPECT_EQ(m_skin.GetTypeface("_broken.stf"), nullptr);
}

TEST_F(SkinLoading, SerialisedTypefaceRoundTrips)
{
    juce::CustomTypeface source;
    // The name is the part that is checked after the round trip; the glyph and the kerning pair
    // give the stream real content to carry.
    source.setCharacteristics("Tiny", 0.8f, false, false, ' ');
    juce::Path square;
    square.addRectangle(0.0f, 0.0f, 0.5f, 0.5f);
    source.addGlyph('A', square, 0.6f);
    source.addKerningPair('A', 'A', -0.1f);
    juce::MemoryOutputStream serialised;
    ASSERT_TRUE(source.writeToStream(serialised));

    auto truncated = serialised.getMemoryBlock();
    // Half the stream is still not a usable typeface: the reader has to notice the early end and
    // yield null, not a partly filled font.
    truncated.setSize(truncated.getSize() / 2);
    auto archive = ValidArchive();
    archive.Add("_tiny.stf", serialised.getMemoryBlock()).Add("_cut.stf", truncated);
    ASSERT_TRUE(Load(archive).wasOk());

    auto typeface = m_skin.GetTypeface("_tiny.stf");
    ASSERT_NE(typeface, nullptr);
    EXPECT_EQ(typeface->getName(), "Tiny");
    EXPECT_EQ(m_skin.GetTypeface("_cut.stf"), nullptr);
}

TEST_F(SkinLoading, MissingFontEntryServesUnknownNames)
{
    // No glyphs are added, because the name alone tells that the fallback was served.
    juce::CustomTypeface source;
    source.setCharacteristics("Fallback", 0.8f, false, false, ' ');
    juce::MemoryOutputStream serialised;
    source.writeToStream(serialised);
    auto archive = ValidArchive();
    // With this entry present, an unknown font name gives its typeface and not null, much as the
    // image placeholder does for unknown images.
    archive.Add("_missing_font.stf", serialised.getMemoryBlock());
    ASSERT_TRUE(Load(archive).wasOk());
    auto typeface = m_skin.GetTypeface("Fonts/Nothing.ttf");
    ASSERT_NE(typeface, nullptr);
    EXPECT_EQ(typeface->getName(), "Fallback");
}

TEST_F(SkinLoading, FontHelperNeverUsesNullTypeface)
{
    ASSERT_TRUE(Load(ValidArchive()).wasOk());
    const juce::Font fallback(juce::Font::getDefaultSansSerifFontName(), 11.0f, juce::Font::plain);
    // The skin has no such font and no fallback entry, so the caller's font must come back
    // unchanged. The next line asks the same with no skin at all.
    EXPECT_EQ(MakeSkinFont(&m_skin, "Fonts/None.ttf", fallback), fallback);
    EXPECT_EQ(MakeSkinFont(nullptr, "Fonts/None.ttf", fallback), fallback);
    // This overload takes a height in place of a fallback font, and the height must survive when
    // the typeface is missing.
    EXPECT_FLOAT_EQ(MakeSkinFont(&m_skin, "Fonts/None.ttf", 17.0f).getHeight(), 17.0f);
}
