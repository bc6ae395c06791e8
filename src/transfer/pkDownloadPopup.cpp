#include "transfer/pkDownloadPopup.h"

namespace transfer
{
pkDownloadPopup::pkDownloadPopup(juce::Component& content) : m_content(content)
{
    setName("downloadPopup");
    setWantsKeyboardFocus(true);
    m_content.setBounds(kBoxX, kBoxY, kBoxWidth, kBoxHeight);
    addAndMakeVisible(m_content);
}

pkDownloadPopup::~pkDownloadPopup()
{
    removeChildComponent(&m_content);
}

void pkDownloadPopup::FillParent()
{
    if (auto* parent = getParentComponent())
        setBounds(parent->getLocalBounds());
}

bool pkDownloadPopup::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    if (onCancel)
        onCancel();
    return true;
}

void pkDownloadPopup::paint(juce::Graphics& g)
{
    const juce::Rectangle<float> box(kBoxX, kBoxY, kBoxWidth, kBoxHeight);
    juce::Path shape;
    shape.addRoundedRectangle(box, 7.0f);
    juce::DropShadow(juce::Colours::black.withAlpha((juce::uint8) 0x99), 24, { 0, 6 }).drawForPath(g, shape);
    g.setColour(juce::Colours::black);
    g.fillPath(shape);
    g.setColour(juce::Colour(0xff2d2d2d));
    g.drawRoundedRectangle(box.reduced(0.5f), 6.5f, 1.0f);
    g.setColour(juce::Colour(0xff0c0c0c));
    g.fillRoundedRectangle(404.0f, 261.0f, 260.0f, 26.0f, 3.0f);
}
}
