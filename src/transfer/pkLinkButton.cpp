#include "transfer/pkLinkButton.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace transfer
{
pkLinkButton::pkLinkButton(const juce::String& name, const juce::Drawable* art, juce::Colour colour,
                           juce::Colour overColour, int hitMargin)
    : juce::Button(name), m_hitMargin(hitMargin)
{
    if (art != nullptr)
    {
        m_normal = art->createCopy();
        m_over = art->createCopy();
        m_over->replaceColour(colour, overColour);
    }
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus(false);
}

void pkLinkButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto* art = (highlighted || down) && isEnabled() ? m_over.get() : m_normal.get();
    if (art == nullptr)
        return;
    const juce::Rectangle<float> box(0.0f, static_cast<float>(m_hitMargin),
                                     static_cast<float>(juce::jmax(0, getWidth())),
                                     static_cast<float>(juce::jmax(0, getHeight() - 2 * m_hitMargin)));
    art->drawWithin(g, box, juce::RectanglePlacement::stretchToFit, isEnabled() ? 1.0f : 0.35f);
}

std::unique_ptr<pkLinkButton> BuildLinkButtonFromWidget(const skin::SkinManager* skin, const juce::XmlElement* widget)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    const auto* art = skin->GetDrawable(widget->getStringAttribute("image"), false);
    const auto colour = skin::GetSkinColour(widget->getStringAttribute("color"));
    const auto overColour = skin::GetSkinColour(widget->getStringAttribute("colorOver"));
    const int margin = widget->getStringAttribute("hitMargin").getIntValue();
    auto link = std::make_unique<pkLinkButton>(widget->getStringAttribute("name"), art, colour, overColour, margin);
    const auto box = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
    link->setBounds(box.getX(), box.getY() - margin, juce::jmax(0, box.getWidth()),
                    juce::jmax(0, box.getHeight() + 2 * margin));
    const auto label = widget->getStringAttribute("accessibilityLabel");
    link->setTitle(label);
    link->setDescription(label);
    return link;
}
}
