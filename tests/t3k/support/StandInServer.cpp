/*
 * A small HTTP server on the loopback address that plays the TONE3000 service, with a helper that
 * parses form text. Its thread takes one connection at a time: serve reads and records the
 * request, picks the next scripted reply for that method and path or else asks answer, and writes
 * it out. answer leads to authorize, token or api, which share the issued codes and tokens. Tests
 * call the public methods from their own thread, so m_lock guards the records, scripts and tokens.
 */
#include "StandInServer.h"
#include "t3k/Pkce.h"
#include <memory>

namespace t3ktest
{
namespace
{
// These limits end a run that would otherwise hang: one minute of life, 2000 connections, 1 MiB (1
// << 20) per request and two seconds of silence while reading.
constexpr juce::uint32 kLifetimeMs = 60000;
constexpr int kMaxConnections = 2000;
constexpr int kMaxRequestBytes = 1 << 20;
constexpr int kReadWaitMs = 2000;

Reply json(int status, const juce::String& body)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.set("Content-Type", "application/json");
    return reply;
}

juce::String statusText(int status)
{
    switch (status)
    {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 429: return "Too Many Requests";
        default: return "Status";
    }
}

// A tone as the service sends it: a nested user with a UUID id, created_at and updated_at but no
// published_at, and is_public null on even ids.
juce::String toneJson(int id)
{
    return "{\"id\":" + juce::String(id) + ",\"title\":\"Tone " + juce::String(id)
           + "\",\"gear\":\"amp\",\"format\":\"nam\",\"user\":{\"id\":\"" + StandInServer::creatorId
           + "\",\"username\":\"ana\",\"avatar_url\":null,\"url\":\"https://www.tone3000.example/ana\"},"
             "\"created_at\":\"2025-03-02T10:15:00.000Z\",\"updated_at\":\"2025-04-01T08:00:00.000Z\","
             "\"is_public\":"
           + (id % 2 == 0 ? "null" : "true") + ",\"makes\":[{\"id\":3,\"name\":\"Marsh\"}],\"models_count\":1}";
}

juce::String pageJson(const juce::String& items)
{
    // Page and totals are fixed and not worked out from items, which is a comma-separated run of
    // objects without brackets.
    return "{\"page\":1,\"page_size\":25,\"total\":2,\"total_pages\":1,\"data\":[" + items + "]}";
}
}

juce::StringPairArray parseForm(const juce::String& text)
{
    // Pieces are split at & and at the first = before the escapes are undone, so an escaped & or =
    // stays in its value. code=a%2Bb gives a+b, a piece without = gets an empty value, and a
    // repeated key keeps its last value.
    juce::StringPairArray pairs;
    for (const auto& piece : juce::StringArray::fromTokens(text, "&", ""))
        if (piece.isNotEmpty())
            pairs.set(juce::URL::removeEscapeChars(piece.upToFirstOccurrenceOf("=", false, false)),
                      juce::URL::removeEscapeChars(piece.fromFirstOccurrenceOf("=", false, false)));
    return pairs;
}

StandInServer::StandInServer() : juce::Thread("Stand-in server")
{
    // Port 0 lets the system pick a free port, which is then read back. m_port is set before the
    // thread starts; if binding fails, no thread runs.
    if (m_listener.createListener(0, "127.0.0.1"))
    {
        m_port = m_listener.getBoundPort();
        startThread();
    }
}

StandInServer::~StandInServer()
{
    signalThreadShouldExit();
    // Wakes serve if it is waiting out a reply's delay, which the exit flag alone would not do.
    // The 5000 ms below are longer than the waits of 200 and 2000 ms in run and serve.
    m_stopped.signal();
    stopThread(5000); // the thread closes the listener itself
}

void StandInServer::script(const juce::String& method, const juce::String& path, Reply reply)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Replies under the same key are served in the order they were added, once each. The path is
    // given without a query.
    m_scripts[method + " " + path].push_back(std::move(reply));
}

std::vector<Recorded> StandInServer::requests()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

int StandInServer::count(const juce::String& method, const juce::String& path)
{
    std::lock_guard<std::mutex> lock(m_lock);
    int n = 0;
    for (const auto& request : m_requests)
        n += request.method == method && request.path == path ? 1 : 0;
    return n;
}

void StandInServer::grant(const juce::String& accessToken, const juce::String& refreshToken)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // From here on api takes this access token and token takes this refresh token; neither
    // expires.
    m_accessTokens.add(accessToken);
    m_refreshTokens.add(refreshToken);
}

void StandInServer::omitRefreshToken(bool omit)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_omitRefresh = omit;
}

