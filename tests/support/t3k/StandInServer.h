#pragma once
#include "support/StandInSite.h"
#include <juce_core/juce_core.h>
#include <map>
#include <mutex>
#include <vector>

namespace t3ktest
{
using Recorded = standin::Recorded;
using Reply = standin::Reply;

// A stand-in for the web service on 127.0.0.1: it records every request, answers the OAuth and API endpoints
// as the service does and serves scripted replies first. It stops by itself after lifetimeMs.
class StandInServer
{
public:
    // port 0 takes a free one.
    explicit StandInServer(juce::uint32 lifetimeMs = 60000, int port = 0);

    juce::String baseUrl() const { return m_server.baseUrl(); }
    int port() const { return m_server.port(); }

    // Served once, before the built-in answer, to the next request of method and path (without query).
    void script(const juce::String& method, const juce::String& path, Reply reply);

    std::vector<Recorded> requests();
    int count(const juce::String& method, const juce::String& path);

    // Makes a token pair valid, as if issued earlier.
    void grant(const juce::String& accessToken, const juce::String& refreshToken);
    // Refresh answers leave out the refresh token.
    void omitRefreshToken(bool omit);
    // How many tones the search holds (2 at first); it serves them in pages of the page size asked for.
    void holdSearchTones(int total);
    // Searched tones name a picture each, at imagePath(id); what it serves there is given by servePicture
    // (404 until then).
    void nameToneImages(bool name);
    static juce::String imagePath(int toneId) { return "/images/" + juce::String(toneId) + ".png"; }
    // Searched tones' creator names an avatar at creatorAvatarPath (served as servePicture says); otherwise none.
    void nameCreatorAvatars(bool name);
    static juce::String creatorAvatarPath() { return "/images/creator.png"; }
    void servePicture(const juce::String& path, Reply reply);
    // The signed-in user's record names a picture at avatarPath (served as servePicture says) and the profile
    // page profileUrl; otherwise it has neither.
    void fillUserProfile(bool fill);
    static juce::String avatarPath() { return "/images/avatar.png"; }
    static constexpr const char* profileUrl = "https://www.tone3000.example/ana";
    // Model files (/models/<id>.nam) as valid NAM A2 models named "Stand-In <id>", from the NAM fixture
    // generator; otherwise they hold "NAM-MODEL-BYTES".
    void serveValidModels(bool valid);
    // The bytes served for model id when serving valid models.
    static juce::String validModel(int id);
    // How many models each tone has (1 at first): ids 11, 12 and on, each named "Crunch".
    void holdModelsPerTone(int count);

    // The one tone id the service does not know: its tone answers 404 "Tone not found".
    static constexpr int unknownToneId = 999999;
    static constexpr const char* clientId = "t3k_pub_standin0000000000000000000000000";
    // User ids are UUID texts, as the service sends them: the signed-in user, and the creator of every tone.
    static constexpr const char* currentUserId = "6d0f3c1a-8b2e-4f7d-a1c9-0e5b7d3f2a64";
    static constexpr const char* creatorId = "57af4bb9-1d3e-4c2a-9f80-3b6e5d7c1a92";

private:
    Reply answer(const Recorded& request);
    Reply authorize(const juce::StringPairArray& query);
    Reply token(const juce::StringPairArray& form);
    Reply api(const Recorded& request);
    Reply searchPage(const juce::StringPairArray& query);

    std::mutex m_lock;
    struct PendingCode
    {
        juce::String challenge;
        juce::String redirectUri;
    };
    std::map<juce::String, PendingCode> m_codes;
    juce::StringArray m_accessTokens;
    juce::StringArray m_refreshTokens;
    bool m_omitRefresh = false;
    int m_searchTotal = 2;
    bool m_nameImages = false;
    bool m_nameAvatars = false;
    bool m_userProfile = false;
    bool m_validModels = false;
    int m_modelsPerTone = 1;
    std::map<juce::String, Reply> m_pictures;
    int m_issued = 0;
    // Last, so it stops before the state its answers read goes.
    standin::Server m_server;
};

using standin::parseForm;
}
