#pragma once
#include "picker/PickerTypes.h"
#include <memory>
#include <vector>

// Items a test owns: id i, number text "%03d" of i, name from the given function.
struct TestItems
{
    std::vector<std::unique_ptr<SLC_ITEM>> owned;
    juce::Array<SLC_ITEM*> items;

    template <typename NameOf>
    TestItems(int count, NameOf nameOf)
    {
        for (int i = 0; i < count; ++i)
            Add(i, juce::String(i).paddedLeft('0', 3), nameOf(i));
    }
    TestItems() = default;

    SLC_ITEM& Add(int id, const juce::String& number, const juce::String& name)
    {
        owned.push_back(std::make_unique<SLC_ITEM>());
        auto& item = *owned.back();
        item.number = id;
        item.numberText = number;
        item.name = name;
        items.add(&item);
        return item;
    }
};