void StandInServer::run()
{
    const auto endAt = juce::Time::getMillisecondCounter() + kLifetimeMs;
    for (int served = 0; served < kMaxConnections && !threadShouldExit();)
    {
        if (juce::Time::getMillisecondCounter() > endAt)
            break;
        // The short wait lets the loop look at the exit flag and the time limit even when nobody
        // connects.
        if (m_listener.waitUntilReady(true, 200) != 1)
            continue;
        std::unique_ptr<juce::StreamingSocket> connection(m_listener.waitForNextConnection());
        if (connection == nullptr)
            continue;
        // Served on this same thread, so a reply with a delay holds up the connections after it.
        serve(*connection);
        ++served;
    }
    m_listener.close();
}

void StandInServer::serve(juce::StreamingSocket& connection)
{
    juce::MemoryBlock buffer;
    char chunk[4096];
    int headerEnd = -1;
    int wanted = -1;
    while (!threadShouldExit() && (int) buffer.getSize() < kMaxRequestBytes)
    {
        if (headerEnd < 0)
        {
            const auto text = buffer.toString();
            headerEnd = text.indexOf("\r\n\r\n");
            if (headerEnd >= 0)
            {
                // wanted adds up the head, the four characters that end it and the body: a head of
                // 200 and a Content-Length of 30 give 234. Without that header the number reads as
                // 0, and the request ends with its head.
                const auto lengthText =
                    text.substring(0, headerEnd).fromFirstOccurrenceOf("content-length:", false, true);
                wanted = headerEnd + 4 + lengthText.upToFirstOccurrenceOf("\r\n", false, false).trim().getIntValue();
            }
        }
        if (wanted >= 0 && (int) buffer.getSize() >= wanted)
            break;
        if (connection.waitUntilReady(true, kReadWaitMs) != 1)
            break;
        const int got = connection.read(chunk, (int) sizeof(chunk), false);
        if (got <= 0)
            break;
        buffer.append(chunk, (size_t) got);
    }

    const auto text = buffer.toString();
    const auto head = text.upToFirstOccurrenceOf("\r\n\r\n", false, false);
    auto lines = juce::StringArray::fromLines(head);
    Recorded request;
    const auto requestLine = lines[0];
    request.method = requestLine.upToFirstOccurrenceOf(" ", false, false);
    request.target = requestLine.fromFirstOccurrenceOf(" ", false, false).upToFirstOccurrenceOf(" ", false, false);
    request.path = request.target.upToFirstOccurrenceOf("?", false, false);
    for (int i = 1; i < lines.size(); ++i)
        request.headers.set(lines[i].upToFirstOccurrenceOf(":", false, false).trim(),
                            lines[i].fromFirstOccurrenceOf(":", false, false).trim());
    request.body = text.fromFirstOccurrenceOf("\r\n\r\n", false, false);

    Reply reply;
    {
        // The lock covers answer too, because authorize, token and api read and change the codes
        // and tokens without locking. They must not lock it themselves, as one thread cannot take
        // a std::mutex twice. It is released before the delay, so tests can see the request while
        // its reply is held back.
        std::lock_guard<std::mutex> lock(m_lock);
        m_requests.push_back(request);
        auto& queue = m_scripts[request.method + " " + request.path];
        if (!queue.empty())
        {
            reply = queue.front();
            queue.pop_front();
        }
        else
            reply = answer(request);
    }

    // True means the server is shutting down: the connection is dropped without a reply.
    if (reply.delayMs > 0 && m_stopped.wait(reply.delayMs))
        return;

    juce::String out;
    // Real servers open with headers such as Server; JUCE 7.0.5's curl reader drops the first header line.
    out << "HTTP/1.1 " << reply.status << " " << statusText(reply.status) << "\r\nServer: t3k-stand-in\r\n";
    for (const auto& key : reply.headers.getAllKeys())
        out << key << ": " << reply.headers[key] << "\r\n";
    // The length is in UTF-8 bytes and not in characters, or a client would cut off a body with
    // accented letters.
    out << "Content-Length: " << (int) reply.body.getNumBytesAsUTF8() << "\r\nConnection: close\r\n\r\n" << reply.body;
    connection.write(out.toRawUTF8(), (int) out.getNumBytesAsUTF8());
    connection.close();
}

Reply StandInServer::answer(const Recorded& request)
{
    const auto query = parseForm(request.target.fromFirstOccurrenceOf("?", false, false));
    if (request.method == "GET" && request.path == "/api/v1/oauth/authorize")
        return authorize(query);
    if (request.method == "POST" && request.path == "/api/v1/oauth/token")
        return token(parseForm(request.body));
    return api(request);
}

