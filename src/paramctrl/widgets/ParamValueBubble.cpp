/*
 * Shows a small bubble with a knob's value above that knob, styled by a skin element. The element
 * is read into a record, and the bubble copies what it needs from that record. ShowForKnob places
 * and fills the bubble and then asks for visibility, which takes effect after a short delay. Later
 * replies from the device replace the text if they belong to the parameter shown last.
 */
#include "paramctrl/widgets/ParamValueBubble.h"
#include "controls/ParamBinding.h"
#include "skin/SkinValues.h"

namespace paramctrl
{
namespace
{
juce::Font SkinFont(const skin::SkinManager& skin, const juce::String& name)
{
    // An empty name or an unknown typeface falls through to the default font.
    if (name.isNotEmpty())
        if (auto typeface = skin.GetTypeface(name))
            return juce::Font(typeface);
    return {};
}
}

void ReadParamValueBubbleProps(const skin::SkinManager* skin, const juce::XmlElement* element, SkinFontSet& record)
{
    // The record is reset first, so a missing skin or element leaves defaults and not values from
    // an earlier read.
    record = SkinFontSet();
    if (skin == nullptr || element == nullptr)
        return;
    const auto text = [element](const char* name) { return element->getStringAttribute(name); };
    const auto rect = [&text](const char* name) { return juce::Rectangle<int>::fromString(text(name)); };
    record.bounds = rect("bounds");
    record.paramBounds = rect("paramBounds");
    record.valueBounds = rect("valueBounds");
    // Colours and justifications are set just when the attribute has text, so the record's
    // defaults survive. Sizes and rectangles have no such test and become zero when absent.
    if (text("paramFontColor").isNotEmpty())
        record.paramFontColour = skin::GetSkinColour(text("paramFontColor"));
    if (text("valueFontColor").isNotEmpty())
        record.valueFontColour = skin::GetSkinColour(text("valueFontColor"));
    if (text("paramJustify").isNotEmpty())
        record.paramJustify = skin::GetSkinJustification(text("paramJustify"));
    if (text("valueJustify").isNotEmpty())
        record.valueJustify = skin::GetSkinJustification(text("valueJustify"));
    record.paramFontSize = (float) element->getDoubleAttribute("paramFontSize");
    record.valueFontSize = (float) element->getDoubleAttribute("valueFontSize");
    record.paramFont = SkinFont(*skin, text("paramFont"));
    record.valueFont = SkinFont(*skin, text("valueFont"));
    // Just the word "true", in either case, turns fading on; "1" does not.
    record.fade = text("fade").equalsIgnoreCase("true");
    record.fadeInTime = element->getIntAttribute("fadeInTime");
    record.alwaysOnTop = element->getBoolAttribute("alwaysOnTop", true);
    if (text("background").isNotEmpty())
        record.background = skin->GetDrawable(text("background"), false);
}

ParamValueBubble::ParamValueBubble(const SkinFontSet& record)
{
    setBounds(record.bounds);
    paramBounds = record.paramBounds;
    paramFont = record.paramFont.withHeight(record.paramFontSize);
    paramFontColour = record.paramFontColour;
    paramJustify = record.paramJustify;
    valueBounds = record.valueBounds;
    valueFont = record.valueFont.withHeight(record.valueFontSize);
    valueFontColour = record.valueFontColour;
    valueJustify = record.valueJustify;
    fade = record.fade;
    fadeInTime = record.fadeInTime;
    if (record.background != nullptr)
        background = record.background->createCopy();
    setVisible(false);
    setAlwaysOnTop(record.alwaysOnTop);
}

void ParamValueBubble::RequestVisibility(bool show)
{
    // Each request restarts the delay and overwrites the one before, so show, hide, show in quick
    // succession ends as a single show without flicker.
    stopTimer();
    startTimer(kRequestDelayMs);
    pending = true;
    wantVisible = show;
}

void ParamValueBubble::ApplyPendingVisibility()
{
    stopTimer();
    if (!pending)
        return;
    pending = false;
    if (wantVisible == isVisible())
        return;
    if (!wantVisible)
        setVisible(false);
    else if (fade)
        juce::Desktop::getInstance().getAnimator().fadeIn(this, fadeInTime);
    else
        setVisible(true);
}

void ParamValueBubble::ShowForKnob(LUMEffectParam& knob, juce::uint16 knobEffectId, juce::Rectangle<int> anchor)
{
    const bool show = knob.valueText.isNotEmpty() && !knob.IsValueEditorOpen();
    if (show)
    {
        // The anchor is in the coordinates of the bubble's parent. An anchor at x 100, y 200 and
        // 40 wide puts a 60 x 20 bubble at 120 - 30 = 90 and 200 - 20 = 180, its bottom edge on
        // the anchor's top.
        setTopLeftPosition(anchor.getCentreX() - getWidth() / 2, anchor.getY() - getHeight());
        toFront(false);
        paramText.clear();
        valueText = knob.valueText;
        effectId = knobEffectId;
        paramId = knob.paramId;
        repaint();
    }
    RequestVisibility(show);
}

void ParamValueBubble::TakeValueText(juce::uint16 replyEffectId, juce::uint16 replyParamId, const juce::String& text)
{
    // Replies for another parameter are dropped, and an unchanged text costs no repaint. A reply
    // never makes the bubble visible.
    if (effectId != replyEffectId || paramId != replyParamId || valueText == text)
        return;
    valueText = text;
    repaint();
}

void ParamValueBubble::mouseDown(const juce::MouseEvent&)
{
    if (!isVisible())
        return;
    // A click dismisses at once and cancels the waiting request, which could otherwise act after
    // the click.
    stopTimer();
    pending = false;
    setVisible(false);
}

void ParamValueBubble::paint(juce::Graphics& g)
{
    if (background != nullptr)
        background->drawWithin(g, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    g.setColour(paramFontColour);
    g.setFont(paramFont);
    g.drawFittedText(paramText, paramBounds, juce::Justification(paramJustify), 1, 0.0f);
    g.setColour(valueFontColour);
    g.setFont(valueFont);
    // The scale of 1.0 forbids squeezing the value, whereas the 0.0 above selects JUCE's default
    // limit.
    g.drawFittedText(valueText, valueBounds, juce::Justification(valueJustify), 1, 1.0f);
}

std::unique_ptr<ParamValueBubble> CreateParamValueBubble(const SkinFontSet& record)
{
    return std::make_unique<ParamValueBubble>(record);
}
}
