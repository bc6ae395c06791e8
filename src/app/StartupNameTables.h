#pragma once
#include "app/IdTextTable.h"

namespace app
{
// The vocabulary the layout XML uses, handed to the layout manager before any layout file is read.

// Block types 1 to 60: values of the "name" attribute of an EditorControls element.
extern const IdTextEntry BlockTypeNameTable[];
constexpr int kBlockTypeNameCount = 60;

// Effect ids: values of the "effectName" attribute, and the names menus show, row for row.
extern const IdTextEntry EffectIdNameTable[];
extern const IdTextEntry EffectDisplayNameTable[];
constexpr int kEffectNameCount = 211;

// Named layouts 1 to 14: values of the "layout" attribute of a Page.
extern const IdTextEntry NamedLayoutTable[];
constexpr int kNamedLayoutCount = 14;

constexpr juce::uint32 kModelAttributeEndMarker = 0xFFFFFFFFu;

// {model byte, first, second, third value}; a table ends with a row whose model is kModelAttributeEndMarker.
struct ModelAttributeRow
{
    juce::uint32 model;
    juce::uint32 first;
    juce::uint32 second;
    juce::uint32 third;
};

// The device's own model: the identification candidate and the block library's first entry.
extern const ModelAttributeRow SingleModelAttributeTable[];
// The models that follow it in the block library.
extern const ModelAttributeRow ThreeModelAttributeTable[];
}
