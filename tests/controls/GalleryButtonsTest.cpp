/*
 * Builds button, slider, knob, drop-down and splitter widgets from the elements of a gallery skin,
 * puts them on one plain component and compares a snapshot with the expected colours. Widgets are
 * either read from their element or set up in code and merely placed at its bounds. Each test
 * first adds all its widgets, noting their areas, and renders afterwards. It then samples single
 * points inside the widgets and checks that nothing was painted outside the noted areas. An area
 * that is not noted would therefore count as stray paint.
 */
#include "GallerySection.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "controls/buttons/LUMCheckBox.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/buttons/LUMToggleButton.h"
#include "controls/buttons/RectTextButtonBuilder.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/layout/LUMWindowSplitter.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace gallerytest;

namespace
{
// What the owners of the code-configured widgets choose.
const char* const kToggleOnImage = "png/dialog/ok-down.png";
const char* const kToggleOffImage = "png/dialog/ok-up.png";
// The colours set in code are opaque and differ from each other, so a sampled pixel shows which
// widget painted it.
const juce::Colour kKnobBackground(0xff8fa3b8);
const juce::Colour kSliderFill(0xff5cc98a);
const juce::Colour kDropDownFill(0xff2f5d86);

// Owns the skin, the parent component and the widgets for one test, and offers helpers that look
// up elements, place widgets and read expected colours from images.
struct Gallery : ::testing::Test
{
    void SetUp() override
    {
        // Leaves the tests out where no display is set. The skip returns from SetUp at once, so
        // the parent gets no bounds, and the test body is not run.
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display";
        ASSERT_NE(gallery.section, nullptr);
        owner.setBounds(gallery.Area());
    }
    const juce::XmlElement& Widget(const juce::String& name) const { return gallery.Widget(name); }
    // Takes over a widget, makes it a visible child and returns a reference for further setup. A
    // JUCE parent does not own its children, so the array has to keep the widget alive; the
    // reference is valid for the rest of the test.
    template <typename T>
    T& Adopt(std::unique_ptr<T> widget)
    {
        auto& ref = *widget;
        owner.addAndMakeVisible(ref);
        widgets.add(widget.release());
        return ref;
    }
    // A code-configured widget made from args, placed at the bounds of its gallery element.
    template <typename T, typename... Args>
    T& Place(const juce::String& name, Args&... args)
    {
        auto& widget = Adopt(std::make_unique<T>(args...));
        widget.setBounds(BoundsOf(Widget(name)));
        placed.add(widget.getBounds());
        return widget;
    }
    // Expects the widget at the bounds the skin gives it; the area is left out of the blank-area check.
    void ExpectAt(const juce::Component& widget, juce::Rectangle<int> bounds, const juce::String& what)
    {
        EXPECT_EQ(widget.getBounds(), bounds) << what;
        placed.add(bounds);
    }
    // The bounds of an element that gives only its position and takes its size from an image.
    juce::Rectangle<int> SizedByImage(const juce::String& name, const char* imageKey) const
    {
        const auto& w = Widget(name);
        const auto image = gallery.skin.GetImageNamed(w.getStringAttribute(imageKey));
        return BoundsOf(w).withSize(image.getWidth(), image.getHeight());
    }
    // Taking the expected colour from the image itself keeps the tests correct when the picture
    // changes, as long as it is drawn unscaled and its centre is opaque.
    juce::uint32 ImageCentre(const juce::Image& image) const
    {
        return image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2).getARGB();
    }
    juce::uint32 ImageCentre(const juce::String& name, const char* imageKey) const
    {
        return ImageCentre(gallery.skin.GetImageNamed(Widget(name).getStringAttribute(imageKey)));
    }
    // A "shape" or "label" element of the rect text button.
    const juce::XmlElement& RectPart(const char* tag) const
    {
        const auto* part = Widget("rect").getChildByName(tag);
        EXPECT_NE(part, nullptr) << "the rect text button has no " << tag;
        return part != nullptr ? *part : Widget("rect");
    }
    // The image has the parent's own coordinates, so widget bounds can be used as pixel positions
    // without conversion.
    juce::Image Render() { return owner.createComponentSnapshot(owner.getLocalBounds(), false); }

