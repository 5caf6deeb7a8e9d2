/*
 * Decides whether a page may restore from a text's "SCI1:" line: it counts the tagged lines and
 * splits the last one into words. With exactly one line, 26 or more fields make it the SCI page's.
 */
#include "pages/serial/SerialSettings.h"

#include <sstream>
#include <vector>

namespace {

constexpr const char* kSharedTag = "SCI1:";
// The SCI page's line holds 26 fields, the SCI1 page's 10.
constexpr std::size_t kSciFields = 26;

} // namespace

bool ReadsSci1Line(const std::string& text, Sci1LineReader page)
{
    std::vector<std::string> fields;
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kSharedTag, 0) != 0)
            continue;
        ++lines;
        fields = {};
        std::istringstream words(line.substr(std::string(kSharedTag).size()));
        for (std::string word; words >> word;)
            fields.push_back(word);
    }
    // With no tagged line or with several, either page may read.
    if (lines != 1)
        return true;
    return (fields.size() >= kSciFields) == (page == Sci1LineReader::SciPage);
}
