// The number and text helpers. Input: a byte choosing the base, then the text.

#include "FuzzFiles.h"

#include "app/Helpers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The chooser byte modulo 6 picks the base: byte 7 gives 7 % 6 = 1, base 2, and base 0 is
    // among the choices.
    constexpr std::array<int, 6> kBases = {0, 2, 10, 16, 8, 36};
    const int base = kBases[data[0] % kBases.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    ParseNumber(text, base);
    StrToUl32(text.c_str(), base);
    const double number = ParseDouble(text);
    // The same byte modulo 12 gives a digit count from 0 to 11.
    FormatFixed(number, data[0] % 12);
    GetKeyPart(text);
    SplitValueList(text);
    GetFirstPathFolder(text);
    if (MakeChecksumLine(text).rfind("Checksum:", 0) != 0)
        std::abort();

    const std::string blankless = RemoveBlanks(text);
    if (blankless.find(' ') != std::string::npos || blankless.size() > text.size())
        std::abort();

    // Each token and its one delimiter come off the front of the text, nothing else.
    std::string rest = text;
    int tokens = 0;
    // Each CutToken must consume at least one byte, which also keeps the loop from running
    // forever; the token must be a prefix of what it took, the rest must be the untouched tail,
    // and at most one byte beyond the token may go.
    for (; !rest.empty(); ++tokens) {
        const std::string before = rest;
        const std::string token = CutToken(rest);
        const size_t taken = before.size() - rest.size();
        if (taken == 0 || before.compare(0, token.size(), token) != 0 ||
            before.compare(taken, std::string::npos, rest) != 0 || taken > token.size() + 1)
            std::abort();
    }

    // The lines as parameter entries, the first one as the order list.
    std::vector<std::string> names;
    // The "<=" makes an empty text one empty entry and "a\n" the entries "a" and "", so names is
    // never empty and front() is valid.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> comments = names;
    SortParameterList(names, comments, names.front(), static_cast<int>(names.size()));

    unsigned a = 0, b = 0;
    FindPrescalerPair(a, b, static_cast<float>(number), static_cast<float>(size));
    // Both prescalers found must fit in 0 to 255, whatever the number and the size.
    if (a > 255 || b > 255)
        std::abort();
    NoteReached("tokens: " + std::to_string(tokens) +
                ", parameter entries: " + std::to_string(names.size()));
    return 0;
}
