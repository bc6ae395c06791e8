/*
 * Turns the bytes of a font file into a JUCE typeface by way of FreeType. Creation opens the face
 * and works out one scale factor; glyphs are read later, when JUCE asks for a character it has not
 * stored yet. The outline is then walked into a path, added under that character and followed by
 * its kerning pairs. Outline, advance and kerning share the one scale, so they stay in proportion.
 * A typeface that did not open is dropped before the caller sees it.
 */
#include "skin/FontDataTypeface.h"
#include <ft2build.h>
#include FT_FREETYPE_H

namespace skin
{
namespace
{
// A glyph's outline as a path: FreeType's points in font units, scaled to a height of one and flipped so that y
// grows downwards as JUCE draws. Between two conic control points lies the on-curve point halfway, worked out after
// scaling, as JUCE's own font file reader does, so that glyphs come out the same to the last bit. False when a
// cubic segment is cut short.
class OutlineWalk
{
public:
    OutlineWalk(const FT_Outline& outline, float scale, juce::Path& path)
        : m_outline(outline), m_scale(scale), m_path(path)
    {
    }

    bool Walk()
    {
        for (int contour = 0; contour < m_outline.n_contours; ++contour)
        {
            // FreeType stores the index of a contour's last point: with ends 3 and 9, the contours
            // cover points 0 to 3 and 4 to 9.
            const int first = contour == 0 ? 0 : m_outline.contours[contour - 1] + 1;
            if (!WalkContour(first, m_outline.contours[contour]))
                return false;
            m_path.closeSubPath();
        }
        return true;
    }

private:
    juce::Point<float> At(int index) const
    {
        const auto& point = m_outline.points[index];
        return { m_scale * static_cast<float>(point.x), -m_scale * static_cast<float>(point.y) };
    }
    int Tag(int index) const { return FT_CURVE_TAG(m_outline.tags[index]); }
    static juce::Point<float> Halfway(juce::Point<float> a, juce::Point<float> b)
    {
        return { (a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f };
    }

    bool WalkContour(int first, int last)
    {
        for (int index = first; index <= last; ++index)
        {
            const auto point = At(index);
            if (index == first)
            {
                auto start = point;
                // A contour may begin with a control point, where no path can start. It then
                // starts at the last point if that is on the curve, or else halfway between the
                // two control points, which is also where the contour's final curve ends.
                if (Tag(index) == FT_CURVE_TAG_CONIC)
                    start = Tag(last) == FT_CURVE_TAG_ON ? At(last) : Halfway(point, At(last));
                m_path.startNewSubPath(start);
            }
            if (Tag(index) == FT_CURVE_TAG_ON)
            {
                if (index != first)
                    m_path.lineTo(point);
            }
            else if (Tag(index) == FT_CURVE_TAG_CONIC)
            {
                const int next = index == last ? first : index + 1;
                auto end = At(next);
                // On-curve 0, conic 1, conic 2, on-curve 3 gives two curves: one ends halfway
                // between 1 and 2, the next at 3. Stepping over an on-curve end keeps the loop
                // from adding a line of no length to it.
                if (Tag(next) == FT_CURVE_TAG_CONIC)
                    end = Halfway(point, end);
                else
                    ++index;
                m_path.quadraticTo(point, end);
            }
            else if (Tag(index) == FT_CURVE_TAG_CUBIC)
            {
                const int second = index + 1;
                const int end = index == last - 1 ? first : index + 2;
                // The index test comes first because it keeps the tag reads inside the contour. A
                // segment whose second control point is the last point ends at the contour's first
                // point.
                if (index >= last || Tag(second) != FT_CURVE_TAG_CUBIC || Tag(end) != FT_CURVE_TAG_ON)
                    return false;
                m_path.cubicTo(point, At(second), At(end));
                // With the loop's own step this advances by three, past both control points and
                // the end point.
                index += 2;
            }
        }
        return true;
    }

    const FT_Outline& m_outline;
    float m_scale;
    juce::Path& m_path;
};

// One face with a FreeType library of its own, so that no state is shared between typefaces; the face reads the
// bytes kept here.
class FontDataTypeface final : public juce::CustomTypeface
{
public:
    // An early return leaves the scale at zero, which IsOpen() reports as a failure.
    FontDataTypeface(const void* data, size_t size) : m_bytes(data, size)
    {
        if (FT_Init_FreeType(&m_library) != 0)
        {
            m_library = nullptr;
            return;
        }
        // FreeType reads this memory in place for as long as the face is open, so it gets the
        // member's copy and not the caller's buffer.
        if (FT_New_Memory_Face(m_library, static_cast<const FT_Byte*>(m_bytes.getData()),
                               static_cast<FT_Long>(m_bytes.getSize()), 0, &m_face)
            != 0)
        {
            m_face = nullptr;
            return;
        }
        if (FT_Select_Charmap(m_face, FT_ENCODING_UNICODE) != 0 && m_face->num_charmaps > 0)
            FT_Set_Charmap(m_face, m_face->charmaps[0]);
        // The descender is normally negative: 800 and -200 give a height of 1000, a scale of 0.001
        // and an ascent of 0.8.
        const auto height = static_cast<float>(m_face->ascender - m_face->descender);
        if (height <= 0.0f)
            return;
        m_unitScale = 1.0f / height;
        setCharacteristics(juce::String::fromUTF8(m_face->family_name), juce::String::fromUTF8(m_face->style_name),
                           m_unitScale * static_cast<float>(m_face->ascender), L' ');
    }

