/*
 * Answers the sign-in and API requests of a tone client from memory. Each request that reaches
 * answer is handled under m_lock and goes to authorize, token, the pictures or api, which turns
 * away a bearer token not in m_accessTokens. A sign-in runs authorize, which stores a code with
 * its challenge, then token, which trades that code for tokens api accepts; grant skips both
 * steps. The setters take the same lock, so a test can change the answers while the server runs.
 */
#include "StandInServer.h"
#include "nam/NamFixtures.h"
#include "t3k/Pkce.h"
#include <memory>

namespace t3ktest
{
namespace
{
Reply json(int status, const juce::String& body)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.set("Content-Type", "application/json");
    return reply;
}

// A tone as the service sends it: a nested user with a UUID id, created_at and updated_at but no
// published_at, and is_public null on even ids; the creator counts as verified on odd ids.
juce::String toneJson(int id)
{
    return "{\"id\":" + juce::String(id) + ",\"title\":\"Tone " + juce::String(id)
           + "\",\"gear\":\"amp\",\"format\":\"nam\",\"user\":{\"id\":\"" + StandInServer::creatorId
           + "\",\"username\":\"ana\",\"avatar_url\":null,\"url\":\"https://www.tone3000.example/ana\","
             "\"is_verified\":"
           + (id % 2 == 0 ? "false" : "true")
           + "},"
             "\"created_at\":\"2025-03-02T10:15:00.000Z\",\"updated_at\":\"2025-04-01T08:00:00.000Z\","
             "\"is_public\":"
           + (id % 2 == 0 ? "null" : "true") + ",\"makes\":[{\"id\":3,\"name\":\"Marsh\"}],\"models_count\":1}";
}

juce::String pageJson(const juce::String& items)
{
    return "{\"page\":1,\"page_size\":25,\"total\":2,\"total_pages\":1,\"data\":[" + items + "]}";
}
}

StandInServer::StandInServer(juce::uint32 lifetimeMs, int port)
    : m_server(
        [this](const Recorded& request) {
            // Held for the whole answer, so the private handlers read and change state without
            // locking. They must not call the public setters: std::mutex is not recursive, and the
            // thread would block on itself.
            std::lock_guard<std::mutex> lock(m_lock);
            return answer(request);
        },
        lifetimeMs, port)
{
}

void StandInServer::script(const juce::String& method, const juce::String& path, Reply reply)
{
    m_server.script(method, path, std::move(reply));
}

std::vector<Recorded> StandInServer::requests()
{
    return m_server.requests();
}

int StandInServer::count(const juce::String& method, const juce::String& path)
{
    return m_server.count(method, path);
}

void StandInServer::grant(const juce::String& accessToken, const juce::String& refreshToken)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_accessTokens.add(accessToken);
    m_refreshTokens.add(refreshToken);
}

void StandInServer::holdSearchTones(int total)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_searchTotal = total;
}

void StandInServer::nameToneImages(bool name)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_nameImages = name;
}

void StandInServer::nameCreatorAvatars(bool name)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_nameAvatars = name;
}

void StandInServer::servePicture(const juce::String& path, Reply reply)
{
    // A second call for the same path replaces the picture. It is served on every request, not
    // once as a scripted reply is.
    std::lock_guard<std::mutex> lock(m_lock);
    m_pictures[path] = std::move(reply);
}

void StandInServer::fillUserProfile(bool fill)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_userProfile = fill;
}

void StandInServer::serveValidModels(bool valid)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_validModels = valid;
}

juce::String StandInServer::validModel(int id)
{
    // Uses no member state, so a test can call it without a server to get what a download should
    // hold.
    auto document = namtest::StandardA2();
    document.metadata = "\"name\": \"Stand-In " + juce::String(id) + "\", \"gain\": 0.5, \"loudness\": -12";
    return document.ToJson();
}

void StandInServer::holdModelsPerTone(int count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_modelsPerTone = count;
}

void StandInServer::omitRefreshToken(bool omit)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_omitRefresh = omit;
}

Reply StandInServer::answer(const Recorded& request)
{
    const auto query = parseForm(request.target.fromFirstOccurrenceOf("?", false, false));
    if (request.method == "GET" && request.path == "/api/v1/oauth/authorize")
        return authorize(query);
    if (request.method == "POST" && request.path == "/api/v1/oauth/token")
        return token(parseForm(request.body));
    // Pictures are public: no token is asked for, nor should one be sent.
    if (request.path.startsWith("/images/"))
    {
        const auto found = m_pictures.find(request.path);
        return found != m_pictures.end() ? found->second : json(404, "{\"error\":\"not_found\"}");
    }
    return api(request);
}

