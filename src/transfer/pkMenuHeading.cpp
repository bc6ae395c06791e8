#include "transfer/pkMenuHeading.h"

namespace transfer
{
pkMenuHeading::pkMenuHeading(const juce::String& text) : juce::PopupMenu::CustomComponent(false), m_text(text) {}

void pkMenuHeading::getIdealSize(int& idealWidth, int& idealHeight)
{
    idealWidth = 50;
    idealHeight = 20;
}

void pkMenuHeading::paint(juce::Graphics& g)
{
    getLookAndFeel().drawPopupMenuSectionHeader(g, getLocalBounds(), m_text);
}
}
