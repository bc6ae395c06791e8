#include "transfer/PakrunDialogWindow.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"

namespace transfer
{
PakrunDialogWindow::PakrunDialogWindow(PakrunDialog& dialog, juce::Component* centreAround)
    : juce::DialogWindow("Pakrun", juce::Colour(0xffd3d3d3), true, true,
                         centreAround != nullptr ? juce::Component::getApproximateScaleFactorForComponent(centreAround)
                                                 : 1.0f),
      m_dialog(dialog)
{
    // The tool's look draws the title bar too: flat, with the skin's close button, at the skin's height.
    setLookAndFeel(&dialog.getLookAndFeel());
    if (const auto* look = dynamic_cast<const PakrunLookAndFeel*>(&dialog.getLookAndFeel()))
        setTitleBarHeight(look->GetTitleBarHeight());
    setContentNonOwned(&dialog, true);
    centreAroundComponent(centreAround, getWidth(), getHeight());
    setResizable(false, false);
    setUsingNativeTitleBar(false);
}

PakrunDialogWindow::~PakrunDialogWindow()
{
    setLookAndFeel(nullptr);
}

void PakrunDialogWindow::closeButtonPressed()
{
    if (m_dialog.MayClose())
        setVisible(false);
}

bool PakrunDialogWindow::escapeKeyPressed()
{
    closeButtonPressed();
    return true;
}
}
