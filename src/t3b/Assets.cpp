/*
 * Keeps a table of named vector pictures and draws them scaled into a given rectangle. Find builds
 * the table through MakePictures on its first call and afterwards hands out pointers into it. A
 * picture is a view box and a list of layers painted in order, and strokes are already outlines by
 * the time the table is stored, so DrawAsset just fills each path. A layer's own colour wins over
 * the caller's, which is how one routine serves both fixed artwork and tinted gear pictures.
 */
#include "t3b/Assets.h"
#include <map>

namespace t3b
{
namespace
{
// One shape of a picture: filled (or stroked at strokeWidth) in its own colour, or in the caller's when it has none.
struct Layer
{
    // A path alone makes a filled layer in the caller's colour. Pass std::nullopt as the colour to
    // give a stroke width and still take the caller's.
    Layer(juce::Path shape, std::optional<juce::Colour> own = std::nullopt, float stroke = 0.0f)
        : path(std::move(shape)), colour(own), strokeWidth(stroke)
    {
    }

    juce::Path path;
    std::optional<juce::Colour> colour;
    // In the picture's units; 0 means filled. It is read only while the table is built, not when
    // drawing.
    float strokeWidth;
};

struct Picture
{
    // The coordinate space of the layers' paths. It sets the scale but does not clip, so a shape
    // reaching past it is still drawn.
    juce::Rectangle<float> viewBox;
    // Painted first to last, so later layers cover earlier ones.
    std::vector<Layer> layers;
};

juce::Path Svg(const char* data)
{
    return juce::Drawable::parseSVGPath(data);
}

juce::Path Circle(float cx, float cy, float r)
{
    juce::Path p;
    // addEllipse takes the bounding box, not the centre: Circle(10, 10, 1.6) is a box at 8.4 with
    // side 3.2.
    p.addEllipse(cx - r, cy - r, 2.0f * r, 2.0f * r);
    return p;
}

// Shapes joined with the even-odd rule, so a shape inside another cuts a hole.
juce::Path EvenOdd(std::initializer_list<juce::Path> shapes)
{
    juce::Path p;
    for (const auto& shape : shapes)
        p.addPath(shape);
    // A juce::Path fills by non-zero winding unless told otherwise, and nested shapes running the
    // same way round would then fill solid. The setting travels with the path.
    p.setUsingNonZeroWinding(false);
    return p;
}

juce::Path Rect(float x, float y, float w, float h)
{
    juce::Path p;
    p.addRectangle(x, y, w, h);
    return p;
}

Picture WordMark()
{
    // "TONE" in blue and "3000" in red, each letter a stroked line 4 units wide, 22 units high.
    const juce::Colour blue(0xFF0000FF), red(0xFFFF0000);
    // x is the left edge of the path; the stroke reaches 2 units further on each side, so ring(27)
    // covers 25 to 47.
    const auto ring = [](float x) {
        juce::Path p;
        p.addEllipse(x, 6.0f, 18.0f, 22.0f);
        return p;
    };
    return { { 0.0f, 0.0f, 210.0f, 32.0f },
             { { Svg("M2 6H20M11 6V28"), blue, 4.0f },
               { ring(27.0f), blue, 4.0f },
               { Svg("M53 28V6L69 28V6"), blue, 4.0f },
               { Svg("M92 6H77V28H92M77 17H89"), blue, 4.0f },
               { Svg("M105 8C108 5 120 4 120 11C120 16 114 17 111 17C115 17 121 18 121 23C121 30 108 30 104 26"), red,
                 4.0f },
               { ring(130.0f), red, 4.0f },
               { ring(156.0f), red, 4.0f },
               { ring(182.0f), red, 4.0f } } };
}

Picture Verified()
{
    // Nearly the same outline at three heights; the yellow one lies between the other two and must
    // stay last to cover both.
    return {
        { 0.0f, 0.0f, 32.0f, 33.0f },
        { { Svg("M6.82 19.28 L2 21.23 L10.75 32.50 L30 9.91 L19.98 13.96 L10.93 24.58Z"), juce::Colour(0xFF0000FF) },
          { Svg("M6.82 9.87 L2 11.82 L10.75 23.09 L30 0.50 L19.98 4.55 L10.93 15.17Z"), juce::Colour(0xFFFF0000) },
          { Svg("M6.82 14.58 L2 16.53 L10.75 27.79 L30 5.21 L19.98 9.26 L10.93 19.87Z"), juce::Colour(0xFFFFFF00) } }
    };
}

Picture DefaultAvatar()
{
    juce::Path head;
    head.addEllipse(226.5f - 75.0f, 183.0f - 81.5f, 150.0f, 163.0f);
    // The grey square fills the whole view box and has to come first, or it would hide the head
    // and shoulders.
    return { { 0.0f, 0.0f, 454.0f, 458.0f },
             { { Rect(0.0f, 0.0f, 454.0f, 458.0f), juce::Colour(0xFF8D8D92) },
               { head, juce::Colour(0xFF000000) },
               { Svg("M93 360A184.8 184.8 0 0 1 360 360A184.8 184.8 0 0 1 93 360Z"), juce::Colour(0xFF000000) } } };
}

Picture Guitar()
{
    const juce::Colour grey(0xFFBBC0CA);
    // The two body circles overlap, so the second is a layer of its own; inside the even-odd path
    // the overlap would become a hole.
    return { { 0.0f, 0.0f, 23.0f, 23.0f },
             { { EvenOdd({ Circle(7.5f, 16.0f, 5.5f), Circle(7.5f, 16.0f, 1.6f) }), grey },
               { Circle(11.0f, 12.5f, 3.6f), grey },
               { Svg("M9.5 13.5L19 4"), grey, 2.0f },
               { Svg("M17.5 2.5L20 0.5L22.5 3L20.5 5.5Z"), grey } } };
}

std::map<juce::String, Picture> MakePictures()
{
    std::map<juce::String, Picture> pictures;
    // These four give each layer a colour and so ignore the caller's; the "gear-" pictures give
    // none and take it.
    pictures["logo"] = WordMark();
    pictures["verified"] = Verified();
    pictures["defaultAvatar"] = DefaultAvatar();
    pictures["guitar"] = Guitar();
    pictures["gear-amp-cab"] = {
        { 0.0f, 0.0f, 56.0f, 56.0f },
        { { EvenOdd({ Rect(6, 5, 44, 16), Circle(15, 13, 2.5f), Circle(23, 13, 2.5f), Circle(31, 13, 2.5f),
                      Rect(6, 24, 44, 28), Circle(18, 38, 8), Circle(38, 38, 8) }) } }
    };
    // The second rectangle cuts the first into an arch that stands on the body, which begins at y
    // 32.
    pictures["gear-amp"] = { { 0.0f, 0.0f, 128.0f, 128.0f },
                             { { EvenOdd({ Rect(40, 16, 48, 16), Rect(48, 22, 32, 10), Rect(10, 32, 108, 76),
                                           Rect(20, 44, 88, 22), Circle(34, 55, 5), Circle(52, 55, 5),
                                           Circle(70, 55, 5), Circle(88, 55, 5), Rect(20, 74, 88, 24) }) } } };
    pictures["gear-cabinet"] = { { 0.0f, 0.0f, 20.0f, 20.0f },
                                 { { EvenOdd({ Rect(2, 2, 16, 16), Circle(6.5f, 6.5f, 2.5f), Circle(13.5f, 6.5f, 2.5f),
                                               Circle(6.5f, 13.5f, 2.5f), Circle(13.5f, 13.5f, 2.5f) }) } } };
    // Shapes nest three deep here: the circle of radius 7 cuts a hole in the body and the one of
    // radius 4 fills its middle again, leaving a ring-shaped gap 3 units wide.
    pictures["gear-pedal"] = {
        { 0.0f, 0.0f, 56.0f, 56.0f },
        { { EvenOdd({ Svg("M13 4h30a4 4 0 0 1 4 4v40a4 4 0 0 1-4 4H13a4 4 0 0 1-4-4V8a4 4 0 0 1 4-4Z"),
                      Circle(20, 14, 4), Circle(36, 14, 4), Circle(28, 38, 7), Circle(28, 38, 4) }) } }
    };
    pictures["gear-outboard"] = {
        { 0.0f, 0.0f, 40.0f, 40.0f },
        { { EvenOdd({ Rect(2, 12, 36, 16), Circle(9, 20, 3), Circle(17, 20, 3), Rect(24, 18, 11, 4) }) } }
    };
    pictures["gear-spaces"] = { { 0.0f, 0.0f, 20.0f, 20.0f },
                                { { Svg("M3 17V6L10 2.5L17 6V17M2 17H18M8 17V11H12V17"), std::nullopt, 1.2f } } };
    // Two orbits crossed at right angles around a dot.
    const auto orbit = [](float turn) {
        juce::Path p;
        // This ellipse is centred on (10, 10), which is also the pivot below and the dot's centre,
        // so both orbits stay around the dot.
        p.addEllipse(2.0f, 6.8f, 16.0f, 6.4f);
        p.applyTransform(juce::AffineTransform::rotation(turn, 10.0f, 10.0f));
        return p;
    };
    const float eighth = juce::MathConstants<float>::pi / 4.0f;
    pictures["gear-experimental"] = {
        { 0.0f, 0.0f, 20.0f, 20.0f },
        { { Circle(10, 10, 1.6f) }, { orbit(eighth), std::nullopt, 1.2f }, { orbit(-eighth), std::nullopt, 1.2f } }
    };
    // Strokes become outlines once, so drawing only fills.
    for (auto& [name, picture] : pictures)
        for (auto& layer : picture.layers)
            if (layer.strokeWidth > 0.0f)
            {
                juce::Path outline;
                // The width is applied before scaling, so lines thicken with the picture: the word
                // mark's 4 units become 2 pixels at half size.
                juce::PathStrokeType(layer.strokeWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
                    .createStrokedPath(outline, layer.path);
                // The path is now an outline to be filled; stroking it a second time would trace
                // its edges.
                layer.path = outline;
            }
    return pictures;
}

const Picture* Find(const char* name)
{
    // Built once, on first use, and constant from then on, so the pointers returned below stay
    // valid until the program shuts down.
    static const auto pictures = MakePictures();
    if (name == nullptr)
        return nullptr;
    const auto found = pictures.find(juce::String(name));
    return found != pictures.end() ? &found->second : nullptr;
}
}

juce::Rectangle<float> AssetBounds(const char* name)
{
    const auto* picture = Find(name);
    return picture != nullptr ? picture->viewBox : juce::Rectangle<float>();
}

void DrawAsset(juce::Graphics& g, const char* name, juce::Rectangle<float> area, juce::Colour colour)
{
    const auto* picture = Find(name);
    if (picture == nullptr || area.isEmpty())
        return;
    // Keeps the proportions: the 210 by 32 word mark in an area of 105 by 40 is drawn 105 by 16,
    // with 12 left free above and below.
    const auto fit =
        juce::RectanglePlacement(juce::RectanglePlacement::centred).getTransformToFit(picture->viewBox, area);
    for (const auto& layer : picture->layers)
    {
        g.setColour(layer.colour.value_or(colour).withAlpha(1.0f));
        g.fillPath(layer.path, fit);
    }
}

VerifiedMark::VerifiedMark()
{
    // The badge sets its own size, so an owner only has to position it.
    setSize(kSize, kSize);
    setTitle("Verified creator");
    setTooltip("Verified");
}

void VerifiedMark::paint(juce::Graphics& g)
{
    // The black does not show, since each layer of this picture has its own colour. The height
    // limits the fit: 18 / 33 makes the mark about 17.5 wide.
    DrawAsset(g, "verified", getLocalBounds().toFloat(), juce::Colours::black);
}
}
