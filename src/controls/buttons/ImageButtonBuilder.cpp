#include "controls/buttons/ImageButtonBuilder.h"
#include "controls/WidgetSkinReader.h"
#include "skin/SkinValues.h"

namespace controls
{
static juce::DrawableButton::ButtonStyle ImageButtonStyle(const WidgetSkinReader& in)
{
    if (!in.Has("style"))
        return juce::DrawableButton::ImageStretched;
    return (juce::DrawableButton::ButtonStyle) DrawableButtonStyleFromName(in.Text("style"));
}

static std::unique_ptr<juce::Drawable> SkinImageDrawable(const skin::SkinManager& skin, const juce::String& name)
{
    if (name.isEmpty())
        return nullptr;
    return std::make_unique<juce::DrawableImage>(skin.GetImageNamed(name));
}

static void AttachCaption(const skin::SkinManager& skin, const WidgetSkinReader& in, juce::Rectangle<int> area,
                          LUMDrawableButton& button)
{
    const auto colour = skin::GetSkinColour(in.Text("labelFontColor"));
    auto over = colour, down = colour;
    in.Colour("labelFontColorOver", over);
    in.Colour("labelFontColorDown", down);
    const auto typeface = skin.GetTypeface(in.Text("labelFont"));
    auto font = typeface != nullptr ? juce::Font(typeface) : juce::Font();
    const auto fontSize = (float) in.Decimal("labelFontSize");
    font.setHeight(fontSize);

    if (button.captionLabel == nullptr)
    {
        button.captionLabel = std::make_unique<juce::Label>("label", juce::String());
        button.captionLabel->setInterceptsMouseClicks(false, false);
        button.captionLabel->setAlwaysOnTop(true);
        button.addAndMakeVisible(*button.captionLabel);
    }
    if (area.getWidth() == 0)
        area.setWidth(button.getWidth());
    if (area.getHeight() == 0)
        area.setHeight(button.getHeight());
    button.captionLabel->setBounds(area);
    button.captionArea = area;
    button.captionFontSize = fontSize;
    button.captionLabel->setFont(font);
    button.captionLabel->setJustificationType(juce::Justification(in.Justification("labelTextJustify")));
    button.captionLabel->setColour(juce::Label::textColourId, colour);
    button.captionNormal = colour;
    button.captionOver = over;
    button.captionDown = down;
    button.repaint();
}

std::unique_ptr<LUMDrawableButton> BuildImageButtonFromWidget(const skin::SkinManager* skin,
                                                              const juce::XmlElement* widget,
                                                              const juce::String& componentName,
                                                              juce::Button::Listener* listener, bool rightClick)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    const WidgetSkinReader in(skin, widget);
    const char* const keys[] = { "upImage",   "overImage",   "downImage",   "disabledImage",
                                 "upImageOn", "overImageOn", "downImageOn", "disabledImageOn" };
    std::unique_ptr<juce::Drawable> images[8];
    for (int i = 0; i < 8; ++i)
        images[i] = SkinImageDrawable(*skin, in.Text(keys[i]));

    auto button = std::make_unique<LUMDrawableButton>(componentName, ImageButtonStyle(in));
    button->setImages(images[0].get(), images[1].get(), images[2].get(), images[3].get(), images[4].get(),
                      images[5].get(), images[6].get(), images[7].get());
    if (in.Has("toolTip"))
        button->setTooltip(in.Text("toolTip"));

    auto bounds = in.BoundsOrPosition();
    const auto up = in.Has("upImage") ? skin->GetImageNamed(in.Text("upImage")) : juce::Image();
    if (bounds.getWidth() == 0)
        bounds.setWidth(up.getWidth());
    if (bounds.getHeight() == 0)
        bounds.setHeight(up.getHeight());
    button->setBounds(bounds);
    if (listener != nullptr)
        button->addListener(listener);

    juce::Rectangle<int> captionArea;
    if (in.Rect("labelTextRect", captionArea))
        AttachCaption(*skin, in, captionArea, *button);
    button->leftClickEnabled = true;
    button->rightClickEnabled = rightClick;
    return button;
}

skin::LumLookAndFeel::ImageButtonBuilder TitlebarImageButtonBuilder()
{
    return [](const skin::SkinManager& skin, const juce::XmlElement& widget,
              const juce::String& componentName) -> std::unique_ptr<juce::Button> {
        return BuildImageButtonFromWidget(&skin, &widget, componentName, nullptr, false);
    };
}
}
