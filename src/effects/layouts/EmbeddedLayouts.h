#pragma once

namespace effects::embedded
{
// One layout file compiled in by the build; the table ends with a null name.
struct EmbeddedLayoutFile
{
    const char* name;
    const char* text;
    int size;
};

extern const EmbeddedLayoutFile kLayoutFiles[];
}
