#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace namtest
{
// A plain SHA-256 written from the standard, so the reader's digest is checked against a second implementation.
std::array<uint8_t, 32> Sha256(const std::vector<uint8_t>& data);
std::string ToHex(const uint8_t* bytes, size_t count);
}