    ~FontDataTypeface() override
    {
        // The face belongs to the library, so it is released first. The bytes it reads are still
        // there, since members are destroyed after this body.
        if (m_face != nullptr)
            FT_Done_Face(m_face);
        if (m_library != nullptr)
            FT_Done_FreeType(m_library);
    }

    bool IsOpen() const { return m_face != nullptr && m_unitScale > 0.0f; }

    bool loadGlyphIfPossible(juce::juce_wchar character) override
    {
        if (!IsOpen())
            return false;
        const auto glyphIndex = FT_Get_Char_Index(m_face, static_cast<FT_ULong>(character));
        // No size is set on the face, so the glyph is loaded unscaled and m_unitScale does the
        // scaling.
        constexpr auto kOutlineInFontUnits =
            FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING;
        if (FT_Load_Glyph(m_face, glyphIndex, kOutlineInFontUnits) != 0
            || m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;
        juce::Path shape;
        if (!OutlineWalk(m_face->glyph->outline, m_unitScale, shape).Walk())
            return false;
        // The glyph has to be added before its kerning, because JUCE stores a pair with the left
        // character's glyph.
        addGlyph(character, shape, m_unitScale * static_cast<float>(m_face->glyph->metrics.horiAdvance));
        if (FT_HAS_KERNING(m_face))
            AddKerningAfter(character, glyphIndex);
        return true;
    }

private:
    // Every pair the face kerns with the character on the left.
    void AddKerningAfter(juce::juce_wchar character, FT_UInt glyphIndex)
    {
        FT_UInt rightIndex = 0;
        // Walks the whole character map for each glyph loaded; FreeType signals the end, or an
        // empty map, with glyph index 0.
        for (auto right = FT_Get_First_Char(m_face, &rightIndex); rightIndex != 0;
             right = FT_Get_Next_Char(m_face, right, &rightIndex))
        {
            FT_Vector kerning {};
            if (FT_Get_Kerning(m_face, glyphIndex, rightIndex, FT_KERNING_UNSCALED, &kerning) == 0 && kerning.x != 0)
                addKerningPair(character, static_cast<juce::juce_wchar>(right),
                               m_unitScale * static_cast<float>(kerning.x));
        }
    }

    juce::MemoryBlock m_bytes;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    float m_unitScale = 0.0f;
};
}

juce::Typeface::Ptr CreateTypefaceFromFontData(const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return nullptr;
    auto typeface = new FontDataTypeface(data, size);
    // Holding the new object at once means that a typeface that failed to open is deleted on
    // return.
    juce::Typeface::Ptr held(typeface);
    return typeface->IsOpen() ? held : nullptr;
}
}
