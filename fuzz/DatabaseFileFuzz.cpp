// Database sums and section reading. Input: a database file; its first line, without
// its brackets, names the section read. A file without zero bytes sums as its
// text-mode reading does, byte by byte.

#include "FuzzFiles.h"

#include "app/DatabaseFiles.h"
#include "driver/TestUiHost.h"
#include "platform/StdioFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TestUiHost host;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = WriteFuzzFile("IO Files/g.ini", input);

    std::string section(input.substr(0, input.find('\n')));
    while (!section.empty() && (section.back() == '\r' || section.back() == ']'))
        section.pop_back();
    if (!section.empty() && section.front() == '[')
        section.erase(0, 1);

    try {
        const std::uint16_t sum = ComputeFileChecksum(path);
        if (input.find('\0') == std::string_view::npos) {
            std::uint16_t expected = 0;
            for (const char c : TranslateTextMode(input))
                expected = std::uint16_t(expected + std::uint16_t(static_cast<signed char>(c)));
            if (sum != expected)
                std::abort();
        }
        std::string text;
        ReadSectionText(section, text, path);
        NoteReached("[" + section + "]: " + std::to_string(text.size()) + " bytes");
    } catch (const CProcessExit&) {
        std::abort(); // the file is there and readable: nothing may end the program
    }
    host.m_messages.clear();
    return 0;
}
