#pragma once
#include "mainwindow/ContentLinks.h"
#include <memory>

class Tone3000Window;
namespace app
{
class SecretStore;
}
namespace onlineui::exchange
{
class TulvarChangeWindow;
}

namespace mainwindow
{
class MainContentComponent;
class Tone3000Listener;

// The top-level windows of the online services that open over the content, each built on its first showing: the
// TONE3000 browser and the Tulvar-Change exchange.
class OnlineWindows
{
public:
    OnlineWindows(const ContentLinks& links, MainContentComponent& content);
    ~OnlineWindows();

    // "Tulvar-Change": shows the exchange window.
    void ShowExchange();
    // The exchange window, built hidden on the first call.
    onlineui::exchange::TulvarChangeWindow& ExchangeWindow();
    // Null until the exchange window is built.
    onlineui::exchange::TulvarChangeWindow* GetExchangeWindow() const { return m_exchangeWindow.get(); }

    // "TONE3000": builds the browser's window the first time, then shows it.
    void ShowTone3000();
    Tone3000Window* GetTone3000Window() const { return m_tone3000Window.get(); }
    Tone3000Listener* GetTone3000Listener() const { return m_tone3000Listener.get(); }
    // On quit: a showing browser window is closed as its close button does, so it stores its place.
    void CloseTone3000Window();

private:
    const ContentLinks& m_links;
    MainContentComponent& m_content;
    // The browser's token store, then its window: built on the first "TONE3000".
    std::unique_ptr<app::SecretStore> m_tone3000Secrets;
    std::unique_ptr<Tone3000Window> m_tone3000Window;
    // Hands the browser's models to the device; goes before the window.
    std::unique_ptr<Tone3000Listener> m_tone3000Listener;
    std::unique_ptr<onlineui::exchange::TulvarChangeWindow> m_exchangeWindow;
};
}
