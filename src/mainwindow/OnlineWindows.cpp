/*
 * Builds the two online windows on demand and keeps them for later showings. Each is wired from
 * the content's shared links when it is first built; after that, showing it only brings the
 * existing window up. The TONE3000 part is a chain of secret store, window and listener, built in
 * that order because each later piece is given a pointer or reference to an earlier one.
 */
#include "mainwindow/OnlineWindows.h"
#include "app/KvGlobalConfiguration.h"
#include "app/SecretStore.h"
#include "app/SettingsLocations.h"
#include "app/TraceLine.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "device/KvDeviceManager.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/NamScratchPadSelection.h"
#include "mainwindow/Tone3000Listener.h"
#include "onlineui/exchange/TulvarChangeWindow.h"
#include "t3kview/Tone3000Window.h"

namespace mainwindow
{
OnlineWindows::OnlineWindows(const ContentLinks& links, MainContentComponent& content)
    : m_links(links), m_content(content)
{
}

OnlineWindows::~OnlineWindows() = default;

onlineui::exchange::TulvarChangeWindow& OnlineWindows::ExchangeWindow()
{
    if (m_exchangeWindow != nullptr)
        return *m_exchangeWindow;
    onlineui::exchange::ExchangeLinks links;
    // Assigns just the services part that both link types share; the exchange's own fields are
    // filled in one by one below.
    static_cast<appui::PanelServices&>(links) = m_links;
    links.settings = m_links.settings;
    links.settingsFile = m_links.settings != nullptr ? m_links.settings->GetPropertiesFile() : nullptr;
    // A local copy of the pointer, so the callback below captures it and not this. The flag behind
    // it is read each time the window asks, not once here.
    auto* settings = m_links.settings;
    m_exchangeWindow = std::make_unique<onlineui::exchange::TulvarChangeWindow>(
        links, dynamic_cast<device::KvDeviceManager*>(m_links.device),
        [settings] { return settings != nullptr && settings->m_promptEdited; });
    return *m_exchangeWindow;
}

void OnlineWindows::ShowExchange()
{
    auto& window = ExchangeWindow();
    auto* device = m_links.device;
    // Read at each showing, so a device change between two openings is taken up; without a device
    // both numbers are 0.
    const int model = device != nullptr ? device->GetModelId() : 0;
    const int scratchpads = device != nullptr ? device->Identity().deviceInfo.values[3] : 0;
    window.Open(m_content, model, scratchpads);
}

void OnlineWindows::ShowTone3000()
{
    if (m_tone3000Window == nullptr)
    {
        // The window gets a raw pointer to this store, so the store must exist first and go last.
        // The order of the members in the header sees to that: the listener is destroyed first,
        // then the window, then the store.
        m_tone3000Secrets = app::SecretStore::ForCurrentUser(app::SettingsLocations::ForCurrentUser().SettingsFolder());
        Tone3000View::Links links;
        if (auto* settings = m_links.settings)
        {
            // Read once, while the window is built; later changes to these two settings don't
            // reach a window that already exists.
            links.service.baseUrl = settings->m_tone3000ApiBase;
            links.service.clientId = settings->m_tone3000ClientId;
        }
        links.store = m_tone3000Secrets.get();
        links.launcher = m_links.launcher;
        links.prompts = m_links.prompts;
        links.skin = m_links.skin;
        m_tone3000Window = std::make_unique<Tone3000Window>("Corvane", links, m_links.settings,
                                                            controls::TitlebarImageButtonBuilder());
        Tone3000Listener::Links host;
        host.device = device::NamOf(m_links.device);
        host.prompts = m_links.prompts;
        host.skin = m_links.skin;
        host.clock = m_links.clock;
        host.settings = m_links.settings;
        // Capturing this is sound because the listener that holds the callback is owned by this
        // object. Editor, device and effects are looked up when a model has loaded, not when the
        // window is built.
        host.onScratchPadLoaded = [this] {
            const bool pointed = SelectNamScratchPad(m_content.GetBlockEditor(), m_links.device, m_links.effects);
            app::AnnounceTrace("TONE3000", pointed ? "NAM Player 1 set to the scratch pad"
                                                   : "NAM Player 1 left as it was (not in the preset, or set already)");
        };
        m_tone3000Listener = std::make_unique<Tone3000Listener>(m_tone3000Window->GetView(), host);
    }
    m_tone3000Window->ShowNear(m_content);
}

void OnlineWindows::CloseTone3000Window()
{
    // A window that was built but is hidden now is left alone.
    if (m_tone3000Window != nullptr && m_tone3000Window->isVisible())
        m_tone3000Window->closeButtonPressed();
}
}
