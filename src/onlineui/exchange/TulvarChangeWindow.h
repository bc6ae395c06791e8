#pragma once
#include "onlineui/exchange/KvTulvarChangeDlg.h"

namespace onlineui::exchange
{
// The exchange's own window, "Tulvar-Change": fixed size, a close button only, its place kept in
// "TULVARCHANGE_WINDOW_STATE". Closing hides it and keeps the results for the next opening.
class TulvarChangeWindow : public juce::DocumentWindow
{
public:
    // settings may be null: then nothing is restored or stored.
    TulvarChangeWindow(const ExchangeLinks& links, device::KvDeviceManager* device,
                       std::function<bool()> promptWhenEdited);
    ~TulvarChangeWindow() override;

    KvTulvarChangeDlg& GetDialog() { return m_dialog; }

    // Opens with the connected device, placed where it was closed (or centred over host the first time).
    void Open(juce::Component& host, int modelId, int scratchpads);
    // The device went away: the search starts over and the window closes. The heartbeat calls it on every tick
    // while the device is away; only the first call after an opening resets anything.
    void DeviceGone();

    void closeButtonPressed() override;

private:
    app::GlobalConfiguration* m_settings;
    KvTulvarChangeDlg m_dialog;
    juce::ComponentBoundsConstrainer m_fixedSize;
    bool m_placed = false;
    bool m_openedSinceReset = false;
};
}
