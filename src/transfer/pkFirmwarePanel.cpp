#include "transfer/pkFirmwarePanel.h"
#include "app/GuardedXml.h"
#include "skin/SkinManager.h"
#include "transfer/PakrunButtonBuilder.h"

namespace transfer
{
namespace
{
juce::Rectangle<int> PanelWidgetBounds(const juce::XmlElement& widget)
{
    return juce::Rectangle<int>::fromString(widget.getStringAttribute("bounds"));
}
}

pkFirmwarePanel::pkFirmwarePanel(const skin::SkinManager* skin, const juce::String& offeredText,
                                 const juce::String& installedText, const juce::String& releaseNotes)
    : m_versionLine("Firmware " + offeredText + " is available. You have " + installedText + " installed.")
{
    setName("firmwarePanel");
    setOpaque(false);
    setWantsKeyboardFocus(true);
    setSize(kWidth, kHeight);
    if (skin == nullptr)
        return;
    if (const auto* fonts = skin->FindSection("FontsSkin"))
    {
        if (auto regular = skin->GetTypeface(fonts->getStringAttribute("regular")))
            m_regular = juce::Font(regular).withHeight(16.4f);
        if (auto bold = skin->GetTypeface(fonts->getStringAttribute("bold")))
            m_bold = juce::Font(bold).withHeight(21.1f);
    }
    if (const auto* section = skin->FindSection("pkFirmwarePanel"))
        for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
            BuildWidget(*skin, *widget);
    if (m_notes != nullptr)
        m_notes->setText(releaseNotes, false);
}

pkFirmwarePanel::~pkFirmwarePanel() = default;

void pkFirmwarePanel::BuildWidget(const skin::SkinManager& skin, const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    if (name == "btnDownload" || name == "btnSkip")
    {
        auto& slot = name == "btnDownload" ? m_download : m_skip;
        slot = BuildPakrunButtonFromWidget(&skin, &widget);
        slot->setName(name);
        slot->setComponentID("transfer.firmware." + name);
        slot->setWantsKeyboardFocus(false);
        slot->addListener(this);
        addAndMakeVisible(*slot);
    }
    else if (name == "editorReleaseNotes")
    {
        m_notes = std::make_unique<juce::TextEditor>(name);
        m_notes->setBounds(PanelWidgetBounds(widget));
        m_notes->setMultiLine(true);
        m_notes->setReadOnly(true);
        m_notes->setCaretVisible(false);
        m_notes->setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xff0c0c0c));
        m_notes->setColour(juce::TextEditor::textColourId, juce::Colour(0xffd2d2d2));
        m_notes->setColour(juce::TextEditor::highlightColourId, juce::Colour(0xff444444));
        m_notes->setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
        m_notes->setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
        m_notes->setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
        m_notes->getProperties().set("pkFieldRadius", 3);
        m_notes->setFont(m_regular.withHeight(15.2f));
        addAndMakeVisible(*m_notes);
    }
    else if (name == "checkSkip")
    {
        m_checkSkip = std::make_unique<juce::ToggleButton>(widget.getStringAttribute("text"));
        m_checkSkip->setName(name);
        m_checkSkip->setColour(juce::ToggleButton::textColourId, juce::Colour(0xffd2d2d2));
        m_checkSkip->setWantsKeyboardFocus(false);
        const auto bounds = PanelWidgetBounds(widget);
        const int width = (int) std::ceil(m_regular.getStringWidthFloat(m_checkSkip->getButtonText())) + 24;
        m_checkSkip->setBounds(bounds.withWidth(width));
        m_checkSkip->addListener(this);
        addAndMakeVisible(*m_checkSkip);
    }
}

void pkFirmwarePanel::buttonClicked(juce::Button* button)
{
    if (m_listener == nullptr)
        return;
    if (button == m_download.get())
        m_listener->panelOkay(this);
    else if (button == m_skip.get())
        m_listener->panelCancel(this);
}

bool pkFirmwarePanel::keyPressed(const juce::KeyPress& key)
{
    auto* target = key == juce::KeyPress::returnKey   ? m_download.get()
                   : key == juce::KeyPress::escapeKey ? m_skip.get()
                                                      : nullptr;
    if (target == nullptr)
        return false;
    target->triggerClick();
    return true;
}

void pkFirmwarePanel::paint(juce::Graphics& g)
{
    const auto text = [&g](const juce::String& line, juce::Rectangle<int> area) {
        g.drawText(line, area, juce::Justification::centredLeft, false);
    };
    g.setColour(juce::Colour(0xffd2d2d2));
    g.setFont(m_bold.withHeight(21.1f));
    text("NEW FIRMWARE AVAILABLE", { 25, 20, 560, 22 });
    g.setFont(m_regular);
    text(m_versionLine, { 25, 58, 560, 22 });
    const auto boldSmall = m_bold.withHeight(16.4f);
    g.setColour(juce::Colour(0xfff47125));
    g.setFont(boldSmall);
    text("Important:", { 25, 84, 560, 20 });
    const int x = juce::roundToInt(boldSmall.getStringWidthFloat("Important:") + m_regular.getStringWidthFloat(" "));
    g.setColour(juce::Colour(0xffaaaaaa));
    g.setFont(m_regular);
    text("New features and fixes can change the sound of existing presets.", { 25 + x, 84, 560 - x, 20 });
    text("Read the notes below before deciding whether to install this update.", { 25, 104, 560, 20 });
}
}
