#pragma once
#include <juce_core/juce_core.h>

// A drop-down whose items the page fills: short texts, texts, value ids and enabled flags.
class WidgetItemList
{
public:
    // The items, none of them selected.
    virtual void ShowItems(const juce::StringArray& labels, const juce::StringArray& texts,
                           const juce::Array<int>& values, const juce::Array<bool>& enabled) = 0;
    // The items given again: an open picker closes first; the item chosen stays chosen when the new list has its
    // value, else none is.
    virtual void RefillItems(const juce::StringArray& labels, const juce::StringArray& texts,
                             const juce::Array<int>& values, const juce::Array<bool>& enabled) = 0;
    // Whether the list's picker is open.
    virtual bool IsPickerOpen() const = 0;
    // Typed numbers in place of the list: digits only, at most maxDigits of them.
    virtual void TakeDigitsOnly(int maxDigits) = 0;

protected:
    ~WidgetItemList() = default;
};
