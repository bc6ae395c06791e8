#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz target in the replay program: its name "<folder>.<target>" and its entry point.
struct FuzzEntry
{
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

// Every target of the build, ended by a row with no name.
extern const FuzzEntry kFuzzEntries[];
