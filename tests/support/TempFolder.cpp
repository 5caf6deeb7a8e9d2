/*
 * Makes a uniquely named folder under the system temporary folder when constructed and deletes its
 * whole tree when destroyed. Write and Read take paths relative to it and use binary streams, so
 * bytes pass through unchanged.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <cstdlib>

TempFolder::TempFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "varnetto-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // of the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = name.data();
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(const std::string& relativePath, const std::string& bytes) const
{
    const std::filesystem::path path = std::filesystem::path(m_path) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path.string();
}

std::string TempFolder::Read(const std::string& relativePath) const
{
    std::ifstream in(std::filesystem::path(m_path) / relativePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
