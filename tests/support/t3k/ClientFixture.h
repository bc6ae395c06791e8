#pragma once
#include "Pump.h"
#include "StandInServer.h"
#include "t3k/Client.h"
#include <gtest/gtest.h>
#include <memory>

namespace t3ktest
{
// A client against the stand-in, with an in-memory token store and a clock that only moves when told.
struct ClientFixture : ::testing::Test
{
    StandInServer server;
    app::MemorySecretStore store;
    app::ManualClock clock;
    std::unique_ptr<t3k::Client> client;

    void SetUp() override { client = makeClient(); }

    std::unique_ptr<t3k::Client> makeClient()
    {
        t3k::ServiceConfig config;
        config.baseUrl = server.baseUrl() + "/";
        config.clientId = StandInServer::clientId;
        return std::make_unique<t3k::Client>(config, store, clock);
    }

    // Signed in with tokens the stand-in accepts, expiring expiresInMs from now.
    void signIn(juce::int64 expiresInMs = 3600000, const juce::String& access = "access-0",
                const juce::String& refresh = "refresh-0")
    {
        server.grant(access, refresh);
        client->saveTokens({ access, refresh, client->nowMs() + expiresInMs }, false);
    }

    template <typename T>
    t3k::Result<T> await(std::function<void(std::function<void(t3k::Result<T>)>)> issue)
    {
        std::optional<t3k::Result<T>> got;
        issue([&got](t3k::Result<T> result) { got = std::move(result); });
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); })) << "no answer";
        return got ? std::move(*got) : t3k::Result<T> { std::nullopt, -1, "no answer" };
    }
};
}
