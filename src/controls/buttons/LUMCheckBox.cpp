#include "controls/buttons/LUMCheckBox.h"
#include "controls/PanelProps.h"
#include "controls/WidgetSkinReader.h"

LUMCheckBox::LUMCheckBox(const juce::String& buttonText, const controls::CheckBoxProps& p)
    : juce::ToggleButton(buttonText), props(p)
{
    setWantsKeyboardFocus(true);
}

void LUMCheckBox::LayoutText(juce::Rectangle<float>& tickBox, juce::Rectangle<int>& textArea) const
{
    const auto fs = (float) props.fontSize;
    const auto font = props.font.withHeight(fs);
    const auto label = getButtonText();
    const int tw = label.isEmpty() ? 0 : (int) std::ceil(font.getStringWidthFloat(label + "   "));
    const auto b = props.squareTickBox ? fs : fs * 1.1f;
    const auto W = (float) getWidth(), H = (float) getHeight();
    int start = 0;
    float boxX = W - b - 2.0f;
    if (props.leftTickBox)
    {
        boxX = props.squareTickBox ? 2.0f : 4.0f;
        start = (int) (b + (props.squareTickBox ? 8.0f : 5.0f));
    }
    tickBox = { boxX, (H - b) * 0.5f, b, b };
    textArea = { start, 0, tw, getHeight() };
}

void LUMCheckBox::FitWidth()
{
    juce::Rectangle<float> tickBox;
    juce::Rectangle<int> textArea;
    LayoutText(tickBox, textArea);
    setSize(textArea.getWidth() + juce::roundToInt(tickBox.getWidth()), getHeight());
}

void LUMCheckBox::SetDisabledOpacity(float opacity)
{
    if (opacity == props.disabledOpacity)
        return;
    props.disabledOpacity = opacity;
    repaint();
}

void LUMCheckBox::PaintSquareTickBox(juce::Graphics& g, juce::Rectangle<float> box, bool highlighted, bool down)
{
    const bool enabled = isEnabled();
    controls::PanelProps panel;
    panel.radius = 2.0f;
    panel.bounds = box;
    panel.fillColor = findColour(juce::TextButton::buttonColourId);
    if (!enabled)
        panel.fillColor = panel.fillColor.withAlpha((juce::uint8) 0x99);
    panel.strokeColor = findColour(textColourId);
    panel.stroke = !enabled ? 0.3f : (highlighted || down) ? 1.1f : 0.5f;
    controls::PaintSkinPanel(g, panel);
    if (!getToggleState())
        return;
    juce::Path tick;
    tick.startNewSubPath(1.5f, 3.0f);
    tick.lineTo(3.0f, 7.0f);
    tick.lineTo(7.0f, 1.0f);
    tick.applyTransform(
        juce::AffineTransform::scale(box.getWidth() / 9.0f, box.getHeight() / 9.0f).translated(box.getX(), box.getY()));
    g.setColour(findColour(enabled ? tickColourId : tickDisabledColourId));
    g.strokePath(tick, juce::PathStrokeType(2.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void LUMCheckBox::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    if (hasKeyboardFocus(true))
    {
        g.setColour(findColour(juce::TextEditor::focusedOutlineColourId));
        g.drawRect(getLocalBounds(), 1);
    }
    juce::Rectangle<float> tickBox;
    juce::Rectangle<int> textArea;
    LayoutText(tickBox, textArea);
    if (props.squareTickBox)
        PaintSquareTickBox(g, tickBox, highlighted, down);
    else
        getLookAndFeel().drawTickBox(g, *this, tickBox.getX(), tickBox.getY(), tickBox.getWidth(), tickBox.getHeight(),
                                     getToggleState(), isEnabled(), highlighted, down);

    auto colour = findColour(textColourId);
    if (!isEnabled())
        colour = colour.withAlpha(props.disabledOpacity);
    g.setColour(colour);
    g.setFont(props.font.withHeight((float) props.fontSize));
    g.drawFittedText(getButtonText(), textArea, juce::Justification(props.textJustify), props.maxLines, 1.0f);
}

namespace controls
{
static void FillColours(LUMCheckBox& box, const CheckBoxProps& p)
{
    box.setColour(juce::ToggleButton::textColourId, p.textColor);
    box.setColour(juce::ToggleButton::tickColourId, p.tickColor);
    box.setColour(juce::ToggleButton::tickDisabledColourId, p.tickDisabledColor);
    box.setColour(juce::TextEditor::focusedOutlineColourId, p.focusedOutlineColor);
    box.setColour(juce::TextButton::buttonColourId, p.buttonColor);
}

std::unique_ptr<LUMCheckBox> CreateCheckBox(const CheckBoxProps& p)
{
    auto box = std::make_unique<LUMCheckBox>(p.text, p);
    box->setBounds(p.bounds);
    if (box->getWidth() == 0)
        box->FitWidth();
    FillColours(*box, p);
    box->setTooltip(p.toolTip);
    return box;
}

std::unique_ptr<LUMCheckBox> BuildCheckBoxFromWidget(const skin::SkinManager* skin, const juce::XmlElement* widget)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    const WidgetSkinReader in(skin, widget);
    CheckBoxProps p;
    const auto typeface = skin->GetTypeface(in.Text("font"));
    p.font = typeface != nullptr ? juce::Font(typeface) : juce::Font();
    p.fontSize = in.Int("fontSize");
    const auto text = in.Text("text");
    auto box = std::make_unique<LUMCheckBox>(text, p);
    box->setName(text);
    box->setBounds(in.BoundsOrPosition());
    box->SetDisabledOpacity((float) in.Decimal("disabledOpacity", 0.5));
    FillColours(*box, p);
    // Skins name the text's colour either way.
    const std::pair<const char*, int> colours[] = { { "fontColor", juce::ToggleButton::textColourId },
                                                    { "textColor", juce::ToggleButton::textColourId },
                                                    { "focusedOutlineColor", juce::TextEditor::focusedOutlineColourId },
                                                    { "buttonColor", juce::TextButton::buttonColourId },
                                                    { "tickColor", juce::ToggleButton::tickColourId },
                                                    { "tickDisabledColor", juce::ToggleButton::tickDisabledColourId } };
    for (const auto& [key, id] : colours)
    {
        juce::Colour c;
        if (in.Colour(key, c))
            box->setColour(id, c);
    }
    return box;
}
}