    // Members are destroyed from the last to the first. The widgets go before their parent, the
    // prompts and the skin, so nothing they may still refer to disappears ahead of them. New
    // members that widgets use belong above the array.
    GallerySection gallery;
    // The menus of the widgets, which never open here.
    app::ScriptedUiPrompts prompts;
    juce::Component owner;
    juce::OwnedArray<juce::Component> widgets;
    juce::Array<juce::Rectangle<int>> placed;
};
}

TEST_F(Gallery, PaintedButtonInEveryState)
{
    // One button for each row. The expected colour is named by its attribute and looked up in the
    // same element, so the skin's colours can change without a change here.
    struct Case
    {
        const char* name;
        juce::Button::ButtonState state;
        bool on;
        const char* fillKey; // the colour seen inside the border
    };
    // A button that is switched on uses the down fill at rest, but the over fill while the pointer
    // is on it. Two rows have the same pressed state and yet expect different fills, which can
    // only come from their elements.
    const Case cases[] = {
        { "pb-normal", juce::Button::buttonNormal, false, "fillNormalColor1" },
        { "pb-over", juce::Button::buttonOver, false, "fillOverColor1" },
        { "pb-down", juce::Button::buttonDown, false, "fillDownColor1" },
        { "pb-on", juce::Button::buttonNormal, true, "fillDownColor1" },
        { "pb-on-over", juce::Button::buttonOver, true, "fillOverColor1" },
        { "pb-held", juce::Button::buttonDown, false, "fillPressedColor" },
        { "pb-opacity", juce::Button::buttonNormal, false, "borderNormalColor" }, // the fill is invisible
        { "pb-alpha-on", juce::Button::buttonNormal, false, "fillNormalColor1" },
    };
    for (const auto& c : cases)
    {
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(&gallery.skin, &Widget(c.name), props);
        auto& b = Adopt(CreatePaintedButton(props));
        b.setToggleState(c.on, juce::dontSendNotification);
        b.setState(c.state);
        if (props.useAlpha)
        {
            // Switching off and on again runs through the disabled alpha, so a value that stuck
            // would change the sampled colours.
            b.setEnabled(false); // the enabled alpha applies again when it comes back
            b.setEnabled(true);
        }
        ExpectAt(b, BoundsOf(Widget(c.name)), c.name);
    }
    const auto image = Render();
    std::vector<Sample> samples;
    for (const auto& c : cases)
    {
        const auto& w = Widget(c.name);
        const auto bounds = BoundsOf(w);
        samples.push_back({ bounds.getCentre(), ColourOf(w, c.fillKey), juce::String(c.name) + " fill" });
        // One pixel in from the corner lies on the border, while the centre shows the fill. Two
        // points for each button are enough to tell the two apart.
        samples.push_back({ bounds.getTopLeft() + juce::Point<int>(1, 1), ColourOf(w, "borderNormalColor"),
                            juce::String(c.name) + " border" });
    }
    ExpectSamples(image, samples);
    ExpectNothingOutside(image, placed); // nothing between the buttons
}

