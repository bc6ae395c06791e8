/*
 * Looks up drop-down texts by id, where an unknown id gives an empty text, and filters model
 * numbers down to those with a product name.
 */
#include "online/exchange/SearchChoices.h"
#include <gtest/gtest.h>

using namespace online::exchange;

// The drop-downs' ids are what the search form counts from; an id a list lacks has no text.
TEST(ExchangeSearchChoices, ListsNameTheirIdsAndProductsNeedAName)
{
    EXPECT_EQ(FieldChoices().size(), 6u);
    EXPECT_EQ(SetupChoices().size(), 8u);
    const struct
    {
        const std::vector<SearchChoice>& list;
        int id;
        const char* text;
    } cases[] = {
        { FieldChoices(), 1, "All Fields" }, { FieldChoices(), 5, "Band/Song/Player" }, { FieldChoices(), 7, "" },
        { SetupChoices(), 1, "All Setups" }, { SetupChoices(), 3, "4-Cable Method" },   { SetupChoices(), 8, "Other" },
        { SetupChoices(), 0, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoiceText(c.list, c.id), c.text) << c.id;

    // 99 and -1 have no name and drop out, leaving three of five. The given order is kept, so 17
    // stays ahead of 16 and the result is not sorted by number.
    const auto products = NamedProducts({ 17, 99, 16, -1, 18 });
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0], std::make_pair(17, juce::String("Osprey")));
    EXPECT_EQ(products[1], std::make_pair(16, juce::String("Kestrel")));
    EXPECT_EQ(products[2].first, 18);
    EXPECT_EQ(NamedProducts(OfferedProducts()).size(), 3u);
}
