#pragma once
#include "t3k/Client.h"
#include <functional>

namespace t3kview
{
class SearchBar;

// What the loader of a tab's one-page list talks to: the service, the bar whose query and choices it reads,
// whether the player is signed in (the list loads only then), and what the view does once a reply is laid out.
struct OnePageLinks
{
    t3k::Client& client;
    SearchBar& bar;
    std::function<bool()> isConnected;
    std::function<void()> onShown;
};
}
