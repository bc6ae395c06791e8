/*
 * Turns the site setting into a checked root address and builds the request URLs under it.
 * ExchangeSiteFrom comes first, since the URL methods use the root as it stands. Two helpers serve
 * the download itself, one testing the SysEx framing and one reducing a site-given name to a local
 * file name.
 */
#include "online/exchange/ExchangeSite.h"
#include "online/UpdateSite.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"

namespace online::exchange
{
namespace
{
juce::String Joined(const juce::URL& root, const juce::String& path)
{
    // The address is taken without its query parameters, since the path is appended as text and
    // would otherwise land after them.
    auto base = root.toString(false);
    if (!base.endsWithChar('/'))
        base << '/';
    return base + path;
}
}

juce::URL ExchangeSite::SearchUrl() const
{
    return juce::URL(Joined(root, "corvane/search2.php"));
}

juce::URL ExchangeSite::CounterUrl() const
{
    return juce::URL(Joined(root, "corvane/dl-count.php"));
}

std::optional<juce::URL> ExchangeSite::DownloadUrl(ItemKind kind, const juce::String& filename) const
{
    if (filename.isEmpty())
        return std::nullopt;
    const auto folder = kind == ItemKind::cab ? juce::String("cabs/") : juce::String("presets/");
    return juce::URL(Joined(root, folder + juce::URL::addEscapeChars(filename, true)));
}

juce::String NoExchangeSiteMessage()
{
    return app::LanguageText(nullptr, app::kTextNoExchangeSite);
}

std::optional<ExchangeSite> ExchangeSiteFrom(const juce::String& setting, juce::String& error)
{
    if (setting.trim().isEmpty())
    {
        error = NoExchangeSiteMessage();
        return std::nullopt;
    }
    const auto root = SiteRoot(setting, error);
    if (!root.has_value())
    {
        // Whatever SiteRoot put in error is replaced, so callers see one message for every
        // rejected address.
        error = "The exchange site must be an https address.";
        return std::nullopt;
    }
    return ExchangeSite { *root };
}

bool IsFramedSysEx(const juce::MemoryBlock& bytes)
{
    return bytes.getSize() >= 2 && static_cast<juce::uint8>(bytes[0]) == 0xF0
           && static_cast<juce::uint8>(bytes[bytes.getSize() - 1]) == 0xF7;
}

juce::String LocalFileName(const juce::String& siteName)
{
    // Folders are cut off before createLegalFileName, which drops slashes and would run folder and
    // file names together.
    auto name = juce::File::createLegalFileName(
                    siteName.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false))
                    .trim();
    // Without its leading dot ".syx" becomes "syx", which lacks the extension and so ends as
    // "syx.syx".
    while (name.startsWithChar('.'))
        name = name.substring(1);
    if (name.isEmpty())
        name = "exchange";
    if (!name.endsWithIgnoreCase(".syx"))
        name << ".syx";
    return name;
}
}
