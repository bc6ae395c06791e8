// The sign-in tokens the web-service client finds in its secret store, over arbitrary bytes: it reads them when
// it is made, and its expiry decides whether the access token is handed out or refreshed first. Without a service
// address a due refresh sends nothing and keeps the stored token.
#include "app/Utf8Text.h"
#include "t3k/Client.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    app::ManualClock clock;
    app::MemorySecretStore store;
    const t3k::ServiceConfig config;
    store.Save(config.keychainService, config.keychainAccount, app::TextFromUtf8(data, size));
    t3k::Client client(config, store, clock);
    const auto token = client.getAccessToken(false);
    if (token.isNotEmpty() != client.isConnected())
        std::abort();
    return 0;
}
