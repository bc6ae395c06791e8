// Decodes outside data as a Huffman-coded body, and checks that coding the data itself decodes back.
#include "effects/presets/HuffmanCoding.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace effects::presets;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t count = data[0] | (data[1] << 8);
    std::vector<uint8_t> decoded(count);
    HuffmanDecode(data + 2, size - 2, decoded.data(), count);

    std::vector<uint8_t> coded(2 * size + 1024);
    const auto length = HuffmanEncode(data, size, coded.data(), coded.size());
    if (!length)
        __builtin_trap();
    std::vector<uint8_t> again(size);
    if (!HuffmanDecode(coded.data(), *length, again.data(), size) || std::memcmp(again.data(), data, size) != 0)
        __builtin_trap();
    return 0;
}
