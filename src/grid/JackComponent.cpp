/*
 * Draws one input or output jack of a block and reacts to the mouse over it, using images, colours
 * and tooltips read from the skin. ReadJackProps fills a JackProps from an XML element, and
 * SetJackProps turns its drawables into copies owned by the jack. Painting and tooltips then
 * follow the toggle state and the public flags that the grid sets, while mouse enter and exit also
 * highlight the owning block.
 */
#include "grid/JackComponent.h"
#include "grid/KvBlockComponent.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace grid
{
void ReadJackProps(const skin::SkinManager* skin, const juce::XmlElement* element, JackProps& props)
{
    // Without a skin or an element the props keep the values they came with.
    if (skin == nullptr || element == nullptr)
        return;
    const auto text = [element](const char* key) { return element->getStringAttribute(key); };
    props.jackWidth = skin::ReadSkinInt(text("jackWidth"));
    props.jackHeight = skin::ReadSkinInt(text("jackHeight"));
    props.imageX = skin::ReadSkinInt(text("imageX"));
    props.imageY = skin::ReadSkinInt(text("imageY"));
    props.tooltipNormal = text("tooltipNormal");
    props.tooltipSelected = text("tooltipSelected");
    props.tooltipMakeCable = text("tooltipMakeCable");
    props.tooltipBreakCable = text("tooltipBreakCable");
    props.colorNormal = skin::GetSkinColour(text("colorNormal"));
    props.colorToggled = skin::GetSkinColour(text("colorToggled"));
    props.colorMake = skin::GetSkinColour(text("colorMake"));
    props.colorBreak = skin::GetSkinColour(text("colorBreak"));
    props.colorOver = skin::GetSkinColour(text("colorOver"));
    props.colorOverToggled = skin::GetSkinColour(text("colorOverToggled"));
    props.radius = (float) text("radius").getDoubleValue();
    const auto drawable = [skin, &text](const char* key, const juce::Drawable*& field) {
        // An empty attribute leaves the image pointer as it was, whereas the fields above are
        // overwritten on each read.
        if (text(key).isNotEmpty())
            field = skin->GetDrawable(text(key), false);
    };
    drawable("image", props.image);
    drawable("imageMakeCable", props.imageMakeCable);
    drawable("imageBreakCable", props.imageBreakCable);
}

// The owner is held as a plain pointer and may be null, which the mouse handlers check;
// ConnectJacks refuses a jack without one.
JackComponent::JackComponent(KvBlockComponent* owner, bool isInput)
    : juce::Button("JackComponent"), m_owner(owner), m_isInput(isInput)
{
}

namespace
{
// Works on a copy because the source is const and belongs to the skin. The box keeps the source's
// size and moves only its corner: a 20 by 10 drawable with x 3 and y 4 gets the box (3, 4, 20,
// 10). A source that is null or no DrawableComposite gives an empty pointer.
std::unique_ptr<juce::Drawable> PlacedCopy(const juce::Drawable* source, int x, int y)
{
    auto* composite = dynamic_cast<const juce::DrawableComposite*>(source);
    if (composite == nullptr)
        return {};
    auto copy = composite->createCopy();
    const auto bounds = composite->getDrawableBounds();
    if (auto* placed = dynamic_cast<juce::DrawableComposite*>(copy.get()))
        placed->setBoundingBox(juce::Rectangle<float>((float) x, (float) y, bounds.getWidth(), bounds.getHeight()));
    return copy;
}
}

void JackComponent::SetJackProps(const JackProps& props)
{
    m_props = props;
    // An empty copy leaves the earlier image in place, here and for the two images below.
    if (auto copy = PlacedCopy(props.image, props.imageX, props.imageY))
        m_jackImage = std::move(copy);
    if (auto copy = PlacedCopy(props.imageMakeCable, props.imageX, props.imageY))
        m_makeImage = std::move(copy);
    if (auto copy = PlacedCopy(props.imageBreakCable, props.imageX, props.imageY))
        m_breakImage = std::move(copy);
    setTooltip(props.tooltipNormal);
}

void JackComponent::paintButton(juce::Graphics& g, bool mouseOver, bool down)
{
    if (!isEnabled())
        return;
    const juce::Drawable* image = nullptr;
    // Stays transparent when none of the states below applies, so the fill then leaves no mark.
    juce::Colour fill;
    // The order sets the priority: offered beats toggled or pressed, then hover, then shown. A
    // toggled jack that is also offered thus gets the make or break image.
    if (offered)
    {
        image = breakMode ? m_breakImage.get() : m_makeImage.get();
        fill = mouseOver ? m_props.colorOverToggled : (breakMode ? m_props.colorBreak : m_props.colorMake);
    }
    else if (getToggleState() || down)
    {
        image = m_jackImage.get();
        fill = mouseOver ? m_props.colorOverToggled : m_props.colorToggled;
    }
    else if (mouseOver)
    {
        image = m_jackImage.get();
        fill = m_props.colorOver;
    }
    else if (shown)
    {
        image = m_jackImage.get();
        fill = m_props.colorNormal;
    }
    g.setColour(fill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), m_props.radius);
    if (image != nullptr)
        image->draw(g, 1.0f);
}

void JackComponent::mouseEnter(const juce::MouseEvent& event)
{
    juce::Button::mouseEnter(event);
    // Here the toggle state comes before the offer, unlike in paintButton.
    if (getToggleState())
        setTooltip(m_props.tooltipSelected);
    else if (offered)
        setTooltip(breakMode ? m_props.tooltipBreakCable : m_props.tooltipMakeCable);
    else
        setTooltip(m_props.tooltipNormal);
    if (isEnabled() && m_owner != nullptr && !m_owner->highlighted)
    {
        m_owner->highlighted = true;
        m_owner->repaint();
    }
}

void JackComponent::mouseExit(const juce::MouseEvent& event)
{
    juce::Button::mouseExit(event);
    if (m_owner == nullptr)
        return;
    auto* listener = m_owner->listener;
    const auto r = (juce::uint32) m_owner->row;
    const auto c = (juce::uint32) m_owner->column;
    // Both jacks are asked about because the highlight belongs to the whole block: while either is
    // offered as a partner, the highlight marks the cell as a possible target and has to outlast
    // the hover.
    if (listener != nullptr && (listener->IsJackOffered(r, c, true) || listener->IsJackOffered(r, c, false)))
        return;
    if (m_owner->highlighted)
    {
        m_owner->highlighted = false;
        m_owner->repaint();
    }
}
}
