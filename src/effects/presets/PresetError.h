#pragma once
#include <cstdint>

namespace effects::presets
{
// The last failure of a preset translator: what went wrong (code) and where (part).
struct PresetError
{
    enum Part : uint32_t
    {
        Message = 0,
        Header = 1,
        Data = 2,
        Footer = 3,
        Image = 4
    };

    uint32_t code = 0;
    uint32_t part = 0;

    bool operator==(const PresetError& other) const { return code == other.code && part == other.part; }
    bool operator!=(const PresetError& other) const { return !(*this == other); }
};

namespace errors
{
constexpr PresetError None { 0, 0 };
constexpr PresetError EmptyInput { 1, PresetError::Message };
constexpr PresetError BadMessage { 2, PresetError::Message };
constexpr PresetError MessageChecksum { 3, PresetError::Message };
constexpr PresetError NoDataOrWrongModel { 4, PresetError::Message };
constexpr PresetError SecondHeader { 2, PresetError::Header };
constexpr PresetError BadHeader { 5, PresetError::Header };
constexpr PresetError BadData { 5, PresetError::Data };
constexpr PresetError SecondFooter { 2, PresetError::Footer };
constexpr PresetError BadFooter { 5, PresetError::Footer };
constexpr PresetError WordCountMismatch { 6, PresetError::Image };
constexpr PresetError ImageChecksum { 3, PresetError::Image };
constexpr PresetError UnsupportedConversion { 4, PresetError::Image };
constexpr PresetError WrongImageSize { 7, PresetError::Image };
constexpr PresetError CodedBodyTooLong { 8, PresetError::Image };
// A coded body whose tree or code stream is damaged (runs out of data or needs too many nodes).
constexpr PresetError CodedBodyMalformed { 9, PresetError::Image };
}
}
