#pragma once
#include <juce_core/juce_core.h>
#include <string>
#include <vector>

namespace LUM_NAM
{
// A ".nam" document with its "weights" number lists read ahead of JUCE's JSON parser. A model holds tens of
// thousands of weights; one juce::var each costs most of a read. Each list read ahead is replaced in the text by
// a marker string, and the rest, a few hundred bytes, still goes through the program's JSON door.
struct NamWeightLists
{
    std::string rest; // the document, each list read ahead replaced by its marker
    // Each weight as the model keeps it: the double JUCE's parser reads, rounded to single precision.
    std::vector<std::vector<float>> lists;
};

// Reads ahead every "weights" list that holds only plain JSON numbers; lists of any other form, and every list
// of a text that could hold a marker itself, stay in the text. The text is UTF-8 of size bytes.
NamWeightLists ReadAheadWeightLists(const char* text, size_t size);

// The list read ahead that a "weights" value stands for, or null when value is no marker of lists.
const std::vector<float>* FindWeightList(const juce::var& value, const NamWeightLists& lists);

// One plain JSON number (an optional minus, digits, optionally a point and digits, optionally an exponent)
// from at to at most end, read to the double JUCE's parser reads. False, at unchanged, for any other token and
// for digit runs longer than the program's JSON door lets through.
bool ReadPlainJsonNumber(const char*& at, const char* end, double& value);
}
