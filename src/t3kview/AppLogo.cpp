/*
 * Walks the skin's widget tree for the logo and turns the match into a drawable and a size,
 * returning an empty logo as soon as a step finds nothing.
 */
#include "t3kview/AppLogo.h"
#include "app/GuardedXml.h"
#include "skin/SkinManager.h"
#include "skin/lookandfeel/LookValueReaders.h"

namespace t3kview
{
namespace
{
// Tests each child before that child's own descendants, and does not test the parent itself. The
// result points into the parent's tree and is valid only as long as that tree.
const juce::XmlElement* FindLogoWidget(const juce::XmlElement& parent)
{
    for (const auto* child : parent.getChildIterator())
    {
        if (app::HasTag(*child, "Widget", app::TagCase::ignored) && child->getStringAttribute("name") == "labelLogo"
            && child->hasAttribute("backgroundSvg"))
            return child;
        if (const auto* found = FindLogoWidget(*child))
            return found;
    }
    return nullptr;
}
}

AppLogo LoadAppLogo(const skin::SkinManager* skin)
{
    AppLogo logo;
    if (skin == nullptr || skin->GetRoot() == nullptr)
        return logo;
    const auto* widget = FindLogoWidget(*skin->GetRoot());
    if (widget == nullptr)
        return logo;
    // The logo takes ownership of the drawable here.
    logo.drawable.reset(skin->GetDrawable(widget->getStringAttribute("backgroundSvg"), true));
    const auto bounds = skin::LookValueReader(*skin, *widget).Bounds("bounds");
    logo.size = { bounds.getWidth(), bounds.getHeight() };
    return logo;
}
}
