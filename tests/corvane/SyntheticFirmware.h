#pragma once
#include <string>

namespace editortest
{
// One firmware upload for the Kestrel: its opening message, data and its closing message, each with the
// maker's header, model 16 and its checksum (the XOR of the bytes before it, 7 bits).
inline std::string SyntheticFirmware()
{
    std::string bytes;
    for (const char function : { '\x7D', '\x7E', '\x7E', '\x7E', '\x7F' })
    {
        std::string frame { '\xF0', '\x00', '\x6E', '\x2B', '\x10', function, 1, 2, 3, 4 };
        char sum = 0;
        for (const char byte : frame)
            sum = static_cast<char>(sum ^ byte);
        frame += static_cast<char>(sum & 0x7F);
        frame += '\xF7';
        bytes += frame;
    }
    return bytes;
}
}
