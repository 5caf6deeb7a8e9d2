#include "platform/StdioFile.h"

#include "platform/Files.h"

std::string TranslateTextMode(std::string_view raw)
{
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\x1A')
            break;
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue; // the line feed that follows stands for both
        text.push_back(c);
    }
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
