/*
 * Indexes a database file's text by section header and hands back a section's body. The
 * constructor maps each "[name]" line, blanks around it allowed, to the offset where the next line
 * begins. Text holding zero bytes is read through ForEachLine, which rebuilds each line from
 * kPieceLength-byte pieces cut at their first zero; other text is searched only around "["
 * characters. Section then either slices the body straight from the text or rebuilds it line by
 * line, ending at the first line that starts with "[".
 */
#include "app/DatabaseFileText.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Calls visit(content, next) for every line from `from` on, content being what the
// line reader makes of it and next where the following line begins; stops when
// visit returns false.
template <typename Visit> void ForEachLine(std::string_view text, size_t from, Visit&& visit)
{
    // One buffer is reused for every line, so the line view handed to visit is only good until the
    // next line is read.
    std::string joined;
    for (size_t start = from; start < text.size();) {
        const size_t lineFeed = text.find('\n', start);
        const size_t next = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
        std::string_view line = text.substr(start, next - start);
        if (std::memchr(line.data(), '\0', line.size())) {
            joined.clear();
            // A zero ends only its own piece: the bytes after it up to the next kPieceLength
            // boundary are dropped, and the following pieces still count.
            for (size_t piece = 0; piece < line.size(); piece += CDatabaseFileText::kPieceLength) {
                const std::string_view part = line.substr(piece, CDatabaseFileText::kPieceLength);
                joined.append(part.substr(0, std::min(part.find('\0'), part.size())));
            }
            line = joined;
        }
        if (!visit(line, next))
            return;
        start = next;
    }
}

// The section name of a line that reads "[name]" with blanks around it.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

} // namespace

CDatabaseFileText::CDatabaseFileText(std::string text)
    : m_text(std::move(text)), m_hasZero(std::memchr(m_text.data(), '\0', m_text.size()) != nullptr)
{
    auto addHeader = [this](std::string_view line, size_t next) {
        // try_emplace leaves an existing entry in place, so when a section name is repeated, its
        // first header wins.
        if (const auto name = HeaderName(line))
            m_bodies.try_emplace(std::string(*name), next);
        return true;
    };
    if (m_hasZero) {
        ForEachLine(m_text, 0, addHeader);
        return;
    }
    // Without zero bytes a line is its bytes: only lines holding a "[" can be headers.
    const std::string_view all(m_text);
    // Each "[" is tested as part of its whole line, and the search resumes after that line: in
    // "a[b\n[c]\n" the line "a[b" is no header, then "[c]" maps "c" to offset 8.
    for (size_t bracket = all.find('['); bracket != std::string_view::npos;) {
        const size_t lineFeed = all.rfind('\n', bracket);
        const size_t start = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
        const size_t end = all.find('\n', bracket);
        const size_t next = end == std::string_view::npos ? all.size() : end + 1;
        addHeader(all.substr(start, next - start), next);
        bracket = all.find('[', next);
    }
}

void CDatabaseFileText::AppendSection(const std::string& section, std::string& out) const
{
    // The returned view may point into built, so it is appended before built goes out of scope.
    std::string built;
    out.append(Section(section, built));
}

std::string_view CDatabaseFileText::Section(const std::string& section, std::string& built) const
{
    const auto body = m_bodies.find(section);
    // An unknown section gives an empty view, so AppendSection then adds nothing.
    if (body == m_bodies.end())
        return {};
    if (m_hasZero) {
        built.clear();
        ForEachLine(m_text, body->second, [&built](std::string_view line, size_t) {
            // Only a "[" in the first byte ends the body; a blank before it keeps that line in the
            // section, though HeaderName would have trimmed it.
            if (!line.empty() && line.front() == '[')
                return false;
            built += line;
            return true;
        });
        return built;
    }
    const std::string_view text(m_text);
    size_t end = body->second;
    // Same rule as the zero-byte path: walk whole lines until one starts with "[" or the text
    // ends, and the body runs from the header's next line up to there.
    while (end < text.size() && text[end] != '[') {
        end = text.find('\n', end);
        end = end == std::string_view::npos ? text.size() : end + 1;
    }
    return text.substr(body->second, end - body->second);
}
