#include "t3b/BrowserLook.h"
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"
#include <gtest/gtest.h>
#include "support/SameImage.h"

namespace t3b
{
namespace
{
constexpr juce::uint32 kUnder = 0xFFFF0000;

juce::Image Canvas(int width, int height, juce::Colour under = juce::Colour(kUnder))
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics(image).fillAll(under);
    return image;
}

// Pixels of exactly this colour in the area: the fully covered ones of a text or a shape.
int PixelsOf(const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area)
{
    int found = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            found += image.getPixelAt(x, y) == colour ? 1 : 0;
    return found;
}

// An item drawn over the menu's fill, as the menu draws it.
juce::Image Item(BrowserLookAndFeel& look, juce::Rectangle<int> area, const juce::String& text, bool highlighted,
                 const juce::Colour* colour = nullptr, bool separator = false, bool active = true, bool ticked = false,
                 bool subMenu = false, const juce::String& shortcut = {})
{
    auto image = Canvas(200, 36, browserlook::menuFill);
    juce::Graphics g(image);
    look.drawPopupMenuItem(g, area, separator, active, highlighted, ticked, subMenu, text, shortcut, nullptr, colour);
    return image;
}
}

// The thumb is its stretch of the bar, 3 pixels in on every side and never of negative size; a thumb shorter
// than a pixel draws nothing.
TEST(BrowserLook, ScrollThumbIsTheInsetStretchOfTheBar)
{
    const struct
    {
        const char* what;
        juce::Rectangle<int> bar;
        bool vertical;
        int start, size;
        std::optional<juce::Rectangle<float>> thumb;
    } cases[] = {
        { "vertical, 14 wide: an 8-pixel pill",
          { 0, 0, 14, 300 },
          true,
          40,
          100,
          juce::Rectangle<float>(3, 43, 8, 94) },
        { "horizontal", { 0, 286, 400, 14 }, false, 120, 60, juce::Rectangle<float>(123, 289, 54, 8) },
        { "a 4-pixel thumb has no height", { 0, 0, 14, 300 }, true, 10, 4, juce::Rectangle<float>(3, 13, 8, 0) },
        { "a bar narrower than the insets", { 5, 0, 4, 300 }, true, 0, 50, juce::Rectangle<float>(8, 3, 0, 44) },
        { "a 1-pixel thumb", { 0, 0, 14, 300 }, true, 0, 1, juce::Rectangle<float>(3, 3, 8, 0) },
        { "a thumb under a pixel", { 0, 0, 14, 300 }, true, 10, 0, std::nullopt },
        { "a negative thumb", { 0, 0, 14, 300 }, true, 10, -3, std::nullopt },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto thumb = browserlook::ScrollThumb(c.bar, c.vertical, c.start, c.size);
        ASSERT_EQ(thumb.has_value(), c.thumb.has_value());
        if (thumb)
        {
            EXPECT_EQ(*thumb, *c.thumb);
        }
    }
}

