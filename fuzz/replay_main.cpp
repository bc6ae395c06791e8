// Replays every file of a seed corpus folder through the fuzz entry point; used as a regular test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::error_code error;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    if (error || replayed == 0)
    {
        std::fprintf(stderr, "no seed corpus in %s\n", argv[1]);
        return 1;
    }
    std::printf("replayed %d inputs\n", replayed);
    return 0;
}