Reply StandInServer::authorize(const juce::StringPairArray& query)
{
    const auto redirect = query["redirect_uri"];
    const bool loopback = redirect.startsWith("http://127.0.0.1:") && redirect.endsWith("/callback");
    // 43 is the length of a SHA-256 hash in base64url without padding.
    if (query["client_id"] != clientId || !loopback || query["response_type"] != "code"
        || query["code_challenge_method"] != "S256" || query["code_challenge"].length() != 43)
        return json(400, "{\"error\":\"invalid_request\"}");
    const auto code = "code-" + juce::String(++m_issued);
    // Challenge and redirect are kept with the code, since token checks the exchange against both.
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
        const auto pending = found->second;
        // Removed before the checks below, so a failed exchange uses up the code too.
        m_codes.erase(found); // single use
        if (pending.redirectUri != form["redirect_uri"]
            || t3k::pkceChallenge(form["code_verifier"]) != pending.challenge)
            return json(400, "{\"error\":\"invalid_grant\",\"error_description\":\"PKCE check failed.\"}");
    }
    else if (grant == "refresh_token")
    {
        // The refresh token stays in the list and can be used again.
        if (!m_refreshTokens.contains(form["refresh_token"]))
            return json(400, "{\"error\":\"invalid_grant\"}");
    }
    else
        return json(400, "{\"error\":\"unsupported_grant_type\"}");

    // The counter is shared with authorize: if code-1 was the last thing issued, access-2 and
    // refresh-2 come next.
    const auto n = juce::String(++m_issued);
    m_accessTokens.add("access-" + n);
    juce::String body = "{\"access_token\":\"access-" + n + "\",\"token_type\":\"Bearer\",\"expires_in\":3600";
    // The omit flag affects refreshes only; a code exchange still returns a refresh token.
    if (grant == "authorization_code" || !m_omitRefresh)
    {
        m_refreshTokens.add("refresh-" + n);
        body << ",\"refresh_token\":\"refresh-" << n << "\"";
    }
    return json(200, body + "}");
}

Reply StandInServer::api(const Recorded& request)
{
    const auto bearer = request.headers["Authorization"].fromFirstOccurrenceOf("Bearer ", false, false);
    if (!m_accessTokens.contains(bearer))
        return json(401, "{\"error\":\"unauthorized\"}");
    const auto& path = request.path;
    const auto& method = request.method;
    // Stands before the GET check, which would turn PUT and DELETE away.
    if (path.endsWith("/favorite") && (method == "PUT" || method == "DELETE"))
        return { 204, {}, {}, 0 };
    if (method != "GET")
        return json(405, "{\"error\":\"method_not_allowed\"}");
    if (path == "/api/v1/user")
        return json(200, "{\"id\":\"" + juce::String(currentUserId)
                             + "\",\"username\":\"ana\",\"display_name\":\"Ana\",\"is_verified\":true,\"links\":["
                               "\"https://a.example\"]}");
    if (path == "/api/v1/users")
        return json(200,
                    pageJson("{\"id\":\"" + juce::String(creatorId) + "\",\"username\":\"ana\",\"tones_count\":4}"));
    if (path == "/api/v1/models")
        return json(
            200,
            pageJson(
                "{\"id\":11,\"tone_id\":"
                + parseForm(request.target.fromFirstOccurrenceOf("?", false, false))["tone_id"]
                + ",\"name\":\"Crunch\",\"model_url\":\"https://files.example/models/11.nam?sig=a%20b\",\"size\":12}"));
    // These fixed names must come before the /api/v1/tones/ prefix below, where "trending" would
    // be read as a tone with id 0.
    if (path == "/api/v1/tones/trending" || path == "/api/v1/tones/latest")
        return json(200, "{\"page\":4,\"data\":[" + toneJson(1) + "," + toneJson(2) + "]}");
    if (path == "/api/v1/tones/search" || path == "/api/v1/tones/created" || path == "/api/v1/tones/favorited"
        || path == "/api/v1/tones/downloaded")
        return json(200, pageJson(toneJson(1) + "," + toneJson(2)));
    if (path == "/api/v1/makes" || path == "/api/v1/tags")
        return json(200, pageJson("{\"id\":1,\"name\":\"Marsh\",\"tones_count\":9},{\"id\":2,\"name\":\"Vox\"}"));
    if (path.startsWith("/api/v1/tones/"))
        return json(200, toneJson(path.fromLastOccurrenceOf("/", false, false).getIntValue()));
    if (path.startsWith("/models/"))
        return { 200, "NAM-MODEL-BYTES", {}, 0 };
    return json(404, "{\"error\":\"not_found\"}");
}
}
