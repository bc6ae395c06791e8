#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include "transfer/PakrunButtonBuilder.h"
#include "transfer/PakrunSkinWidgets.h"
#include "transfer/pkDrawableImage.h"
#include "transfer/pkLinkButton.h"
#include "transfer/pkTextLink.h"
#include "transfer/pkUpdateNotice.h"

namespace transfer
{
namespace
{
juce::Rectangle<float> ReadBounds(const juce::XmlElement& element)
{
    juce::StringArray parts;
    parts.addTokens(element.getStringAttribute("bounds"), ",", "");
    float values[4] {};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        values[i] = parts[i].trim().getFloatValue();
    return { values[0], values[1], values[2], values[3] };
}

juce::Colour ReadColour(const juce::XmlElement& element, const char* name, juce::Colour fallback)
{
    return element.hasAttribute(name) ? skin::GetSkinColour(element.getStringAttribute(name)) : fallback;
}
}

PakrunSkinWidgets::PakrunSkinWidgets(juce::Component& window, const skin::SkinManager* skin, double& progress)
    : m_window(window), m_skin(skin), m_progress(progress)
{
}

void PakrunSkinWidgets::Build()
{
    const auto* root = m_skin != nullptr ? m_skin->GetRoot() : nullptr;
    if (root == nullptr)
        return;
    const juce::XmlElement* section = nullptr;
    for (const auto* child : root->getChildIterator())
        if (child->getTagName().equalsIgnoreCase("PakrunDialog"))
        {
            section = child;
            break;
        }
    if (section == nullptr)
        return;
    for (const auto* element : section->getChildIterator())
    {
        if (element->getTagName().equalsIgnoreCase("Widget"))
            BuildWidget(*element);
        else if (element->getTagName().equalsIgnoreCase("Style"))
            ReadStyle(*element);
    }
}

juce::Component* PakrunSkinWidgets::Find(const juce::String& name) const
{
    const auto found = m_widgetsByName.find(name);
    return found != m_widgetsByName.end() ? found->second : nullptr;
}

juce::Font PakrunSkinWidgets::WidgetFont(const juce::XmlElement& widget) const
{
    const float size =
        widget.hasAttribute("fontSize") ? static_cast<float>(widget.getDoubleAttribute("fontSize")) : 16.4f;
    if (m_skin != nullptr && widget.hasAttribute("font"))
        if (auto typeface = m_skin->GetTypeface(widget.getStringAttribute("font")))
            return juce::Font(typeface).withHeight(size);
    return juce::Font(size);
}

void PakrunSkinWidgets::BuildWidget(const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const auto type = widget.getStringAttribute("type");
    const auto bounds = ReadBounds(widget);
    std::unique_ptr<juce::Component> component;
    if (type == "drawable")
    {
        std::unique_ptr<juce::Drawable> drawable;
        if (m_skin != nullptr)
            drawable.reset(m_skin->GetDrawable(widget.getStringAttribute("svg"), true));
        if (name == "background")
        {
            m_background = std::move(drawable);
            return;
        }
        component = std::make_unique<pkDrawableImage>(std::move(drawable));
        component->setBounds(bounds.toNearestInt());
    }
    else if (type == "button")
    {
        component = BuildPakrunButtonFromWidget(m_skin, &widget);
        // The tick enables each button by its rule; until the first tick none takes a click.
        component->setEnabled(false);
    }
    else if (type == "label")
    {
        auto label = std::make_unique<juce::Label>(name, widget.getStringAttribute("text"));
        label->setFont(WidgetFont(widget));
        label->setJustificationType(widget.hasAttribute("justification")
                                        ? skin::GetSkinJustification(widget.getStringAttribute("justification"))
                                        : juce::Justification::centredLeft);
        label->setColour(juce::Label::textColourId, ReadColour(widget, "fontColor", juce::Colour(0xffaaaaaa)));
        label->setBorderSize({});
        label->setInterceptsMouseClicks(false, false);
        if (name == "labelConnected")
        {
            m_connectedColour = ReadColour(widget, "fontColor", m_connectedColour);
            m_alertColour = ReadColour(widget, "fontColorAlert", m_alertColour);
        }
        component = std::move(label);
        component->setBounds(bounds.toNearestInt());
    }
    else if (type == "editor")
    {
        auto editor = std::make_unique<juce::TextEditor>(name);
        editor->setReadOnly(true);
        editor->setCaretVisible(false);
        editor->setFont(WidgetFont(widget));
        editor->getProperties().set("pkFieldRadius", widget.getDoubleAttribute("fieldRadius", 3.0));
        editor->setTextToShowWhenEmpty(widget.getStringAttribute("emptyText"), juce::Colour(0xff5a5a5a));
        component = std::move(editor);
        component->setBounds(bounds.toNearestInt());
    }
    else if (type == "progress")
    {
        m_fieldColour = ReadColour(widget, "fieldColor", m_fieldColour);
        m_fieldRadius = static_cast<float>(widget.getDoubleAttribute("fieldRadius", m_fieldRadius));
        m_fieldBounds = bounds;
        component = std::make_unique<juce::ProgressBar>(m_progress);
        component->setName(name);
        component->setBounds(bounds.toNearestInt());
    }
    else if (type == "link")
    {
        auto link = std::make_unique<pkTextLink>(widget.getStringAttribute("text"), WidgetFont(widget),
                                                 ReadColour(widget, "fontColor", juce::Colour(0xff8c8c8c)),
                                                 ReadColour(widget, "fontColorOver", juce::Colours::white));
        link->setTooltip(widget.getStringAttribute("toolTip"));
        component = std::move(link);
        component->setBounds(bounds.toNearestInt());
    }
    else if (type == "artLink")
        component = BuildLinkButtonFromWidget(m_skin, &widget);
    else if (type == "slider")
        component = BuildDelaySlider(widget);
    else if (type == "notice")
    {
        component = std::make_unique<pkUpdateNotice>();
        component->setBounds(bounds.toNearestInt());
    }
    if (component == nullptr)
        return;
    component->setName(name);
    component->setComponentID("transfer." + name);
    if (widget.hasAttribute("accessibleName"))
        component->setTitle(widget.getStringAttribute("accessibleName"));
    m_window.addChildComponent(*component);
    component->setVisible(!widget.getBoolAttribute("hidden", false));
    m_widgetsByName[name] = component.get();
    m_widgets.push_back(std::move(component));
}

// The MIDI buffer delay: 0 to 1000 ms in steps of 10, its value shown in "labelBufDelayValue".
std::unique_ptr<juce::Component> PakrunSkinWidgets::BuildDelaySlider(const juce::XmlElement& widget)
{
    auto slider = std::make_unique<juce::Slider>(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider->setTitle("MIDI Buffer Delay");
    slider->setRange(0.0, 1000.0, 10.0);
    slider->setPopupDisplayEnabled(false, false, nullptr);
    slider->setColour(juce::Slider::backgroundColourId, ReadColour(widget, "trackColor", juce::Colour(0xff0c0c0c)));
    slider->setColour(juce::Slider::trackColourId, ReadColour(widget, "fillColor", juce::Colour(0xff2a8362)));
    slider->setColour(juce::Slider::thumbColourId, ReadColour(widget, "thumbColor", juce::Colour(0xffd2d2d2)));
    slider->setBounds(ReadBounds(widget).toNearestInt());
    auto* shown = slider.get();
    slider->onValueChange = [this, shown] {
        if (auto* value = dynamic_cast<juce::Label*>(Find("labelBufDelayValue")))
            value->setText(juce::String(juce::roundToInt(shown->getValue())) + " ms", juce::dontSendNotification);
    };
    return slider;
}

void PakrunSkinWidgets::ReadStyle(const juce::XmlElement& style)
{
    const auto name = style.getStringAttribute("name");
    if (name == "dropdownStyle")
    {
        m_disabledDropdownText = ReadColour(style, "disabledTextColor", m_disabledDropdownText);
        m_disabledDropdownAlpha =
            static_cast<float>(style.getDoubleAttribute("disabledAlpha", m_disabledDropdownAlpha));
    }
    else if (name == "footer")
    {
        m_footerText = style.getStringAttribute("text");
        m_footerColour = ReadColour(style, "fontColor", m_footerColour);
        m_footerBounds = ReadBounds(style).toNearestInt();
        m_footerFont = WidgetFont(style);
    }
    else if (name == "dropTarget")
    {
        m_dropTarget.box = ReadBounds(style).toNearestInt();
        // Absent numbers keep the frame's defaults; an absent colour draws nothing.
        m_dropTarget.colour = ReadColour(style, "color", juce::Colour());
        const auto number = [&style](const char* key, float& value) {
            value = static_cast<float>(style.getDoubleAttribute(key, value));
        };
        number("radius", m_dropTarget.radius);
        number("fillAlpha", m_dropTarget.fillAlpha);
        number("stroke", m_dropTarget.stroke);
        number("dash", m_dropTarget.dash);
        number("gap", m_dropTarget.gap);
    }
    else if (name.startsWith("circle"))
    {
        m_circles.push_back({ ReadColour(style, "color", juce::Colour(0xff3a3a3a)), ReadBounds(style) });
    }
}

void PakrunSkinWidgets::PlaceFooterLink()
{
    auto* link = Get<pkTextLink>("btnCopyright");
    if (link == nullptr)
        return;
    // The link follows the version line, whatever width the line takes in the footer's font.
    const int lineWidth = static_cast<int>(std::ceil(m_footerFont.getStringWidthFloat(m_footerText)));
    link->setBounds(m_footerBounds.getX() + lineWidth + 8, m_footerBounds.getY(), link->GetTextWidth() + 2,
                    m_footerBounds.getHeight());
}

void PakrunSkinWidgets::RepaintFooter()
{
    m_window.repaint(m_footerBounds.getIntersection(m_window.getLocalBounds()));
}

void PakrunSkinWidgets::SetCovered(const juce::Rectangle<int>& area, bool covered)
{
    if (covered)
    {
        for (const auto& widget : m_widgets)
            if (widget->isVisible() && area.contains(widget->getBounds()))
            {
                widget->setVisible(false);
                m_hiddenForCover.emplace_back(widget.get());
            }
    }
    else if (m_covered)
    {
        for (auto& widget : m_hiddenForCover)
            if (widget != nullptr)
                widget->setVisible(true);
        m_hiddenForCover.clear();
    }
    if (m_covered != covered)
    {
        m_covered = covered;
        m_window.repaint();
    }
}

void PakrunSkinWidgets::PaintBackdrop(juce::Graphics& g) const
{
    if (m_background != nullptr)
        m_background->drawWithin(g, m_window.getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    else
        g.fillAll(juce::Colour(0xff1d1d1d));
    for (const auto& circle : m_circles)
    {
        if (m_covered)
            break;
        g.setColour(circle.colour);
        g.fillEllipse(circle.bounds);
    }
    if (!m_fieldBounds.isEmpty() && !m_covered)
    {
        g.setColour(m_fieldColour);
        g.fillRoundedRectangle(m_fieldBounds, m_fieldRadius);
    }
    if (m_footerBounds.getWidth() >= 1 && m_footerBounds.getHeight() >= 1)
    {
        const auto* link = Find("btnCopyright");
        const float alpha = (link != nullptr && link->isEnabled()) ? 1.0f : 0.35f;
        g.setFont(m_footerFont);
        g.setColour(m_footerColour.withMultipliedAlpha(alpha));
        g.drawText(m_footerText, m_footerBounds, juce::Justification::centredLeft, false);
    }
}

void PakrunSkinWidgets::PaintDropTarget(juce::Graphics& g) const
{
    const auto& frame = m_dropTarget;
    if (frame.box.isEmpty())
        return;
    const auto box = frame.box.toFloat();
    g.setColour(frame.colour.withMultipliedAlpha(juce::jlimit(0.0f, 1.0f, frame.fillAlpha)));
    g.fillRoundedRectangle(box, frame.radius);
    juce::Path edge;
    const auto half = frame.stroke * 0.5f;
    edge.addRoundedRectangle(box.reduced(half), juce::jmax(0.0f, frame.radius - half));
    const float dashes[] = { frame.dash, frame.gap };
    juce::Path dashed;
    juce::PathStrokeType(frame.stroke).createDashedStroke(dashed, edge, dashes, 2);
    g.setColour(frame.colour);
    g.fillPath(dashed);
}
}