Reply StandInServer::authorize(const juce::StringPairArray& query)
{
    const auto redirect = query["redirect_uri"];
    const bool loopback = redirect.startsWith("http://127.0.0.1:") && redirect.endsWith("/callback");
    // An S256 challenge is a SHA-256 digest in unpadded base64url: 32 bytes make 43 characters, so
    // a text of another length cannot be one.
    if (query["client_id"] != clientId || !loopback || query["response_type"] != "code"
        || query["code_challenge_method"] != "S256" || query["code_challenge"].length() != 43)
        return json(400, "{\"error\":\"invalid_request\"}");
    // One counter numbers codes and tokens alike: on a new server the first sign-in gets code-1
    // and then access-2 with refresh-2.
    const auto code = "code-" + juce::String(++m_issued);
    m_codes[code] = { query["code_challenge"], redirect };
    Reply reply;
    reply.status = 302;
    reply.headers.set("Location",
                      redirect + "?code=" + code + "&state=" + juce::URL::addEscapeChars(query["state"], true));
    return reply;
}

Reply StandInServer::token(const juce::StringPairArray& form)
{
    if (form["client_id"] != clientId)
        return json(401, "{\"error\":\"invalid_client\"}");
    const auto grant = form["grant_type"];
    if (grant == "authorization_code")
    {
        const auto found = m_codes.find(form["code"]);
        if (found == m_codes.end())
            return json(400, "{\"error\":\"invalid_grant\",\"error_description\":\"Unknown or used code.\"}");
        // Copied first, since erase invalidates found. The code goes before the checks, so a
        // failed attempt uses it up as well and a retry gets "Unknown or used code."
        const auto pending = found->second;
        m_codes.erase(found); // single use
        if (pending.redirectUri != form["redirect_uri"]
            || t3k::pkceChallenge(form["code_verifier"]) != pending.challenge)
            return json(400, "{\"error\":\"invalid_grant\",\"error_description\":\"PKCE check failed.\"}");
    }
    else if (grant == "refresh_token")
    {
        // The refresh token stays in the list, so it can be used again after a refresh; older
        // access tokens stay valid too.
        if (!m_refreshTokens.contains(form["refresh_token"]))
            return json(400, "{\"error\":\"invalid_grant\"}");
    }
    else
        return json(400, "{\"error\":\"unsupported_grant_type\"}");

    const auto n = juce::String(++m_issued);
    m_accessTokens.add("access-" + n);
    juce::String body = "{\"access_token\":\"access-" + n + "\",\"token_type\":\"Bearer\",\"expires_in\":3600";
    // A code exchange hands out a refresh token whatever m_omitRefresh says; the flag affects only
    // the refresh grant, after which the client's old refresh token still works.
    if (grant == "authorization_code" || !m_omitRefresh)
    {
        m_refreshTokens.add("refresh-" + n);
        body << ",\"refresh_token\":\"refresh-" << n << "\"";
    }
    return json(200, body + "}");
}

// Tones 1 to the held total, sliced into the page asked for.
Reply StandInServer::searchPage(const juce::StringPairArray& query)
{
    // getIntValue gives 0 for a missing or non-numeric value, so page falls back to 1 and size to
    // 25.
    const int page = juce::jmax(1, query["page"].getIntValue());
    const int size = query["page_size"].getIntValue() > 0 ? query["page_size"].getIntValue() : 25;
    juce::StringArray tones;
    // With 60 tones and size 25, page 3 runs from 51 to 60; page 4 would start at 76, past the
    // end, and gives an empty list.
    for (int id = (page - 1) * size + 1; id <= juce::jmin(m_searchTotal, page * size); ++id)
    {
        auto tone = toneJson(id);
        // Relies on the exact text toneJson writes; if that changes, replace finds nothing and the
        // avatar silently stays null.
        if (m_nameAvatars)
            tone = tone.replace("\"avatar_url\":null", "\"avatar_url\":\"" + baseUrl() + creatorAvatarPath() + "\"");
        // Drops the tone's closing brace to add a field, then closes the object again, so the text
        // from toneJson must end with that brace.
        if (m_nameImages)
            tone = tone.dropLastCharacters(1) + ",\"images\":[\"" + baseUrl() + imagePath(id) + "\"]}";
        tones.add(tone);
    }
    // total_pages rounds up: 60 tones at 25 a page give (60 + 24) / 25 = 3, 50 give 74 / 25 = 2,
    // and none give 0.
    return json(200, "{\"page\":" + juce::String(page) + ",\"page_size\":" + juce::String(size)
                         + ",\"total\":" + juce::String(m_searchTotal)
                         + ",\"total_pages\":" + juce::String((m_searchTotal + size - 1) / size) + ",\"data\":["
                         + tones.joinIntoString(",") + "]}");
}

