#include "transfer/PakrunDialogWindow.h"
#include "transfer/PakrunDialog.h"

namespace transfer
{
PakrunDialogWindow::PakrunDialogWindow(PakrunDialog& dialog, juce::Component* centreAround)
    : juce::DialogWindow("Pakrun", juce::Colour(0xffd3d3d3), true, true,
                         centreAround != nullptr ? juce::Component::getApproximateScaleFactorForComponent(centreAround)
                                                 : 1.0f),
      m_dialog(dialog)
{
    setContentNonOwned(&dialog, true);
    centreAroundComponent(centreAround, getWidth(), getHeight());
    setResizable(false, false);
    setUsingNativeTitleBar(false);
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
