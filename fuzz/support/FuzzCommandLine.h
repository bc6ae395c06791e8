#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzsupport
{
// A command line made of a fuzzer's bytes: the program's name, then one argument per run of bytes between zero
// bytes. The arguments keep their bytes as they came; argv() points into them.
class FuzzCommandLine
{
public:
    FuzzCommandLine(const uint8_t* data, size_t size) : m_parts { "corvane", {} }
    {
        for (size_t i = 0; i < size; ++i)
        {
            if (data[i] == 0)
                m_parts.emplace_back();
            else
                m_parts.back().push_back(static_cast<char>(data[i]));
        }
        for (const auto& part : m_parts)
            m_argv.push_back(part.c_str());
    }

    int argc() const { return static_cast<int>(m_argv.size()); }
    const char* const* argv() const { return m_argv.data(); }

private:
    std::vector<std::string> m_parts;
    std::vector<const char*> m_argv;
};
}