Reply StandInServer::api(const Recorded& request)
{
    const auto bearer = request.headers["Authorization"].fromFirstOccurrenceOf("Bearer ", false, false);
    // Checked before the path, so an unknown path without a valid token answers 401, not 404.
    if (!m_accessTokens.contains(bearer))
        return json(401, "{\"error\":\"unauthorized\"}");
    const auto& path = request.path;
    const auto& method = request.method;
    // Must come before the GET check, which would answer 405. Nothing is stored, so the favorited
    // list stays at tones 1 and 2.
    if (path.endsWith("/favorite") && (method == "PUT" || method == "DELETE"))
        return { 204, {}, {}, 0 };
    if (method != "GET")
        return json(405, "{\"error\":\"method_not_allowed\"}");
    if (path == "/api/v1/user")
    {
        const auto profile = m_userProfile ? ",\"avatar_url\":\"" + baseUrl() + avatarPath() + "\",\"url\":\""
                                                 + juce::String(profileUrl) + "\""
                                           : juce::String();
        return json(200, "{\"id\":\"" + juce::String(currentUserId)
                             + "\",\"username\":\"ana\",\"display_name\":\"Ana\",\"is_verified\":true,\"links\":["
                               "\"https://a.example\"]"
                             + profile + "}");
    }
    if (path == "/api/v1/users")
        return json(200,
                    pageJson("{\"id\":\"" + juce::String(creatorId) + "\",\"username\":\"ana\",\"tones_count\":4}"));
    if (path == "/api/v1/models")
    {
        // tone_id is copied unquoted, so it reads as a number. The model ids do not depend on it:
        // with m_modelsPerTone at 3, each tone has 11, 12 and 13.
        const auto toneId = parseForm(request.target.fromFirstOccurrenceOf("?", false, false))["tone_id"];
        juce::StringArray models;
        for (int id = 11; id < 11 + m_modelsPerTone; ++id)
            models.add("{\"id\":" + juce::String(id) + ",\"tone_id\":" + toneId
                       + ",\"name\":\"Crunch\",\"model_url\":\"https://files.example/models/" + juce::String(id)
                       + ".nam?sig=a%20b\",\"size\":12,\"calibrated\":true,\"training_epochs\":800,\"input_type\":"
                         "\"standard\",\"esr\":0.0123,\"esr_lite\":0.02,\"log_url\":\"https://www.tone3000.example/"
                         "logs/"
                       + juce::String(id) + "\"}");
        return json(200, pageJson(models.joinIntoString(",")));
    }
    if (path == "/api/v1/tones/trending" || path == "/api/v1/tones/latest")
        return json(200, "{\"page\":4,\"data\":[" + toneJson(1) + "," + toneJson(2) + "]}");
    if (path == "/api/v1/tones/search")
        return searchPage(parseForm(request.target.fromFirstOccurrenceOf("?", false, false)));
    if (path == "/api/v1/tones/created" || path == "/api/v1/tones/favorited" || path == "/api/v1/tones/downloaded")
        return json(200, pageJson(toneJson(1) + "," + toneJson(2)));
    if (path == "/api/v1/makes" || path == "/api/v1/tags")
        return json(200, pageJson("{\"id\":1,\"name\":\"Marsh\",\"tones_count\":9},{\"id\":2,\"name\":\"Vox\"}"));
    // Takes what is left under tones/, so the named lists must be tested before it: "search" would
    // be read as id 0.
    if (path.startsWith("/api/v1/tones/"))
    {
        const int id = path.fromLastOccurrenceOf("/", false, false).getIntValue();
        return id == unknownToneId ? json(404, "{\"error\":\"Tone not found\"}") : json(200, toneJson(id));
    }
    // Has to stand before the plain /models/ branch, which matches the same paths. The id comes
    // from the file name: /models/11.nam is cut to 11.nam, then to 11.
    if (path.startsWith("/models/") && m_validModels)
    {
        return {
            200,
            validModel(
                path.fromLastOccurrenceOf("/", false, false).upToFirstOccurrenceOf(".", false, false).getIntValue()),
            {},
            0
        };
    }
    if (path.startsWith("/models/"))
        return { 200, "NAM-MODEL-BYTES", {}, 0 };
    return json(404, "{\"error\":\"not_found\"}");
}
}