TEST_F(Gallery, EachWidgetAtItsSkinBounds)
{
    auto& skin = gallery.skin;
    auto& image = Adopt(controls::BuildImageButtonFromWidget(&skin, &Widget("image"), "image", nullptr, false));
    auto& imageOver =
        Adopt(controls::BuildImageButtonFromWidget(&skin, &Widget("image-over"), "image-over", nullptr, false));
    // The state is set before rendering, so this button shows its over image while the one above
    // shows its up image.
    imageOver.setState(juce::Button::buttonOver);
    controls::DrawableButtonProps pictureProps;
    controls::ReadDrawableButtonProps(&skin, &Widget("picture"), pictureProps);
    auto& picture = Adopt(CreateDrawableButton(pictureProps));
    controls::CheckBoxProps checkProps;
    controls::ReadCheckBoxProps(&skin, &Widget("check"), checkProps);
    auto& check = Adopt(controls::CreateCheckBox(checkProps));
    auto& rect = Adopt(controls::BuildRectTextButtonFromWidget(&skin, &Widget("rect")));
    auto& splitter = Adopt(controls::BuildWindowSplitterFromWidget(&Widget("splitter")));
    splitter.SetPosition(false, 0.0);

    // The widgets that their owners configure in code.
    auto& toggle = Place<LUMToggleButton>("toggle");
    // The area is local to the widget, so it can be set only after Place has given the toggle its
    // size.
    toggle.imageArea = toggle.getLocalBounds();
    toggle.onImage = skin.GetImageNamed(kToggleOnImage);
    toggle.offImage = skin.GetImageNamed(kToggleOffImage);
    toggle.SetValue(1, 0, {});
    auto& knob = Place<LUMRotaryKnob>("knob");
    knob.face.backgroundColour = kKnobBackground;
    auto& slider = Place<LUMSliderComponent>("slider");
    slider.fillRect = slider.getLocalBounds().toFloat();
    slider.fillColour = kSliderFill;
    slider.fillCornerSize = 0.0f;
    // At half of the range the bar should cover the lower half of the slider, and the two slider
    // samples below rely on that.
    slider.SetValue(0.5f);
    auto& dropDown = Place<LUMPaintedDropDown>("dropDown", prompts);
    // As with the toggle, the panel needs the final size of the widget and is set after placing.
    dropDown.panel.bounds = dropDown.getLocalBounds().toFloat();
    dropDown.panel.fillColor = kDropDownFill;

    ExpectAt(image, SizedByImage("image", "upImage"), "image button");
    ExpectAt(imageOver, SizedByImage("image-over", "upImage"), "image button, over");
    ExpectAt(picture, SizedByImage("picture", "imageNormal"), "drawable button");
    ExpectAt(check, BoundsOf(Widget("check")), "check box");
    ExpectAt(rect, BoundsOf(Widget("rect")), "rect text button");
    // The splitter takes its position from windowBounds but its size from the separate width and
    // height attributes.
    const auto& split = Widget("splitter");
    ExpectAt(splitter,
             juce::Rectangle<int>::fromString(split.getStringAttribute("windowBounds"))
                 .withSize(split.getIntAttribute("width"), split.getIntAttribute("height")),
             "splitter");

    // The tick is drawn only when the box is on, so this has to come before the snapshot.
    check.setToggleState(true, juce::dontSendNotification);
    const auto snapshot = Render();
    const auto checkAt = check.getPosition(), rectAt = rect.getPosition(), splitAt = splitter.getPosition();
    // Points near a corner hit a background or fill, and centres hit a picture or dot. For the
    // check box, 4, 5 lies in the fill beside the tick, and 9, 9 on the tick itself. The slider is
    // sampled at 5/6 and 1/6 of its height, clearly below and above the middle where its bar ends;
    // the upper point must be fully transparent.
    ExpectSamples(
        snapshot,
        {
            { image.getBounds().getCentre(), ImageCentre("image", "upImage"), "image button, up image" },
            { imageOver.getBounds().getCentre(), ImageCentre("image-over", "overImage"), "image button, over image" },
            { picture.getBounds().getCentre(), ImageCentre("picture", "imageNormal"), "drawable button's picture" },
            { checkAt + juce::Point<int>(4, 5), ColourOf(Widget("check"), "buttonColor"), "check box fill" },
            { checkAt + juce::Point<int>(2 + 7, 3 + 6), ColourOf(Widget("check"), "tickColor"), "check box tick" },
            { rectAt + juce::Point<int>(4, rect.getHeight() / 2), ColourOf(RectPart("shape"), "color"),
              "rect text button shape" },
            { toggle.getBounds().getCentre(), ImageCentre(toggle.onImage), "toggle shows its on image" },
            { knob.getBounds().getCentre(), kKnobBackground.getARGB(), "knob background" },
            // The bar rises from the bottom, as the handle rises with the value.
            { PointIn(slider.getBounds(), 0.5f, 5.0f / 6.0f), kSliderFill.getARGB(), "slider bar below its value" },
            { PointIn(slider.getBounds(), 0.5f, 1.0f / 6.0f), 0u, "slider bar ends at its value" },
            { dropDown.getBounds().getCentre(), kDropDownFill.getARGB(), "drop-down panel" },
            { splitAt + juce::Point<int>(5, 2), ColourOf(split, "clrBackground"), "splitter background" },
            { splitter.getBounds().getCentre(), ColourOf(split, "clrCenterDot"), "splitter dot" },
        });
    ExpectNothingOutside(snapshot, placed);

    // The caption is read from the label element, so the name and the title that assistive tools
    // see must both follow the text that is painted.
    const auto caption = RectPart("label").getStringAttribute("text");
    EXPECT_EQ(rect.getName(), caption) << "the painted label names the button";
    EXPECT_EQ(rect.getTitle(), caption);
}
