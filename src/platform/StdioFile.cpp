/*
 * Reads files the way the old text-mode runtime did. TranslateTextModeInPlace cuts the text at the
 * first Ctrl-Z and drops each CR that comes just before a LF, and ReadTextFile applies that to a
 * whole file. CStdioFile keeps the translated text and hands it out from a read position; Close
 * empties it.
 */
#include "platform/StdioFile.h"

#include "platform/Files.h"

#include <algorithm>

void TranslateTextModeInPlace(std::string& text)
{
    if (const size_t end = text.find('\x1A'); end != std::string::npos)
        text.resize(end);
    // Move the runs between carriage returns down whole: files are large, CRs rare or
    // all followed by their line feed.
    size_t out = text.find('\r');
    if (out == std::string::npos)
        return;
    // Compacts in place: the write position `out` never passes the read position, so moving each
    // run leftward overwrites only bytes already read. For example, "a\r\nb\rc" becomes "a\nb\rc".
    for (size_t cr = out; cr != std::string::npos;) {
        const bool beforeLineFeed = cr + 1 < text.size() && text[cr + 1] == '\n';
        if (!beforeLineFeed)
            text[out++] = '\r'; // a lone CR stays; before a LF it goes
        const size_t start = cr + 1;
        cr = text.find('\r', start);
        const size_t run = (cr == std::string::npos ? text.size() : cr) - start;
        std::copy(text.begin() + std::ptrdiff_t(start), text.begin() + std::ptrdiff_t(start + run),
                  text.begin() + std::ptrdiff_t(out));
        out += run;
    }
    text.resize(out);
}

std::string TranslateTextMode(std::string_view raw)
{
    std::string text(raw);
    TranslateTextModeInPlace(text);
    return text;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    if (!ReadFileBytes(path, text))
        return false;
    TranslateTextModeInPlace(text);
    return true;
}

bool CStdioFile::Open(const std::string& path)
{
    Close();
    m_open = ReadTextFile(path, m_text);
    return m_open;
}

void CStdioFile::Close()
{
    m_text.clear();
    m_pos = 0;
    m_open = false;
}

bool CStdioFile::ReadString(std::string& piece, size_t bufferSize)
{
    piece.clear();
    if (!m_open || m_pos >= m_text.size() || bufferSize < 2)
        return false;
    // One place of the buffer is left over, as in the old reader: with bufferSize 5, the line
    // "abcdef\n" comes back as "abcd" and then "ef\n".
    const size_t limit = bufferSize - 1;
    const size_t lineFeed = m_text.find('\n', m_pos);
    size_t length = (lineFeed == std::string::npos ? m_text.size() : lineFeed + 1) - m_pos;
    if (length > limit)
        length = limit;
    piece.assign(m_text, m_pos, length);
    m_pos += length;
    return true;
}
