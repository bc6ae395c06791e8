#include "controls/buttons/DrawableButtonProps.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
static std::unique_ptr<juce::Drawable> SkinEntryDrawable(const skin::SkinManager& skin, const juce::String& name)
{
    if (name.contains(".svg"))
        return std::unique_ptr<juce::Drawable>(skin.GetDrawable(name, true));
    if (name.contains(".png"))
        return std::make_unique<juce::DrawableImage>(skin.GetImageNamed(name));
    return nullptr;
}

void LoadSkinDrawable(const skin::SkinManager* skin, const juce::String& value, std::unique_ptr<juce::Drawable>& target)
{
    if (skin == nullptr || value.isEmpty())
        return;
    juce::StringArray tokens;
    tokens.addTokens(value, ",;", "");
    if (tokens.isEmpty())
        return;
    auto composite = std::make_unique<juce::DrawableComposite>();
    for (const auto& token : tokens)
        if (auto part = SkinEntryDrawable(*skin, token.trim()))
            composite->addAndMakeVisible(part.release());
    composite->resetContentAreaAndBoundingBoxToFitChildren();
    target = std::move(composite);
}

int DrawableButtonStyleFromName(const juce::String& name)
{
    if (name == "ImageFitted")
        return juce::DrawableButton::ImageFitted;
    if (name == "ImageAboveTextLabel")
        return juce::DrawableButton::ImageAboveTextLabel;
    if (name == "ImageOnButtonBackground")
        return juce::DrawableButton::ImageOnButtonBackground;
    if (name == "ImageStretched")
        return juce::DrawableButton::ImageStretched;
    return juce::DrawableButton::ImageRaw;
}

void ReadDrawableButtonProps(const skin::SkinManager* skin, const juce::XmlElement* widget, DrawableButtonProps& p)
{
    p = DrawableButtonProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const WidgetSkinReader in(skin, widget);
    const std::pair<const char*, std::unique_ptr<juce::Drawable>*> images[] = {
        { "imageNormal", &p.imageNormal },     { "imageOver", &p.imageOver },     { "imageDown", &p.imageDown },
        { "imageNormalOn", &p.imageNormalOn }, { "imageOverOn", &p.imageOverOn }, { "imageDownOn", &p.imageDownOn }
    };
    for (const auto& [key, target] : images)
        LoadSkinDrawable(skin, in.Text(key), *target);
    const auto imageSize = p.imageNormal != nullptr ? p.imageNormal->getDrawableBounds() : juce::Rectangle<float>();

    if (!in.Rect("bounds", p.bounds))
        p.bounds.setPosition(in.Int("positionX"), in.Int("positionY"));
    if (p.bounds.getWidth() == 0)
        p.bounds.setWidth(juce::roundToInt(imageSize.getWidth()));
    if (p.bounds.getHeight() == 0)
        p.bounds.setHeight(juce::roundToInt(imageSize.getHeight()));

    if (in.Has("style"))
        p.style = DrawableButtonStyleFromName(in.Text("style"));
    p.tooltip = in.Text("toolTip");
    p.accessibilityLabel = in.Text("accessibilityLabel");
    p.useOpacity = in.Bool("useOpacity");
    p.opacityNormal = (float) in.Decimal("opacityNormal", 1.0);
    p.opacityDown = (float) in.Decimal("opacityDown", 1.0);
    p.opacityOver = (float) in.Decimal("opacityOver", 1.0);
}
}
