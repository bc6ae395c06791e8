/*
 * Turns the tuner's skin section into the overlay's own controls, offering each widget to the
 * display first and matching by name only those it declines. It runs once, in the constructor.
 * Without a skin or the section neither button is made, which is why the rest of the class tests
 * the button pointers.
 */
#include "app/GuardedXml.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "panels/tuner/TunerContent.h"
#include "skin/SkinManager.h"

namespace panels::tuner
{
// The "TunerDialog" section; its positions are relative to the panel's corner. A widget named twice
// replaces the first. The readings' widgets go to the display.
void TunerContent::ReadSkin(const skin::SkinManager* skin)
{
    const auto* section = skin != nullptr ? skin->FindSection("TunerDialog") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (m_display.ReadWidget(skin, *widget))
            continue;
        if (name == "btnClose")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(skin, widget, props);
            m_closeButton = CreateDrawableButton(props);
            // A missing position attribute counts as 0, which puts the button at the panel's
            // corner.
            m_closeButton->setTopLeftPosition(TunerFrame::kX + widget->getIntAttribute("positionX"),
                                              TunerFrame::kY + widget->getIntAttribute("positionY"));
            m_closeButton->addListener(this);
            // Keyboard focus stays with the overlay after a click, so that Escape still reaches
            // its keyPressed.
            m_closeButton->setWantsKeyboardFocus(false);
            m_closeButton->setAlwaysOnTop(true);
            m_closeButton->setComponentID("tuner.btnClose");
            addAndMakeVisible(*m_closeButton);
        }
        else if (name == "btnSettings")
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(skin, widget, props);
            auto button = CreatePaintedButton(props);
            // A button that cannot be made leaves an earlier one of the same name in place and
            // working.
            if (button == nullptr)
                continue;
            if (m_settingsButton != nullptr)
                m_settingsButton->removeListener(this);
            m_settingsButton = std::move(button);
            // This button already has a position from its making, so only the panel's origin is
            // added, where the close button is placed from the attributes.
            m_settingsButton->setTopLeftPosition(m_settingsButton->getPosition() + TunerFrame::SkinOrigin());
            m_settingsButton->addListener(this);
            m_settingsButton->setWantsKeyboardFocus(false);
            m_settingsButton->setComponentID("tuner.btnSettings");
            addAndMakeVisible(*m_settingsButton);
        }
        else if (name == "labelTitle")
        {
            m_titleLabel = TunerFrame::MakeLabel(skin, *widget, *this);
            // The title spans the full width of the panel, whatever bounds the label was made
            // with.
            m_titleLabel->setBounds(TunerFrame::Bounds().withHeight(TunerFrame::kTitleHeight));
        }
    }
}
}
