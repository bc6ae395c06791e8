/*
 * Supplies the fixed choices, product names and help text of the search controls. The chosen ids
 * travel in SearchTerms, and BuildSearchBody later turns field and setup into zero-based form
 * values and a product's model id into a code.
 */
#include "online/exchange/SearchChoices.h"
#include "comm/wire/DeviceNaming.h"

namespace online::exchange
{
// Ids go out one lower, so All Fields is sent as 0, and renumbering an entry changes what the site
// is asked for.
const std::vector<SearchChoice>& FieldChoices()
{
    static const std::vector<SearchChoice> choices {
        { 1, "All Fields" }, { 2, "Preset/Cab Name" },  { 3, "Description" },
        { 4, "Author" },     { 5, "Band/Song/Player" }, { 6, "Genre" },
    };
    return choices;
}

const std::vector<SearchChoice>& SetupChoices()
{
    static const std::vector<SearchChoice> choices {
        { 1, "All Setups" },       { 2, "Direct/FRFR" },    { 3, "4-Cable Method" },   { 4, "Power Amp + Cab" },
        { 5, "FX Loop Parallel" }, { 6, "FX Loop Series" }, { 7, "Guitar Amp Input" }, { 8, "Other" },
    };
    return choices;
}

juce::String ChoiceText(const std::vector<SearchChoice>& choices, int id)
{
    for (const auto& choice : choices)
        if (choice.id == id)
            return choice.text;
    return {};
}

std::vector<std::pair<int, juce::String>> NamedProducts(const std::vector<int>& modelIds)
{
    std::vector<std::pair<int, juce::String>> products;
    for (const int id : modelIds)
    {
        // Declared inside the loop so that a failed lookup cannot leave the previous product's
        // name behind.
        juce::String name;
        // The sign is tested before the cast, since -1 would become 4294967295 as an unsigned id.
        if (id >= 0 && comm::LookUpDeviceModelName(static_cast<uint32_t>(id), name) && name.isNotEmpty())
            products.emplace_back(id, name);
    }
    return products;
}

const std::vector<int>& OfferedProducts()
{
    // ProductCode maps these to 11, 12 and 13 for presets but to 0 for cabs, so a cab search sends
    // the same product value for all three.
    static const std::vector<int> products { 16, 17, 18 };
    return products;
}

const char* const kSetupHelpTitle = "Determining Your Setup";

juce::String SetupHelpText()
{
    // Literals with no comma between them join into one paragraph, so a dropped comma would
    // silently merge two entries.
    const char* const paragraphs[] = {
        "The \"Setup\" filter helps you to focus on those presets best-suited for how you use your Kestrel.",
        "Direct/FRFR presets (like all of the Factory presets) are designed for \"full-range flat-response\" "
        "systems such as studio monitors, PAs, headphones, etc.",
        "Power Amp + Cab presets use real power amps and guitar speakers.",
        "4-Cable Method (aka, 4CM) presets require a special setup with connectors both in front of and in the "
        "effects loop of a real amp.",
        "FX Loop presets in the loop of a real amp. A loop may be SERIES or PARALLEL and the preset needs to be "
        "built accordingly.",
        "Guitar Amp Input presets should be used in front of a (real) head or combo. Guitar->Kestrel->Amp Input.",
        "Other setups also exist (e.g. combinations of the above).",
        "The Harrow manual (chapter three) includes more information about setups.",
        "\"Cab\" search results ignore the settings of this filter.",
    };
    juce::StringArray lines;
    for (const auto* paragraph : paragraphs)
        lines.add(paragraph);
    return lines.joinIntoString("\n\n");
}
}
