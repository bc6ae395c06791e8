#pragma once
#include <juce_core/juce_core.h>
#include <utility>
#include <vector>

namespace online::exchange
{
// One entry of a search drop-down: the id stored in the search terms and the text the menu and label show.
struct SearchChoice
{
    int id;
    const char* text;
};

// The field searched: 1 "All Fields" to 6 "Genre".
const std::vector<SearchChoice>& FieldChoices();
// The player's setup: 1 "All Setups" to 8 "Other".
const std::vector<SearchChoice>& SetupChoices();
// The text of a choice's id, empty when the list has no such id.
juce::String ChoiceText(const std::vector<SearchChoice>& choices, int id);

// The products a search may be narrowed to: each model id with a name in the device-model table, in the given
// order, with that name. Ids without a name are left out.
std::vector<std::pair<int, juce::String>> NamedProducts(const std::vector<int>& modelIds);
// The model ids offered when the exchange is opened with a device of the family.
const std::vector<int>& OfferedProducts();

// The help of the setup drop-down: its title and its nine paragraphs.
extern const char* const kSetupHelpTitle;
juce::String SetupHelpText();
}