// An item asks for its text's width in the menu font plus 12 pixels each side and 36 high; a separator 50 x 9,
// whatever the menu's standard height.
TEST(BrowserLook, MenuItemsAskForTheirTextsWidthAndAFixedHeight)
{
    BrowserLookAndFeel look;
    const auto font = look.getPopupMenuFont();
    EXPECT_EQ(font, UiFont(Plain, 15.0f));
    EXPECT_EQ(browserlook::IdealMenuItemSize(100, false), juce::Point<int>(124, 36));
    const struct
    {
        const char* text;
        bool separator;
        int standardHeight;
        int width, height;
    } cases[] = {
        { "Newest", false, 22, TextWidth(font, "Newest") + 24, 36 },
        { "Most Downloaded", false, 50, TextWidth(font, "Most Downloaded") + 24, 36 },
        { "", false, 22, 24, 36 },
        { "", true, 22, 50, 9 },
        { "ignored", true, 60, 50, 9 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        int width = 0, height = 0;
        look.getIdealPopupMenuItemSize(c.text, c.separator, c.standardHeight, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    EXPECT_EQ(look.getPopupMenuBorderSize(), 6);
    EXPECT_EQ(look.getDefaultScrollbarWidth(), 14);
}

// The menu's own colours: a transparent window so the rounded corners show what lies behind, the palette's
// primary text, and the highlight.
TEST(BrowserLook, MenuColoursAreSetOnTheLook)
{
    BrowserLookAndFeel look;
    EXPECT_EQ(look.findColour(juce::PopupMenu::backgroundColourId).getARGB(), 0x001F1F1Fu);
    EXPECT_EQ(look.findColour(juce::PopupMenu::textColourId), colours::textPrimary);
    EXPECT_EQ(look.findColour(juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xFF2C2C2Cu);
    EXPECT_EQ(look.findColour(juce::PopupMenu::highlightedTextColourId).getARGB(), 0xFFFFFFFFu);
}

// A thumb is a grey pill without a track, the same under the mouse and while dragged; a thumb under a pixel
// draws nothing at all.
TEST(BrowserLook, ScrollBarPaintsOnlyItsThumb)
{
    BrowserLookAndFeel look;
    juce::ScrollBar bar(true);
    const auto paint = [&](int thumbSize, bool over, bool down) {
        auto image = Canvas(14, 200);
        juce::Graphics g(image);
        look.drawScrollbar(g, bar, 0, 0, 14, 200, true, 20, thumbSize, over, down);
        return image;
    };
    const auto plain = paint(100, false, false);
    EXPECT_EQ(plain.getPixelAt(7, 70).getARGB(), 0xFF3A3A3Au) << "the thumb's middle";
    EXPECT_EQ(plain.getPixelAt(7, 10).getARGB(), kUnder) << "no track above the thumb";
    EXPECT_EQ(plain.getPixelAt(7, 150).getARGB(), kUnder) << "no track below it";
    EXPECT_EQ(plain.getPixelAt(1, 70).getARGB(), kUnder) << "3 pixels in from the bar's side";
    EXPECT_EQ(plain.getPixelAt(12, 70).getARGB(), kUnder);
    EXPECT_EQ(PixelsOf(plain, juce::Colour(0xFF3A3A3A), { 0, 23, 14, 1 }), 0) << "its ends are rounded";
    EXPECT_TRUE(testsupport::SameImage(paint(100, true, false), plain)) << "under the mouse";
    EXPECT_TRUE(testsupport::SameImage(paint(100, true, true), plain)) << "dragged";
    EXPECT_TRUE(testsupport::SameImage(paint(0, false, false), Canvas(14, 200))) << "no thumb";
}

// The menu's background: a dark rounded fill with a lighter one-pixel outline, its corners left as they were.
TEST(BrowserLook, MenuBackgroundIsARoundedDarkPanel)
{
    BrowserLookAndFeel look;
    auto image = Canvas(200, 120);
    {
        juce::Graphics g(image);
        look.drawPopupMenuBackground(g, 200, 120);
    }
    EXPECT_EQ(image.getPixelAt(100, 60).getARGB(), 0xFF1F1F1Fu);
    EXPECT_EQ(image.getPixelAt(100, 0).getARGB(), 0xFF333333u) << "the outline along the top";
    EXPECT_EQ(image.getPixelAt(0, 60).getARGB(), 0xFF333333u) << "and the left side";
    EXPECT_EQ(image.getPixelAt(0, 0).getARGB(), kUnder) << "a rounded corner shows what is behind";
    EXPECT_EQ(image.getPixelAt(199, 119).getARGB(), kUnder);
}

// Items: the highlight is a rounded fill, the text is the palette's primary or the item's own colour even when
// highlighted, ticks, disabled states, sub-menu arrows and shortcuts draw nothing, a separator is one line across
// the middle, and a long text ends inside its item.
TEST(BrowserLook, MenuItemsDrawTheirTextAndHighlightOnly)
{
    BrowserLookAndFeel look;
    const juce::Rectangle<int> area(0, 0, 200, 36);
    const auto plain = Item(look, area, "Newest", false);
    EXPECT_GT(PixelsOf(plain, colours::textPrimary, { 12, 0, 60, 36 }), 10) << "the text";
    EXPECT_EQ(PixelsOf(plain, colours::textPrimary, { 0, 0, 12, 36 }), 0) << "12 pixels in from the left";
    EXPECT_EQ(plain.getPixelAt(150, 18), browserlook::menuFill) << "no highlight";

    const auto highlighted = Item(look, area, "Newest", true);
    EXPECT_EQ(highlighted.getPixelAt(150, 18).getARGB(), 0xFF2C2C2Cu);
    EXPECT_NE(highlighted.getPixelAt(0, 0).getARGB(), 0xFF2C2C2Cu) << "its corners are rounded";
    EXPECT_GT(PixelsOf(highlighted, colours::textPrimary, { 12, 0, 60, 36 }), 10) << "the text keeps its colour";
    EXPECT_EQ(PixelsOf(highlighted, juce::Colours::white, area), 0) << "not the highlighted text colour";

    const juce::Colour logOut(0xFFFF8A8A);
    const auto coloured = Item(look, area, "Log Out", true, &logOut);
    EXPECT_GT(PixelsOf(coloured, logOut, { 12, 0, 60, 36 }), 10);
    EXPECT_EQ(PixelsOf(coloured, colours::textPrimary, area), 0);

    const auto marked = Item(look, area, "Newest", false, nullptr, false, false, true, true, "Ctrl+N");
    EXPECT_TRUE(testsupport::SameImage(marked, plain)) << "disabled, ticked, with a sub-menu and a shortcut";

    const auto separator = Item(look, area, "", false, nullptr, true);
    EXPECT_EQ(PixelsOf(separator, juce::Colour(0xFF2E2E2E), { 0, 18, 200, 1 }), 200) << "the line at the middle";
    EXPECT_EQ(PixelsOf(separator, browserlook::menuFill, area), 200 * 35) << "nothing else";
    EXPECT_TRUE(testsupport::SameImage(Item(look, area, "", true, nullptr, true), separator)) << "highlighted alike";

    const auto cut = Item(look, { 0, 0, 90, 36 }, "A sort choice far longer than its item", false);
    EXPECT_EQ(PixelsOf(cut, browserlook::menuFill, { 90, 0, 110, 36 }), 110 * 36) << "nothing past the item";
    EXPECT_GT(PixelsOf(cut, colours::textPrimary, { 12, 0, 78, 36 }), 10);
}
}

namespace t3b
{
// A real sort-like menu shown inside a component: its items are 36 pixels high between 6-pixel borders, on the
// look's fill, their texts in the primary colour.
TEST(BrowserLook, AMenuShownInsideItsParentIsDrawnByTheLook)
{
    BrowserLookAndFeel look;
    juce::Component parent;
    parent.setLookAndFeel(&look);
    parent.setBounds(0, 0, 400, 400);
    juce::PopupMenu menu;
    menu.setLookAndFeel(&look);
    for (const char* text : { "Best Match", "Newest", "Oldest" })
        menu.addItem(menu.getNumItems() + 1, text, true, menu.getNumItems() == 1);
    int chosen = -1;
    menu.showMenuAsync(juce::PopupMenu::Options()
                           .withParentComponent(&parent)
                           .withTargetScreenArea(parent.localAreaToGlobal(juce::Rectangle<int>(50, 40, 230, 1)))
                           .withMinimumWidth(230),
                       [&](int id) { chosen = id; });
    juce::Component* window = nullptr;
    const auto endAt = juce::Time::getMillisecondCounter() + 60000;
    while ((window = parent.getNumChildComponents() > 0 ? parent.getChildComponent(0) : nullptr) == nullptr
           && juce::Time::getMillisecondCounter() < endAt)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getHeight(), 2 * 6 + 3 * 36);
    const auto picture = parent.createComponentSnapshot(parent.getLocalBounds(), true, 1.0f);
    const auto area = window->getBounds();
    // Inside the menu's border (its edge is JUCE's frame over the outline, and without a compositor its corners
    // are the opaque window's own).
    auto items = area.reduced(6);
    EXPECT_EQ(picture.getPixelAt(items.getX() + 2, items.getY() + 18).getARGB(), 0xFF1F1F1Fu) << "the fill";
    EXPECT_GT(PixelsOf(picture, colours::textPrimary, items.removeFromTop(36)), 30) << "the first item's text";
    EXPECT_GT(PixelsOf(picture, colours::textPrimary, items.removeFromTop(36)), 30) << "the ticked second item's";
    EXPECT_EQ(PixelsOf(picture, juce::Colours::white, area.reduced(6)), 0) << "no text in another colour";
    juce::PopupMenu::dismissAllActiveMenus();
    const auto closeBy = juce::Time::getMillisecondCounter() + 60000;
    while (chosen < 0 && juce::Time::getMillisecondCounter() < closeBy)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    EXPECT_EQ(chosen, 0);
    parent.setLookAndFeel(nullptr);
}
}

namespace t3b
{
// A link as the service writes it may carry blanks around it: it opens without them, its letter case kept;
// anything that is not a web address opens nothing.
TEST(BrowserLook, LinksOpenTrimmedAndOnlyWebAddresses)
{
    app::RecordingLauncher launcher;
    OpenLink(&launcher, "  HTTPS://Tone.Example/Ana \n");
    OpenLink(&launcher, "\thttp://tone.example/x ");
    for (const char* other : { "", "   ", "ftp://tone.example/x", "mailto:ana@tone.example", "tone.example/x" })
        OpenLink(&launcher, other);
    OpenLink(nullptr, "https://tone.example/none");
    EXPECT_EQ(launcher.opened, juce::StringArray("HTTPS://Tone.Example/Ana", "http://tone.example/x"));
}
}
