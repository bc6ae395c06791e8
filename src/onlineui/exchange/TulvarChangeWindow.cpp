/*
 * Hosts the exchange dialog in a desktop window that is hidden on closing rather than destroyed.
 * Open fills in the products and passes on the device data; closeButtonPressed stores the position
 * and empties the products again. The dialog's onClose and DeviceGone both close through that
 * method.
 */
#include "onlineui/exchange/TulvarChangeWindow.h"
#include "app/GlobalConfiguration.h"
#include "online/exchange/SearchChoices.h"

namespace onlineui::exchange
{
TulvarChangeWindow::TulvarChangeWindow(const ExchangeLinks& links, device::KvDeviceManager* device,
                                       std::function<bool()> promptWhenEdited)
    : juce::DocumentWindow("Tulvar-Change", juce::Colour(0xFF000000), juce::DocumentWindow::closeButton, false),
      m_settings(links.settings), m_dialog(links, device, std::move(promptWhenEdited))
{
    setBackgroundColour(m_dialog.DialogColour());
    setUsingNativeTitleBar(false);
    setResizable(false, false);
    setContentNonOwned(&m_dialog, true);
    // The content has just set the window's size, so equal minimum and maximum limits fix it
    // there.
    m_fixedSize.setSizeLimits(getWidth(), getHeight(), getWidth(), getHeight());
    setConstrainer(&m_fixedSize);
    m_dialog.onClose = [this] { closeButtonPressed(); };
    if (m_settings != nullptr && m_settings->m_tulvarChangeWindowState.isNotEmpty())
        m_placed = restoreWindowStateFromString(m_settings->m_tulvarChangeWindowState);
}

TulvarChangeWindow::~TulvarChangeWindow()
{
    // Members are destroyed before the base class, which still points to the constrainer and the
    // dialog, so both are detached first.
    setConstrainer(nullptr);
    clearContentComponent();
}

void TulvarChangeWindow::Open(juce::Component& host, int modelId, int scratchpads)
{
    if (!m_placed)
    {
        m_placed = true;
        const auto* top = host.getTopLevelComponent();
        centreAroundComponent(top != nullptr ? const_cast<juce::Component*>(top) : &host, getWidth(), getHeight());
    }
    m_openedSinceReset = true;
    m_dialog.SetProducts(online::exchange::OfferedProducts());
    m_dialog.OnCommand(modelId, scratchpads);
    // Built hidden with the content; a window of its own on the desktop from its first opening.
    if (!isOnDesktop())
        addToDesktop();
    setVisible(true);
    toFront(true);
    // Focus can only be taken once the window is showing.
    m_dialog.grabKeyboardFocus();
}

void TulvarChangeWindow::DeviceGone()
{
    // After one opening, the first call resets and closes; the next finds the flag false and the
    // window hidden, and does nothing.
    if (m_openedSinceReset)
        m_dialog.ResetSearchState();
    m_openedSinceReset = false;
    if (isVisible())
        closeButtonPressed();
}

void TulvarChangeWindow::closeButtonPressed()
{
    if (m_settings != nullptr)
        m_settings->m_tulvarChangeWindowState = getWindowStateAsString();
    m_dialog.Hidden();
    m_dialog.SetProducts({});
    setVisible(false);
}
}
