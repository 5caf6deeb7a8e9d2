#include "platform/StdioFile.h"

#include "platform/Files.h"

std::string TranslateTextMode(std::string_view raw)
{
    if (const size_t end = raw.find('\x1A'); end != std::string_view::npos)
        raw = raw.substr(0, end);
    std::string text;
    text.reserve(raw.size());
    // Copy the runs between carriage returns whole: files are large, CRs rare or
    // all followed by their line feed.
    size_t start = 0;
    for (size_t cr; (cr = raw.find('\r', start)) != std::string_view::npos; start = cr + 1) {
        text.append(raw.substr(start, cr - start));
        if (cr + 1 >= raw.size() || raw[cr + 1] != '\n')
            text.push_back('\r'); // a lone CR stays; before a LF it goes
    }
    text.append(raw.substr(start));
    return text;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::string raw;
    if (!ReadFileBytes(path, raw))
        return false;
    text = TranslateTextMode(raw);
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
    const size_t limit = bufferSize - 1;
    const size_t lineFeed = m_text.find('\n', m_pos);
    size_t length = (lineFeed == std::string::npos ? m_text.size() : lineFeed + 1) - m_pos;
    if (length > limit)
        length = limit;
    piece.assign(m_text, m_pos, length);
    m_pos += length;
    return true;
}
