#pragma once

#include <string>

// A temporary folder that is removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Writes the bytes to the path inside the folder (folders created); returns the
    // full path.
    std::string Write(const std::string& relativePath, const std::string& bytes) const;
    std::string Read(const std::string& relativePath) const;

private:
    std::string m_path;
};
