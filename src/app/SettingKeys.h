#pragma once
#include <juce_data_structures/juce_data_structures.h>
#include <climits>

namespace app::settings
{
// How a stored integer is corrected when read.
struct IntRule
{
    enum class Kind
    {
        None,
        FallBack,
        Clamp,
        Fixed
    };
    Kind kind = Kind::None;
    int min = INT_MIN;
    int max = INT_MAX;
    int value = 0; // the fall-back for FallBack, the only value for Fixed

    int Apply(int read) const
    {
        switch (kind)
        {
            case Kind::None: return read;
            case Kind::FallBack: return (read < min || read > max) ? value : read;
            case Kind::Clamp: return juce::jlimit(min, max, read);
            case Kind::Fixed: return value;
        }
        return read;
    }
};

inline IntRule Range(int min, int max, int fallBack)
{
    return { IntRule::Kind::FallBack, min, max, fallBack };
}
inline IntRule Clamped(int min, int max)
{
    return { IntRule::Kind::Clamp, min, max, 0 };
}
inline IntRule Always(int value)
{
    return { IntRule::Kind::Fixed, INT_MIN, INT_MAX, value };
}

// A key read with the member's current value as its default when useCurrent, else with defaultValue.
template <typename Owner>
struct IntKey
{
    const char* name;
    int Owner::*member;
    int defaultValue;
    IntRule rule = {};
    bool useCurrent = false;
};

template <typename Owner>
struct BoolKey
{
    const char* name;
    bool Owner::*member;
    bool defaultValue;
    bool useCurrent = false;
};

template <typename Owner>
struct DoubleKey
{
    const char* name;
    double Owner::*member;
    double defaultValue;
};

// String keys always default to the member's current value.
template <typename Owner>
struct StringKey
{
    const char* name;
    juce::String Owner::*member;
};

template <typename Owner, size_t N>
void Read(juce::PropertySet& file, Owner& owner, const IntKey<Owner> (&keys)[N])
{
    for (const auto& key : keys)
    {
        auto& member = owner.*(key.member);
        member = key.rule.Apply(file.getIntValue(key.name, key.useCurrent ? member : key.defaultValue));
    }
}

template <typename Owner, size_t N>
void Read(juce::PropertySet& file, Owner& owner, const BoolKey<Owner> (&keys)[N])
{
    for (const auto& key : keys)
    {
        auto& member = owner.*(key.member);
        member = file.getBoolValue(key.name, key.useCurrent ? member : key.defaultValue);
    }
}

template <typename Owner, size_t N>
void Read(juce::PropertySet& file, Owner& owner, const DoubleKey<Owner> (&keys)[N])
{
    for (const auto& key : keys)
        owner.*(key.member) = file.getDoubleValue(key.name, key.defaultValue);
}

template <typename Owner, size_t N>
void Read(juce::PropertySet& file, Owner& owner, const StringKey<Owner> (&keys)[N])
{
    for (const auto& key : keys)
    {
        auto& member = owner.*(key.member);
        member = file.getValue(key.name, member);
    }
}

template <typename Owner, typename Key, size_t N>
void Write(juce::PropertySet& file, const Owner& owner, const Key (&keys)[N])
{
    for (const auto& key : keys)
        file.setValue(key.name, owner.*(key.member));
}
}
