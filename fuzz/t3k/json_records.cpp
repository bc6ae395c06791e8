// Feeds arbitrary bytes through the JSON guard and every record reader of the web-service client.
#include "t3k/Errors.h"
#include "t3k/Records.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto json = t3k::parseJson(data, size);
    const auto tone = t3k::parseTone(json);
    const auto page = t3k::parseTonePage(json);
    const auto tones = t3k::parseToneArray(json);
    const auto models = t3k::parseModelPage(json);
    const auto users = t3k::parsePublicUserPage(json);
    const auto makes = t3k::parseTaxonomyPage(json);
    const auto user = t3k::parseUser(json);
    const auto error = t3k::parseErrorBody(data, size);
    // Input whose top level is no JSON object, such as an array or broken text, must leave each
    // result at its default: id 0, is_public true, page 1, lists and texts empty. For an object no
    // values are compared; the readers only have to get through it.
    if (json.getDynamicObject() == nullptr
        && (tone.id != 0 || !tone.is_public || page.page != 1 || !page.data.isEmpty() || !tones.isEmpty()
            || !models.isEmpty() || !users.data.isEmpty() || !makes.data.isEmpty() || user.id.isNotEmpty()
            || error.isNotEmpty()))
        std::abort();
    return 0;
}
