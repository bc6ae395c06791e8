/*
 * Turns typed queries into request paths and sends them through request, naming the parser that
 * turns the JSON reply into records. The path builders start from a placeholder URL, add the
 * parameters that are set and keep only the path and query, so juce::URL does the escaping and the
 * host plays no part. Outcomes reach the caller as a Result in a callback. Two calls do more:
 * getToneWithModels chains two requests, and downloadModelData fetches raw bytes in a job of its
 * own, with no parser.
 */
#include "t3k/Client.h"
#include "t3k/Paths.h"

namespace t3k
{
namespace
{
// An empty value leaves its key out altogether, so an unset field is never sent as "key=".
juce::URL withText(const juce::URL& url, const char* key, const juce::String& value)
{
    return value.isEmpty() ? url : url.withParameter(key, value);
}

// The list travels as one parameter: "amp" and "cab" with the separator "_" give amp_cab. An empty
// list joins to an empty text, so withText drops the key.
juce::URL withList(const juce::URL& url, const char* key, const juce::StringArray& values, const char* separator)
{
    return withText(url, key, values.joinIntoString(separator));
}

// Fills the parser's place for requests whose reply is not read. The argument is ignored, so
// whatever the body holds gives the same Nothing.
Nothing ignoreReply(const juce::var&)
{
    return {};
}
}

juce::String Client::yourTonesPath(const char* kind, const YourTonesQuery& query)
{
    // kind goes into the path as given, without escaping, so it must already be fit to stand as a
    // path segment.
    auto url = addPaging(placeholderUrl("/api/v1/tones/" + juce::String(kind)), { query.page, query.page_size });
    url = withText(url, "gear", query.gear);
    url = withText(url, "query", query.query);
    return pathAndQuery(url);
}

// Makes and tags share this, as they differ only in the path. A default ListQuery has page 1 and
// page_size 0, so for tags the result is /api/v1/tags?page=1.
juce::String Client::taxonomyPath(const char* path, const ListQuery& query)
{
    auto url = addPaging(placeholderUrl(path), { query.page, query.page_size });
    url = withText(url, "query", query.query);
    url = withText(url, "sort", query.sort);
    return pathAndQuery(url);
}

juce::String Client::searchPath(const SearchQuery& query)
{
    auto url = addPaging(placeholderUrl("/api/v1/tones/search"), { query.page, query.page_size });
    url = withText(url, "query", query.query);
    url = withText(url, "sort", query.sort);
    url = withList(url, "gears", query.gears, "_");
    url = withText(url, "format", query.format);
    url = withList(url, "tags", query.tags, "_");
    url = withList(url, "makes", query.makes, "_");
    // Creators are joined with a comma, unlike the gears, tags and makes, which use an underscore.
    url = withList(url, "creators", query.creators, ",");
    if (query.architecture > 0)
        url = url.withParameter("architecture", juce::String(query.architecture));
    // A false flag leaves its key out; it is not sent as calibrated=false. The same holds for
    // verified.
    if (query.calibrated)
        url = url.withParameter("calibrated", "true");
    if (query.verified)
        url = url.withParameter("verified", "true");
    return pathAndQuery(url);
}

juce::String Client::trendingPath(const juce::String& gear)
{
    return pathAndQuery(withText(placeholderUrl("/api/v1/tones/trending"), "gear", gear));
}

juce::String Client::usersPath(const ListQuery& query)
{
    auto url = addPaging(placeholderUrl("/api/v1/users"), { query.page, query.page_size });
    url = withText(url, "sort", query.sort);
    url = withText(url, "query", query.query);
    return pathAndQuery(url);
}

// For tone 5 this gives /api/v1/models?tone_id=5&architecture=2&page_size=100. No page key is
// sent, and listModels makes just this one request, so its list holds what a single reply carries.
juce::String Client::modelsPath(int toneId)
{
    return pathAndQuery(placeholderUrl("/api/v1/models")
                            .withParameter("tone_id", juce::String(toneId))
                            .withParameter("architecture", "2")
                            .withParameter("page_size", "100"));
}

// The architecture must match the one in modelsPath, since getToneWithModels joins the replies of
// both paths into one record.
juce::String Client::tonePath(int toneId)
{
    return pathAndQuery(placeholderUrl("/api/v1/tones/" + juce::String(toneId)).withParameter("architecture", "2"));
}

void Client::getCurrentUser(std::function<void(Result<User>)> callback)
{
    request<User>("GET", "/api/v1/user", {}, parseUser, std::move(callback));
}

void Client::listUsers(const ListQuery& query, std::function<void(Result<Page<PublicUser>>)> callback)
{
    request<Page<PublicUser>>("GET", usersPath(query), {}, parsePublicUserPage, std::move(callback));
}

void Client::listModels(int toneId, std::function<void(Result<juce::Array<Model>>)> callback)
{
    request<juce::Array<Model>>("GET", modelsPath(toneId), {}, parseModelPage, std::move(callback));
}

// The models are requested only once the tone has arrived. If either request fails, its status and
// message are passed on and there is no partial result: a tone whose models could not be read is
// dropped.
void Client::getToneWithModels(int toneId, std::function<void(Result<ToneWithModels>)> callback)
{
    // The steps run on the message thread; the client's scope drops them once the client is gone.
    request<Tone>("GET", tonePath(toneId), {}, parseTone,
                  m_scope.wrap([this, toneId, callback](Result<Tone> toneResult) {
                      // Success is told by the value, not the status, because a status of 0 stands
                      // for success as well as for no reply.
                      if (!toneResult.value)
                      {
                          callback({ std::nullopt, toneResult.status, toneResult.message });
                          return;
                      }
                      auto tone = std::move(*toneResult.value);
                      // This step uses only its own copies of tone and callback and never the
                      // client, so it needs no wrap of its own.
                      listModels(toneId, [tone, callback](Result<juce::Array<Model>> models) {
                          if (!models.value)
                          {
                              callback({ std::nullopt, models.status, models.message });
                              return;
                          }
                          callback({ ToneWithModels { tone, std::move(*models.value) }, 0, {} });
                      });
                  }));
}

void Client::searchTones(const SearchQuery& query, std::function<void(Result<Page<Tone>>)> callback)
{
    request<Page<Tone>>("GET", searchPath(query), {}, parseTonePage, std::move(callback));
}

void Client::yourTones(const char* kind, const YourTonesQuery& query, std::function<void(Result<Page<Tone>>)> callback)
{
    request<Page<Tone>>("GET", yourTonesPath(kind, query), {}, parseTonePage, std::move(callback));
}

void Client::trendingTones(const juce::String& gear, std::function<void(Result<juce::Array<Tone>>)> callback)
{
    request<juce::Array<Tone>>("GET", trendingPath(gear), {}, parseToneArray, std::move(callback));
}

void Client::latestTones(std::function<void(Result<juce::Array<Tone>>)> callback)
{
    request<juce::Array<Tone>>("GET", "/api/v1/tones/latest", {}, parseToneArray, std::move(callback));
}

// Shares its path with unfavoriteTone; only the method, PUT here and DELETE there, tells them
// apart.
void Client::favoriteTone(int toneId, std::function<void(Result<Nothing>)> callback)
{
    request<Nothing>("PUT", "/api/v1/tones/" + juce::String(toneId) + "/favorite", {}, ignoreReply,
                     std::move(callback));
}

void Client::unfavoriteTone(int toneId, std::function<void(Result<Nothing>)> callback)
{
    request<Nothing>("DELETE", "/api/v1/tones/" + juce::String(toneId) + "/favorite", {}, ignoreReply,
                     std::move(callback));
}

void Client::listMakes(const ListQuery& query, std::function<void(Result<Page<Taxonomy>>)> callback)
{
    request<Page<Taxonomy>>("GET", taxonomyPath("/api/v1/makes", query), {}, parseTaxonomyPage, std::move(callback));
}

void Client::listTags(const ListQuery& query, std::function<void(Result<Page<Taxonomy>>)> callback)
{
    request<Page<Taxonomy>>("GET", taxonomyPath("/api/v1/tags", query), {}, parseTaxonomyPage, std::move(callback));
}

void Client::downloadModelData(const Model& model, std::function<void(Result<juce::MemoryBlock>)> callback)
{
    // Worked out before the job is queued, because model is a reference that may be gone by the
    // time the job runs. Only the path and query of model_url are used; the host it names is
    // dropped.
    const auto path = pathAndQuery(juce::URL(model.model_url));
    addRequestJob([this, path, callback = std::move(callback)] {
        // Capped in size; a reply outside 200 to 299 is an error, never model data: the service's own words
        // from its error body say why.
        auto sent = sendWithLimit("GET", path, {}, kMaxModelBytes);
        Result<juce::MemoryBlock> result;
        // Both fields are tested, since a request that got no reply can carry status 0 and show
        // its failure by the message alone.
        if (sent.errorStatus != 0 || sent.errorMessage.isNotEmpty())
        {
            result.status = sent.errorStatus;
            result.message = sent.errorMessage;
        }
        else if (sent.response.status >= 200 && sent.response.status <= 299)
            result.value = std::move(sent.response.body);
        else
        {
            // A 404 with a JSON error body gives status 404 and the body's text. A body that is
            // not JSON leaves the message empty, and describeError then shows the status alone.
            result.status = sent.response.status;
            result.message = parseErrorBody(sent.response.body.getData(), sent.response.body.getSize());
        }
        post(std::move(callback), std::move(result));
    });
}
}
