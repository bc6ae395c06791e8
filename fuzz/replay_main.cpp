// Replays every file of a fuzz target's seed corpus folder through its entry point, a failed jassert failing it;
// used as a regular test.
#include "FuzzEntries.h"
#include "support/FailingAssertions.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <folder.target> <corpus folder>\n", argv[0]);
        return 2;
    }
    const FuzzEntry* target = kFuzzEntries;
    // The table ends with an entry whose name is null, so the search needs no count and stops
    // there when no name matches.
    while (target->name != nullptr && std::strcmp(target->name, argv[1]) != 0)
        ++target;
    if (target->name == nullptr)
    {
        std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
        return 2;
    }
    std::error_code error;
    int replayed = 0;
    // A folder that can't be opened sets error and gives no entries, so the loop is skipped and
    // the check after it reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(argv[2], error))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        {
            const FailingAssertions failing;
            target->run(bytes.data(), bytes.size());
        }
        ++replayed;
    }
    // A run that replayed nothing fails too, so an empty folder can't pass as a good test.
    if (error || replayed == 0)
    {
        std::fprintf(stderr, "no seed corpus in %s\n", argv[2]);
        return 1;
    }
    std::printf("replayed %d inputs\n", replayed);
    return 0;
}
